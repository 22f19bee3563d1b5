// The Hebrew Torah (the shipped WLC text, 304,850 letters) at D = 25000, "Completa", with the bars of the Spanish
// text: the primary search of a 4-letter and a 9-letter term, straightforward loop against the fast search (at
// least 60 times faster), the uncapped count of each (under 50 ms) and whole control runs of a count through the
// runner on two threads (at least 5000 runs per minute; runs_per_minute is printed with Google Benchmark's "/s"
// though it counts runs per minute), for the letter, word and verse controls the text's own index gives.
//
//   zelvor_hebrew_bench [Google Benchmark options, e.g. --benchmark_filter=primary]

#include "engine/PrimarySearch.h"
#include "engine/Strand.h"
#include "montecarlo/ControlRunner.h"
#include "montecarlo/ControlSource.h"
#include "stats/ControlStatistics.h"
#include "stats/OccurrenceCount.h"
#include "texts/TextFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace zelvor {
namespace {

constexpr int kDistance = 25000;
constexpr int kRuns = 100;
// TWRH (תורה) and YHWH)LHYM (יהוה אלהים), as the strand holds them.
constexpr const char* kTerms[] = {"TWRH", "YHWH)LHYM"};
// TWRH stops at the hit list's cap of 5000 long before the end of the strand, in both searches. Two 4-letter terms run
// both searches to the end: YS+G (יסטג, 356 hits), whose first letter is the text's commonest, and GZ+S (גזטס, 21
// hits), whose first letter is rare; the straightforward loop's time grows with the first letter's count, the fast
// search's hardly.
constexpr const char* kUncappedShortTerms[] = {"YS+G", "GZ+S"};

const Strand& hebrewTorah()
{
    static const Strand strand = [] {
        TextOutcome outcome = loadTextFile(std::filesystem::path(ZELVOR_TEXTS_DIR) / "Tora-WLC.ztx");
        if (!outcome.ok()) {
            std::fprintf(stderr, "%s\n", outcome.message.c_str());
            std::exit(1);
        }
        return Strand(std::make_shared<const Text>(std::move(outcome.text)));
    }();
    return strand;
}

void primary(benchmark::State& state, std::string term, bool reference)
{
    const PrimaryQuery query{hebrewTorah().text(), term, kDistance, Direction::Completa};
    PrimaryResult result;
    for (auto _ : state) {
        result = reference ? primarySearchReference(query, nullptr) : primarySearch(query, nullptr);
        benchmark::DoNotOptimize(result.hits.data());
    }
    state.counters["hits"] = static_cast<double>(result.hits.size());
    state.counters["capped"] = result.capped ? 1 : 0;
}

CountQuery countQuery(std::string_view strand, const std::string& term)
{
    return {strand, term, 2, kDistance, Direction::Completa};
}

void count(benchmark::State& state, std::string term)
{
    CountResult result;
    for (auto _ : state) {
        result = countOccurrences(countQuery(hebrewTorah().text(), term), nullptr);
        benchmark::DoNotOptimize(result.count);
    }
    state.counters["X"] = static_cast<double>(result.count);
}

void controlRuns(benchmark::State& state, ControlKind kind, std::string term)
{
    ControlSetup setup = prepareControl(hebrewTorah(), kind);
    if (setup.status != ControlSetupStatus::Ready) {
        state.SkipWithError(setup.message.c_str());
        return;
    }
    ControlRunSettings settings;
    settings.seed = 1;
    settings.runs = kRuns;
    settings.threads = 2;
    settings.realValue = static_cast<double>(countOccurrences(countQuery(hebrewTorah().text(), term), nullptr).count);
    const ControlStatistic statistic = countStatistic(countQuery({}, term));
    ControlRunResult result;
    for (auto _ : state)
        result = runControls(*setup.source, settings, statistic, nullptr);
    state.counters["runs_per_minute"] =
        benchmark::Counter(static_cast<double>(kRuns) * 60, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["real_count"] = settings.realValue;
}

void registerPrimary(const char* term)
{
    const std::string suffix = std::string(term) + "/" + std::to_string(kDistance);
    benchmark::RegisterBenchmark(("hebrew/primary/reference/" + suffix).c_str(), primary, term, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(("hebrew/primary/fast/" + suffix).c_str(), primary, term, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void registerAll()
{
    for (const char* term : kTerms) {
        registerPrimary(term);
        benchmark::RegisterBenchmark(("hebrew/count/" + std::string(term) + "/" + std::to_string(kDistance)).c_str(),
                                     count, term)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (const char* term : kUncappedShortTerms)
        registerPrimary(term);
    // TWRH's count is large (about 425,000 on the real text); YRW$LM (ירושלם), six letters, is nearer MOISES on the
    // Spanish text, whose runs the Spanish bar is measured on.
    for (const char* term : {"TWRH", "YRW$LM"}) {
        for (const auto& [name, kind] :
             {std::pair{"letras", ControlKind::Letras}, std::pair{"palabras", ControlKind::Palabras},
              std::pair{"versiculos", ControlKind::Versiculos}})
            benchmark::RegisterBenchmark((std::string("hebrew/control/") + name + "/" + term + "/two-threads").c_str(),
                                         controlRuns, kind, term)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
    }
}

} // namespace
} // namespace zelvor

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    zelvor::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
