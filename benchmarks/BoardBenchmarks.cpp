// What a frame of a large board costs. Run it from a release build; it fails when a budget is exceeded.

#include "BusyBoard.h"

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

constexpr int SmallBoard = 100;
constexpr int LargeBoard = 1000;

struct Summary {
    double Mean = 0;
    double Percentile99 = 0;
    double Allocations = 0;
    double DrawCalls = 0;
};

// Measure fills the summaries through a pointer to the phase, and KeepsItsBudgets reads them after
// the run, so a phase must stay in place until then.
struct BoardPhase {
    const char* Name;
    FrameCosts (BusyBoard::*Play)();
    int Rounds;
    double BudgetMilliseconds;
    std::map<int, Summary> ByArrowCount;
};

Summary Summarise(FrameCosts frames) {
    std::ranges::sort(frames, {}, &FrameCost::Milliseconds);
    // Needs at least one frame. The two rounds of 600 still frames give index 1200 * 99 / 100 =
    // 1188, which leaves the 11 slowest frames above it.
    Summary summary{.Percentile99 = frames[frames.size() * 99 / 100].Milliseconds};
    for (const FrameCost& frame : frames) {
        summary.Mean += frame.Milliseconds / static_cast<double>(frames.size());
        summary.Allocations += static_cast<double>(frame.Allocations) / static_cast<double>(frames.size());
        // The worst frame counts here, not the mean, so one frame with too many draw calls is
        // enough to break the budget.
        summary.DrawCalls = std::max(summary.DrawCalls, static_cast<double>(frame.DrawCalls));
    }
    return summary;
}

void Measure(benchmark::State& state, BoardPhase* phase) {
    const auto arrowCount = static_cast<int>(state.range(0));
    BusyBoard board(arrowCount);
    FrameCosts frames;
    // The frames of all rounds are pooled. The budgets use the times taken inside each frame, so
    // the restart at the head of each round does not count.
    for (auto round : state) {
        std::ranges::copy((board.*phase->Play)(), std::back_inserter(frames));
    }
    const Summary& summary = phase->ByArrowCount[arrowCount] = Summarise(std::move(frames));
    state.counters = {{"frame_ms", summary.Mean},
                      {"p99_ms", summary.Percentile99},
                      {"allocations", summary.Allocations},
                      {"draw_calls", summary.DrawCalls}};
}

bool IsWithin(const BoardPhase& phase, std::string_view what, double measured, double budget) {
    const bool isWithin = measured <= budget;
    fmt::print("{:<9}{:<42}{:>7.3f} of {:<3}{}\n", phase.Name, what, measured, budget, isWithin ? "" : " OVER BUDGET");
    return isWithin;
}

bool KeepsItsBudgets(BoardPhase& phase) {
    // The growth check needs both sizes. A phase that the command line filtered out has no
    // summaries and passes.
    if (!phase.ByArrowCount.contains(SmallBoard) || !phase.ByArrowCount.contains(LargeBoard)) {
        return true;
    }
    const Summary& large = phase.ByArrowCount[LargeBoard];
    bool isKept =
        IsWithin(phase, "ms at the 99th percentile, 1000 arrows", large.Percentile99, phase.BudgetMilliseconds);
    // Ten times the arrows may cost twelve times as much: 0.05 ms with 100 arrows allows 0.6 ms
    // with 1000. Unlike `&&`, `&=` still runs and prints this check after an earlier one failed.
    isKept &= IsWithin(phase, "times the cost of 100 arrows", large.Mean / phase.ByArrowCount[SmallBoard].Mean, 12);
    isKept &= IsWithin(phase, "draw calls", large.DrawCalls, 10);
    if (phase.Play == &BusyBoard::StandStill) {
        // The mean is held to zero, so a single allocation in any of the frames fails the check.
        isKept &= IsWithin(phase, "allocations a frame", large.Allocations, 0);
    }
    return isKept;
}

} // namespace
} // namespace benchmarks

int main(int argc, char** argv) {
    using namespace benchmarks;
    benchmark::Initialize(&argc, argv);
    engine::Log::SetSink([](engine::LogType, std::string_view) {});

    BoardPhase phases[] = {
        {"Still", &BusyBoard::StandStill, 2, 1},
        {"Spawning", &BusyBoard::Spawn, 20, 4},
        {"Clearing", &BusyBoard::Clear, 1, 4},
    };
    for (BoardPhase& phase : phases) {
        benchmark::RegisterBenchmark(phase.Name, Measure, &phase)
            ->Arg(SmallBoard)
            ->Arg(LargeBoard)
            ->Iterations(phase.Rounds)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    // Counting visits every phase, so each prints its results even when an earlier one is over
    // budget.
    return std::ranges::count_if(phases, std::not_fn(KeepsItsBudgets)) == 0 ? 0 : 1;
}
