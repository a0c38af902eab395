// Whole processes, started side by side in turns:
// - start-up to the first painted frame, and peak resident memory, of the program's window
//   against a bare Qt window of the same size;
// - dice per second rolling 500 x 1000d6 through the program's roll routine against rolldice.
//   process_bench STARTUP_PROBE ROLL_PROBE ROLLDICE
#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct ProcessRun {
    long long wallNanoseconds;
    long peakKilobytes;
    std::string output;
};

// Runs a command to its end, with its output captured and KESTRINE_BENCH_T0 set to its start.
// posix_spawn starts it without copying this process first, as a shell would.
ProcessRun run(const std::vector<std::string>& command) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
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
    if (argc != 4) {
        std::fprintf(stderr, "usage: process_bench STARTUP_PROBE ROLL_PROBE ROLLDICE\n");
        return 2;
    }
    const std::string startupProbe = argv[1];
    const std::string rollProbe = argv[2];
    const std::string rolldice = argv[3];
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    constexpr int rounds = 15;
    Best programStart, bareStart, textStart, programMemory, bareMemory;
    for (int round = 0; round < rounds; ++round) {
        const ProcessRun bare = run({startupProbe, "bare"});
        const ProcessRun text = run({startupProbe, "text"});
        textStart.add(std::atof(text.output.c_str()) / 1e6);
        const ProcessRun program = run({startupProbe, "program"});
        bareStart.add(std::atof(bare.output.c_str()) / 1e6);
        programStart.add(std::atof(program.output.c_str()) / 1e6);
        bareMemory.add(static_cast<double>(bare.peakKilobytes) / 1024);
        programMemory.add(static_cast<double>(program.peakKilobytes) / 1024);
    }
    reportFigure("Start-up to the first painted frame", programStart.best, bareStart.best, "ms",
                 Target::AtMost, 1.25);
    // What of that is the system's fonts, which any window with text must load first.
    reportInformation("Start-up of a bare window with one text", textStart.best, bareStart.best,
                      "ms");
    reportInformation("Start-up against the window with one text", programStart.best,
                      textStart.best, "ms");
    reportFigure("Peak resident memory", programMemory.best, bareMemory.best, "MiB", Target::AtMost,
                 1.25);

    constexpr double dice = 500.0 * 1000;
    Best ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        const ProcessRun peer = run({rolldice, "500x1000d6"});
        const ProcessRun own = run({rollProbe, "500", "1000", "6"});
        theirs.add(static_cast<double>(peer.wallNanoseconds) / 1e9);
        ours.add(static_cast<double>(own.wallNanoseconds) / 1e9);
    }
    // Dice per second, in millions: the peer is the floor, and the target a multiple of it.
    reportFigure("Dice per second, 500 x 1000d6, whole process", dice / ours.best / 1e6,
                 dice / theirs.best / 1e6, "M/s", Target::AtLeast, 10);
    return 0;
}
