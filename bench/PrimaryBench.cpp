// Primary searches on the shipped corpus, "Completa": the straightforward loop against the fast search, and the
// fast search with parts of its design turned off.

#include "bench/BenchSupport.h"
#include "engine/PrimarySearch.h"
#include "engine/SearchTuning.h"

#include <string>

namespace zelvor::bench {

namespace {

// Each term below is registered at both distances for the reference and fast searches, and at
// 25000 for every variant.
constexpr const char* kTerms[] = {"moises", "jehova", "israel", "tora", "dios"};

// Both counters come from the last timed iteration's result; "capped" is recorded as 1 or 0 so it
// can sit among the numeric counters.
void reportHits(benchmark::State& state, const PrimaryResult& result)
{
    state.counters["hits"] = static_cast<double>(result.hits.size());
    state.counters["capped"] = result.capped ? 1 : 0;
}

// The query is built before the loop, so only the search itself is timed; the search gets no
// progress object.
void reference(benchmark::State& state, std::string term, int distance)
{
    const PrimaryQuery query{corpus().text(), term, distance, Direction::Completa};
    PrimaryResult result;
    for (auto _ : state) {
        result = primarySearchReference(query, nullptr);
        benchmark::DoNotOptimize(result.hits.data());
    }
    reportHits(state, result);
}

// Same shape as reference, but through primarySearchTuned; with a default PrimaryTuning it is the
// search registered as primary/fast.
void fast(benchmark::State& state, std::string term, int distance, PrimaryTuning tuning)
{
    const PrimaryQuery query{corpus().text(), term, distance, Direction::Completa};
    PrimaryResult result;
    for (auto _ : state) {
        result = primarySearchTuned(query, nullptr, tuning);
        benchmark::DoNotOptimize(result.hits.data());
    }
    reportHits(state, result);
}

// Variants of the fast search, to see what each part of the design brings.
struct Variant
{
    const char* name;
    PrimaryTuning tuning;
};

// Each variant changes one field of a default PrimaryTuning. The AVX2 variant is listed only when
// scanKernelAvailable reports that kernel, so that name is absent on machines without it.
std::vector<Variant> variants()
{
    std::vector<Variant> list;
    PrimaryTuning oneThread;
    oneThread.threads = 1;
    list.push_back({"one-thread", oneThread});
    PrimaryTuning firstLetter;
    firstLetter.anchorIndex = 0;
    list.push_back({"first-letter-anchor", firstLetter});
    PrimaryTuning portable;
    portable.kernel = ScanKernel::Portable;
    list.push_back({"portable-56-skips", portable});
    if (scanKernelAvailable(ScanKernel::Avx2)) {
        PrimaryTuning avx2;
        avx2.kernel = ScanKernel::Avx2;
        list.push_back({"avx2-256-skips", avx2});
    }
    return list;
}

} // namespace

void registerPrimaryBenchmarks()
{
    // 2 distances × 5 terms, with one reference and one fast benchmark each, give 20 benchmarks
    // named like primary/fast/moises/25000.
    for (int distance : {25000, 10000}) {
        for (const char* term : kTerms) {
            const std::string suffix = std::string(term) + "/" + std::to_string(distance);
            benchmark::RegisterBenchmark(("primary/reference/" + suffix).c_str(), reference, term, distance)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(1.0);
            benchmark::RegisterBenchmark(("primary/fast/" + suffix).c_str(), fast, term, distance, PrimaryTuning{})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.5);
        }
    }
    // Variants run only at 25000, so each one compares with primary/fast/<term>/25000. Four
    // variants × 5 terms give 20 benchmarks, or 15 where AVX2 is not available.
    for (const Variant& variant : variants()) {
        for (const char* term : kTerms) {
            const std::string name = std::string("primary/") + variant.name + "/" + term + "/25000";
            benchmark::RegisterBenchmark(name.c_str(), fast, term, 25000, variant.tuning)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.3);
        }
    }
}

} // namespace zelvor::bench
