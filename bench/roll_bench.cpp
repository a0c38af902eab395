// Nanoseconds per die through RollDice, against the floor: the same line of dice, written on
// its own the fastest known way.
#include "Generator.h"
#include "MainWindowBehaviour.h"
#include "NullWindow.h"
#include "Report.h"
#include "RollFloor.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

using namespace kestrine;
using namespace kestrine::bench;

namespace {

// The fastest of the repetitions: on a shared machine, interference only ever slows a run
// down, so the fastest is the nearest to what the code itself costs.
double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

void rollFloor(benchmark::State& state) {
    const int dice = static_cast<int>(state.range(0));
    RollFloor floor(42);
    std::vector<char16_t> line(15 + 9 * static_cast<std::size_t>(dice) + 8);
    // The faces arrive at run time, as they do in the routine: a faces count the compiler
    // could see would turn the multiplication of the draw into a cheaper one.
    int faces = 6;
    benchmark::DoNotOptimize(faces);
    for (auto _ : state) {
        benchmark::DoNotOptimize(floor.roll(line.data(), dice, faces).total);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * dice);
}

// The same counts for both, fastest of fifteen repetitions.
void rollCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(100)->Arg(3000)->Repetitions(15)->ReportAggregatesOnly(true);
    benchmark->ComputeStatistics("min", fastest);
}
BENCHMARK(rollFloor)->Apply(rollCounts);

void rollDice(benchmark::State& state) {
    const auto count = static_cast<Integer>(state.range(0));
    SystemClock clock;
    Generator generator = Generator::fromEntropy(clock);
    NullWindow window;
    MainWindowBehaviour behaviour(window, generator);
    for (auto _ : state) {
        benchmark::DoNotOptimize(behaviour.RollDice(count, 6));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(rollDice)->Apply(rollCounts);

// Keeps nanoseconds per item of every run, by benchmark name.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto items = run.counters.find("items_per_second");
            if (items != run.counters.end() && run.aggregate_name == "min") {
                nanosecondsPerItem[run.run_name.function_name + "/" + run.run_name.args] =
                    1e9 / items->second.value;
            }
        }
    }
    std::map<std::string, double> nanosecondsPerItem;
};

} // namespace

int main(int argc, char** argv) {
    // Runs of the floor and of the roll take turns, so that a slow moment of this shared
    // machine falls on both alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.push_back(interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto perDie = [&collector](const char* routine, const std::string& count) {
        return collector.nanosecondsPerItem[std::string(routine) + "/" + count];
    };
    // One die costs mostly the re-seed from the clock that every roll starts with.
    reportInformation("RollDice, 1 die, per die", perDie("rollDice", "1"), perDie("rollFloor", "1"),
                      "ns");
    for (const char* count : {"100", "3000"}) {
        reportFigure(std::string("RollDice, ") + count + " dice, per die",
                     perDie("rollDice", count), perDie("rollFloor", count), "ns", Target::AtMost,
                     2.0);
    }
    return 0;
}
