// Start-up to the first frame on an X server: the program beside a one-label Qt Widgets window
// of the same size, started in turn, each cold, so that what the program costs beyond Qt's own
// start reads as the ratio of the two medians.
#include "bench/FirstFrameWatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

double Median(std::vector<double> Values)
{
    const auto Middle = Values.begin() + static_cast<std::ptrdiff_t>(Values.size() / 2);
    std::nth_element(Values.begin(), Middle, Values.end());
    return *Middle;
}

void BM_StartUp(benchmark::State& State)
{
    std::vector<double> Program;
    std::vector<double> Reference;
    try {
        TFirstFrameWatch Watch;
        bool ProgramFirst = true;
        for (auto _ : State) {
            // Alternating which goes first cancels what one start leaves warm for the next.
            const double First = Watch.SecondsToFirstFrame(ProgramFirst ? QUORVEL_PROGRAM : ONE_LABEL_WINDOW);
            const double Second = Watch.SecondsToFirstFrame(ProgramFirst ? ONE_LABEL_WINDOW : QUORVEL_PROGRAM);
            Program.push_back(ProgramFirst ? First : Second);
            Reference.push_back(ProgramFirst ? Second : First);
            State.SetIterationTime(Program.back());
            ProgramFirst = !ProgramFirst;
        }
    } catch (const std::exception& Error) {
        State.SkipWithError(Error.what());
        return;
    }
    State.counters["one_label_ms"] = Median(Reference) * 1e3;
    State.counters["ratio"] = Median(Program) / Median(Reference);
}

} // namespace

BENCHMARK(BM_StartUp)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
