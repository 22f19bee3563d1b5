#pragma once

// What the benchmarks share: the shipped corpus, the 5000 matrices of the secondary benchmarks, the chain of
// secondary terms, and the summary printed after the run.

#include "engine/LineList.h"
#include "engine/SearchModel.h"
#include "engine/Strand.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace zelvor::bench {

// The shipped corpus, loaded once.
const Strand& corpus();

// The term whose first 5000 hits (distance 25000, "Completa") give the matrices of the secondary benchmarks.
inline constexpr const char* kMatrixTerm = "tora";
// The matrices of its first 5000 hits, as the primary search builds them (strand joined).
const LineList& fiveThousandMatrices();

// The nine secondary terms searched one after the other over the matrices of kMatrixTerm.
inline constexpr std::array<const char*, 9> kChainTerms = {"dios", "ley", "rey",  "mar", "sol",
                                                           "paz",  "luz", "vida", "amor"};
// A model with the corpus loaded and the primary search of kMatrixTerm done: 5000 matrices in its list.
SearchModel modelAfterPrimary();
// Runs the nine secondary searches on `model` and returns the matrices left.
int runChain(SearchModel& model);

// The flag that makes the benchmark executable run one model chain and exit (used to measure its peak memory in
// a fresh process).
inline constexpr const char* kModelRunFlag = "--zelvor-model-run";
int runModelChainOnce();

void registerPrimaryBenchmarks();
void registerSecondaryBenchmarks();
void registerModelBenchmarks();
void registerStatsBenchmarks();
void registerLocationBenchmarks();

// The console output of Google Benchmark, plus a summary table at the end: reference and fast times side by side
// for every benchmark named ".../reference/..." with a ".../fast/..." twin, and the memory figures.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    void printSummary() const;

private:
    struct Entry
    {
        std::string name;
        double milliseconds = 0;
        benchmark::UserCounters counters;
    };
    const Entry* find(const std::string& name) const;

    std::vector<Entry> m_entries;
};

} // namespace zelvor::bench
