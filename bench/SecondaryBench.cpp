// Matrix extraction, and secondary searches over the 5000 matrices of a frequent term: the straightforward loop
// against the fast search, under each rule.

#include "bench/BenchSupport.h"
#include "engine/Matrix.h"
#include "engine/PrimarySearch.h"
#include "engine/SecondarySearch.h"

#include <string>

namespace zelvor::bench {

namespace {

// The primary search runs once, before the loop. Each iteration then builds a fresh LineList with
// one Crea_Matriz per hit, using the term's length, so only extraction is timed.
void extractMatrices(benchmark::State& state)
{
    const std::string term = kMatrixTerm;
    const PrimaryResult hits = primarySearch({corpus().text(), term, 25000, Direction::Completa}, nullptr);
    for (auto _ : state) {
        LineList matrices;
        for (const Hit& hit : hits.hits)
            matrices.append(Crea_Matriz(corpus(), hit.start, hit.skip, static_cast<int>(term.size()), true));
        benchmark::DoNotOptimize(matrices.lines().data());
    }
    state.counters["matrices"] = static_cast<double>(hits.hits.size());
}

using SecondaryFunction = SecondaryResult (*)(const LineList&, const SecondaryQuery&, SearchProgress*);

// The 5000 matrices come from fiveThousandMatrices() and are shared by every secondary benchmark.
// "kept" is the hit count of the last iteration.
void secondary(benchmark::State& state, SecondaryFunction search, SecondaryQuery query)
{
    const LineList& matrices = fiveThousandMatrices();
    SecondaryResult result;
    for (auto _ : state) {
        result = search(matrices, query, nullptr);
        benchmark::DoNotOptimize(result.hits.data());
    }
    state.counters["matrices"] = matrices.count();
    state.counters["kept"] = static_cast<double>(result.hits.size());
}

// The nine secondary terms one after the other, each searching the matrices the previous one kept (the list the
// model narrows to), without the model's own bookkeeping.
void chain(benchmark::State& state, SecondaryFunction search)
{
    int left = 0;
    for (auto _ : state) {
        // The fresh copy of the matrices is made with timing paused, so each iteration measures
        // only the nine searches and the narrowing.
        state.PauseTiming();
        LineList list = fiveThousandMatrices();
        state.ResumeTiming();
        for (const char* term : kChainTerms) {
            // Every term of the chain uses MasCorta with 4 as the last field of the query.
            const SecondaryResult result =
                search(list, {term, Direction::Completa, SecondaryRule::MasCorta, 4}, nullptr);
            // A term that keeps nothing, or kMaxHits or more, leaves the list as it was, and the
            // chain goes on with the next term.
            if (result.hits.empty() || result.hits.size() >= static_cast<size_t>(kMaxHits))
                continue;
            LineList kept;
            // Hit indices refer to the current list, so the kept lines are copied out before the
            // list is replaced.
            for (const MatrixHit& hit : result.hits)
                kept.append(list.line(hit.matrixIndex));
            // After the move, the next term searches only the matrices this one kept.
            // "matrices_left" then reports the count after the last term of the last iteration.
            list = std::move(kept);
        }
        left = list.count();
    }
    state.counters["matrices_left"] = left;
}

// The returned name becomes part of the benchmark names. "?" covers a value outside the three
// listed rules.
const char* ruleName(SecondaryRule rule)
{
    switch (rule) {
    case SecondaryRule::PrimeraCoincidencia:
        return "PrimeraCoincidencia";
    case SecondaryRule::MasCorta:
        return "MasCorta";
    case SecondaryRule::MasCortaCentrada:
        return "MasCortaCentrada";
    }
    return "?";
}

} // namespace

void registerSecondaryBenchmarks()
{
    benchmark::RegisterBenchmark("matrices/extract_5000", extractMatrices)->Unit(benchmark::kMillisecond);
    // 3 rules × 2 terms × 2 searches give 12 benchmarks, named like secondary/fast/MasCorta/dios.
    for (SecondaryRule rule :
         {SecondaryRule::PrimeraCoincidencia, SecondaryRule::MasCorta, SecondaryRule::MasCortaCentrada}) {
        for (const char* term : {"dios", "moises"}) {
            const SecondaryQuery query{term, Direction::Completa, rule, 4};
            const std::string suffix = std::string(ruleName(rule)) + "/" + term;
            benchmark::RegisterBenchmark(("secondary/reference/" + suffix).c_str(), secondary, secondarySearchReference,
                                         query)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(1.0);
            benchmark::RegisterBenchmark(("secondary/fast/" + suffix).c_str(), secondary, secondarySearch, query)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.5);
        }
    }
    // Both chains run the same nine terms, so their times compare the reference search with the
    // fast one directly.
    benchmark::RegisterBenchmark("secondary/reference/chain_of_nine_terms", chain, secondarySearchReference)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    benchmark::RegisterBenchmark("secondary/fast/chain_of_nine_terms", chain, secondarySearch)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5);
}

} // namespace zelvor::bench
