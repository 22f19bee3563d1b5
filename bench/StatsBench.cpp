// The statistics on the shipped corpus: the uncapped count of a term (target: under 50 ms each), and the proximity
// score of every matrix of a 5000-hit list with three secondary terms (target: under 2 s).

#include "bench/BenchSupport.h"
#include "stats/MatrixProximity.h"
#include "stats/OccurrenceCount.h"

#include <string>
#include <vector>

namespace zelvor::bench {

namespace {

constexpr const char* kCountTerms[] = {"moises", "jehova", "tora"};
// Three secondary terms of the chain, searched "Completa" inside the matrices of kMatrixTerm.
const std::vector<ProximityTerm> kProximityTerms = {
    {"dios", Direction::Completa}, {"ley", Direction::Completa}, {"moises", Direction::Completa}};

void count(benchmark::State& state, std::string term, int threads)
{
    const CountQuery query{corpus().text(), term, 2, 25000, Direction::Completa};
    CountResult result;
    for (auto _ : state) {
        result = countOccurrences(query, nullptr, threads);
        benchmark::DoNotOptimize(result.count);
    }
    state.counters["X"] = static_cast<double>(result.count);
}

// Setting the scorer up (its line tables) is part of scoring a list.
void scoreList(benchmark::State& state, int threads)
{
    const std::vector<std::string>& matrices = fiveThousandMatrices().lines();
    const ByteCounts counts = countBytes(corpus().text());
    size_t scored = 0;
    double best = 0;
    for (auto _ : state) {
        const ProximityScorer scorer(4, kProximityTerms, counts, corpus().length());
        const std::vector<ProximityResult> results = scorer.scoreAll(matrices, threads);
        scored = results.size();
        for (const ProximityResult& result : results)
            best = std::max(best, result.proximity.score);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["matrices"] = static_cast<double>(scored);
    state.counters["best_score"] = best;
}

} // namespace

void registerStatsBenchmarks()
{
    for (const char* term : kCountTerms) {
        benchmark::RegisterBenchmark((std::string("stats/count/") + term + "/25000").c_str(), count, term, 0)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.5);
        benchmark::RegisterBenchmark((std::string("stats/count-one-thread/") + term + "/25000").c_str(), count, term, 1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.5);
    }
    benchmark::RegisterBenchmark("stats/proximity/5000_matrices_3_terms", scoreList, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    benchmark::RegisterBenchmark("stats/proximity-one-thread/5000_matrices_3_terms", scoreList, 1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
}

} // namespace zelvor::bench
