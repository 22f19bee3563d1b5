// Control texts on the shipped corpus: the cost of one shuffle for each control, of turning a control text into a
// Strand, of one count of MOISES on a letter-permuted text, whole runs of the letter control through the runner
// (reported as runs per minute), and the time a cancel takes to end a run. ControlCountBench.cpp adds the runs of the
// three controls with the uncapped count the program ranks, and where a count's time goes.
//
//   zelvor_control_bench [Google Benchmark options, e.g. --benchmark_filter=shuffle]
//
// The count of the runs here is the fast primary search on one thread (the runner supplies the parallelism), its
// skip-1 hits taken off. It stops at 5000 hits, so the benchmark reports whether any run reached that cap; MOISES at
// distance 25000 expects E = 2 859 hits on a letter-permuted text, well below it.

#include "bench/ControlBenchSupport.h"
#include "engine/SearchTuning.h"
#include "engine/Strand.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace zelvor::bench {
namespace {

constexpr const char* kTerm = "moises";
constexpr int kDistance = 25000;

std::atomic<bool> g_capped{false};

// The number of slots with skips 2..24999 that spell MOISES either way; nothing when cancelled.
std::optional<double> countMoises(std::string_view text, SearchProgress* progress)
{
    PrimaryTuning tuning;
    tuning.threads = 1;
    const PrimaryResult result = primarySearchTuned({text, kTerm, kDistance, Direction::Completa}, progress, tuning);
    if (result.cancelled)
        return std::nullopt;
    if (result.capped)
        g_capped = true;
    return static_cast<double>(
        std::count_if(result.hits.begin(), result.hits.end(), [](const Hit& hit) { return hit.skip >= 2; }));
}

void shuffle(benchmark::State& state, ControlKind kind)
{
    const ControlSource& controls = controlSource(kind);
    ControlShuffler shuffler(controls);
    uint64_t run = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(shuffler.make(1, run++).data());
    state.counters["items"] = static_cast<double>(controls.itemCount());
}

void strandFromControlText(benchmark::State& state)
{
    ControlShuffler shuffler(controlSource(ControlKind::Letras));
    const std::string_view text = shuffler.make(1, 0);
    for (auto _ : state) {
        Strand strand{std::string(text)};
        benchmark::DoNotOptimize(strand.text().data());
    }
}

void countOnce(benchmark::State& state)
{
    ControlShuffler shuffler(controlSource(ControlKind::Letras));
    const std::string_view text = shuffler.make(1, 0);
    double count = 0;
    for (auto _ : state)
        count = countMoises(text, nullptr).value_or(-1);
    state.counters["count"] = count;
}

void runs(benchmark::State& state, int threads)
{
    ControlRunSettings settings;
    settings.seed = 1;
    settings.runs = static_cast<int>(state.range(0));
    settings.threads = threads;
    settings.realValue = countMoises(corpusText(), nullptr).value_or(0);
    const ControlStatistic statistic = [](const ControlSample& sample) {
        return countMoises(sample.text, sample.progress);
    };
    ControlRunResult result;
    const std::clock_t cpuBefore = std::clock(); // all threads of the process
    for (auto _ : state)
        result = runControls(controlSource(ControlKind::Letras), settings, statistic, nullptr);
    const double cpuMilliseconds = 1e3 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double runsMade = static_cast<double>(settings.runs) * static_cast<double>(state.iterations());
    state.counters["runs_per_minute"] =
        benchmark::Counter(static_cast<double>(settings.runs) * 60, benchmark::Counter::kIsIterationInvariantRate);
    // CPU per run over all threads, and the runs per minute that `threads` otherwise idle cores would give.
    state.counters["cpu_ms_per_run"] = cpuMilliseconds / runsMade;
    state.counters["idle_runs_per_minute"] = threads * 60e3 / (cpuMilliseconds / runsMade);
    state.counters["real_count"] = settings.realValue;
    state.counters["p"] = result.p.value_or(-1);
    state.counters["capped"] = g_capped ? 1 : 0;
}

// How long the runner takes to return once the cancel is set, in the middle of MOISES counts on two threads.
void cancelLatency(benchmark::State& state)
{
    ControlRunSettings settings;
    settings.seed = 1;
    settings.runs = 1000;
    settings.threads = 2;
    const ControlStatistic statistic = [](const ControlSample& sample) {
        return countMoises(sample.text, sample.progress);
    };
    double worst = 0;
    for (auto _ : state) {
        SearchProgress progress;
        std::chrono::steady_clock::time_point cancelledAt;
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            cancelledAt = std::chrono::steady_clock::now();
            progress.cancel = true;
        });
        const ControlRunResult result = runControls(controlSource(ControlKind::Letras), settings, statistic, &progress);
        const auto returnedAt = std::chrono::steady_clock::now();
        canceller.join();
        const double latency = std::chrono::duration<double, std::milli>(returnedAt - cancelledAt).count();
        state.SetIterationTime(latency / 1e3);
        worst = std::max(worst, latency);
        if (result.status != ControlRunStatus::Cancelled)
            state.SkipWithError("the run was not cancelled");
    }
    state.counters["worst_ms"] = worst;
}

void registerAll()
{
    for (ControlKind kind : {ControlKind::Letras, ControlKind::Palabras, ControlKind::Versiculos})
        benchmark::RegisterBenchmark((std::string("controls/shuffle/") + controlName(kind)).c_str(), shuffle, kind)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("controls/strand-from-control-text", strandFromControlText)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("controls/count/moises/25000", countOnce)->Unit(benchmark::kMillisecond);
    for (int threads : {1, 2})
        benchmark::RegisterBenchmark(("controls/runs/letras/moises/25000/threads:" + std::to_string(threads)).c_str(),
                                     runs, threads)
            ->Arg(40)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    registerControlCountBenchmarks();
    benchmark::RegisterBenchmark("controls/cancel-latency", cancelLatency)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
}

} // namespace
} // namespace zelvor::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    zelvor::bench::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
