// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole processes, started side by side in turns:
// - start-up to the first painted frame, and peak resident memory, of the program's window
//   against a window of the same size showing one line of text in the program's fonts;
// - 15 million six-sided dice, 3000 rolls of 5000d6 (every total fits in 16 bits), through
//   the program's roll routine, against rolldice rolling the same and shuf drawing the same
//   15 million dice. Each writes every die out: the program's probe each roll's line, rolldice
//   each roll's dice (-s), shuf each number. At this size starting a process is well under a
//   per cent of the time.
//   process_bench STARTUP_PROBE ROLL_PROBE ROLLDICE SHUF
#include "bench/MonotonicClock.h"
#include "bench/Report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace kestrine::bench;

extern char** environ;

namespace {

struct ProcessRun {
    long long wallNanoseconds;
    long peakKilobytes;
    std::string output;
};

// Runs a command to its end, with its output captured (or thrown away) and KESTRINE_BENCH_T0
// set to its start. posix_spawn starts it without copying this process first, as a shell would.
enum class Output { Captured, Discarded };
ProcessRun run(const std::vector<std::string>& command, Output output = Output::Captured) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Captured) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    std::vector<char*> arguments;
    for (const std::string& part : command) {
        arguments.push_back(const_cast<char*>(part.c_str()));
    }
    arguments.push_back(nullptr);

    const long long start = monotonicNanoseconds();
    std::string startVariable = "KESTRINE_BENCH_T0=" + std::to_string(start);
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.push_back(*variable);
    }
    environment.push_back(startVariable.data());
    environment.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(),
                    environment.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", command[0].c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    ProcessRun result{};
    char buffer[65536];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.wallNanoseconds = monotonicNanoseconds() - start;
    result.peakKilobytes = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    return result;
}

struct Best {
    void add(double value) { best = std::min(best, value); }
    double best = std::numeric_limits<double>::infinity();
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: process_bench STARTUP_PROBE ROLL_PROBE ROLLDICE SHUF\n");
        return 2;
    }
    const std::string startupProbe = argv[1];
    const std::string rollProbe = argv[2];
    const std::string rolldice = argv[3];
    const std::string shuf = argv[4];
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    constexpr int rounds = 75; // short runs, so more of them than elsewhere
    Best programStart, textStart, picturesStart, menusStart, programMemory, textMemory;
    for (int round = 0; round < rounds; ++round) {
        const ProcessRun text = run({startupProbe, "text"});
        const ProcessRun pictures = run({startupProbe, "pictures"});
        const ProcessRun menus = run({startupProbe, "menus"});
        const ProcessRun program = run({startupProbe, "program"});
        textStart.add(std::atof(text.output.c_str()) / 1e6);
        picturesStart.add(std::atof(pictures.output.c_str()) / 1e6);
        menusStart.add(std::atof(menus.output.c_str()) / 1e6);
        programStart.add(std::atof(program.output.c_str()) / 1e6);
        textMemory.add(static_cast<double>(text.peakKilobytes) / 1024);
        programMemory.add(static_cast<double>(program.peakKilobytes) / 1024);
    }
    reportFigure("Start-up to the first painted frame", programStart.best, textStart.best, "ms",
                 Target::AtMost, 1.3);
    // The steps from the floor to the program: what its pictures and menus cost.
    reportInformation("  the text and the six die pictures", picturesStart.best, textStart.best,
                      "ms");
    reportInformation("  and a menu bar with two menus", menusStart.best, textStart.best, "ms");
    reportFigure("Peak resident memory", programMemory.best, textMemory.best, "MiB", Target::AtMost,
                 1.2);

    // Speed in millions of dice per second. The program must stay ahead of each peer; by how
    // far is information, since nobody rolls 15 million dice and waits for them.
    constexpr double dice = 3000.0 * 5000;
    constexpr int peerRounds = 5; // each run is a second or so of the peers' time
    Best ours, rolldiceTime, shufTime;
    for (int round = 0; round < peerRounds; ++round) {
        const auto seconds = [](const ProcessRun& process) {
            return static_cast<double>(process.wallNanoseconds) / 1e9;
        };
        rolldiceTime.add(seconds(run({rolldice, "-s", "3000x5000d6"}, Output::Discarded)));
        shufTime.add(seconds(run({shuf, "-r", "-i", "1-6", "-n", "15000000"}, Output::Discarded)));
        ours.add(seconds(run({rollProbe, "3000", "5000", "6"}, Output::Discarded)));
    }
    reportFigure("15 million dice against rolldice", dice / ours.best / 1e6,
                 dice / rolldiceTime.best / 1e6, "M/s", Target::AtLeast, 1);
    reportFigure("15 million dice against shuf", dice / ours.best / 1e6, dice / shufTime.best / 1e6,
                 "M/s", Target::AtLeast, 1);
    return 0;
}
