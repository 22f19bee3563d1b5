// Control runs with the count the program ranks (countStatistic: the uncapped fast count on one thread per run):
// MOISES at distance 25000, "Completa", skips 2..24999, for the three controls, on one and two threads, reported as
// runs per minute of wall time and CPU milliseconds per run (all threads), since the machine may be shared. And
// where one run's time goes on a letter-permuted text: the plan of the scan (anchor positions, blocks), the bit
// planes it builds on first use, and the scan itself with the planes built.

#include "bench/ControlBenchSupport.h"
#include "engine/PrimaryPlan.h"
#include "stats/ControlStatistics.h"
#include "stats/OccurrenceCount.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <string>

namespace zelvor::bench {
namespace {

constexpr const char* kTerm = "moises";
constexpr int kDistance = 25000;
constexpr int kMinSkip = 2;
constexpr int kRuns = 100;

CountQuery moisesQuery(std::string_view strand)
{
    return {strand, kTerm, kMinSkip, kDistance, Direction::Completa};
}

double processCpuMilliseconds()
{
    return 1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void runs(benchmark::State& state, ControlKind kind, int threads)
{
    const ControlSource& controls = controlSource(kind);
    ControlRunSettings settings;
    settings.seed = 1;
    settings.runs = kRuns;
    settings.threads = threads;
    settings.realValue = static_cast<double>(countOccurrences(moisesQuery(corpusText()), nullptr, 1).count);
    const ControlStatistic statistic = countStatistic(moisesQuery({}));
    ControlRunResult result;
    const double cpuBefore = processCpuMilliseconds();
    for (auto _ : state)
        result = runControls(controls, settings, statistic, nullptr);
    const double runsMade = static_cast<double>(kRuns) * static_cast<double>(state.iterations());
    const double cpuPerRun = (processCpuMilliseconds() - cpuBefore) / runsMade;
    state.counters["runs_per_minute"] =
        benchmark::Counter(static_cast<double>(kRuns) * 60, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["cpu_ms_per_run"] = cpuPerRun;
    // What `threads` cores of their own would give at this CPU cost per run.
    state.counters["idle_runs_per_minute"] = threads * 60e3 / cpuPerRun;
    state.counters["real_count"] = settings.realValue;
    state.counters["p"] = result.p.value_or(-1);
}

// The two passes countOccurrences makes of a term that is not a palindrome, over every start position.
std::vector<ScanPass> moisesPasses(int n)
{
    return {{false, kTerm, 1, n}, {true, "sesiom", 1, n}};
}

PrimaryTuning oneThread()
{
    PrimaryTuning tuning;
    tuning.threads = 1;
    return tuning;
}

// Scans every block of `plan` on this thread; returns the count.
long long scanAll(const PrimaryPlan& plan)
{
    const std::atomic<bool> stop{false};
    long long count = 0;
    for (const ScanBlock& block : plan.blocks()) {
        HitKeys counter = HitKeys::counter();
        plan.scan(block, counter, stop, nullptr);
        count += counter.count();
    }
    return count;
}

std::string_view letterControlText()
{
    static ControlShuffler shuffler(controlSource(ControlKind::Letras));
    static const std::string text(shuffler.make(1, 0));
    return text;
}

// The whole count of one control text, as a control run makes it.
void countOne(benchmark::State& state)
{
    const std::string_view text = letterControlText();
    long long count = 0;
    for (auto _ : state)
        count = countOccurrences(moisesQuery(text), nullptr, 1).count;
    state.counters["count"] = static_cast<double>(count);
}

// The plan alone: letter counts, anchor positions and blocks; no plane is built yet.
void plan(benchmark::State& state)
{
    const std::string_view text = letterControlText();
    const int n = static_cast<int>(text.size());
    for (auto _ : state) {
        const PrimaryPlan planned(text, moisesPasses(n), kMinSkip, kDistance - 1, oneThread());
        benchmark::DoNotOptimize(planned.blocks().data());
    }
}

// Every plane a scan of MOISES could ask for, each letter at its distance from the first (forwards) and from the
// last (backwards): more than the plan builds, so an upper bound of their cost.
void planes(benchmark::State& state)
{
    const std::string_view text = letterControlText();
    const std::string_view term = kTerm;
    for (auto _ : state) {
        for (int m = 1; m < static_cast<int>(term.size()); ++m) {
            const auto letter = static_cast<unsigned char>(term[static_cast<size_t>(m)]);
            const SkipPlane forwards(text, letter, m, false);
            const SkipPlane backwards(text, letter, m, true);
            benchmark::DoNotOptimize(forwards.bytes());
            benchmark::DoNotOptimize(backwards.bytes());
        }
    }
    state.counters["planes"] = 2.0 * static_cast<double>(term.size() - 1);
}

// A fresh plan's scan: the planes are built by the first block that needs them.
void scanBuildingPlanes(benchmark::State& state)
{
    const std::string_view text = letterControlText();
    const int n = static_cast<int>(text.size());
    long long count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const PrimaryPlan planned(text, moisesPasses(n), kMinSkip, kDistance - 1, oneThread());
        state.ResumeTiming();
        count = scanAll(planned);
    }
    state.counters["count"] = static_cast<double>(count);
}

// The scan once the planes exist.
void scanWithPlanesBuilt(benchmark::State& state)
{
    const std::string_view text = letterControlText();
    const PrimaryPlan planned(text, moisesPasses(static_cast<int>(text.size())), kMinSkip, kDistance - 1, oneThread());
    scanAll(planned);
    long long count = 0;
    for (auto _ : state)
        count = scanAll(planned);
    state.counters["count"] = static_cast<double>(count);
    state.counters["blocks"] = static_cast<double>(planned.blocks().size());
}

} // namespace

void registerControlCountBenchmarks()
{
    for (ControlKind kind : {ControlKind::Letras, ControlKind::Palabras, ControlKind::Versiculos}) {
        for (int threads : {1, 2})
            benchmark::RegisterBenchmark((std::string("controls/count-runs/") + controlName(kind) +
                                          "/moises/25000/threads:" + std::to_string(threads))
                                             .c_str(),
                                         runs, kind, threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
    }
    benchmark::RegisterBenchmark("controls/count-parts/whole-count", countOne)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("controls/count-parts/plan", plan)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("controls/count-parts/planes-upper-bound", planes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("controls/count-parts/scan-building-planes", scanBuildingPlanes)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("controls/count-parts/scan-with-planes-built", scanWithPlanesBuilt)
        ->Unit(benchmark::kMillisecond);
}

} // namespace zelvor::bench
