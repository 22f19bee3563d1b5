/*
 * Loads the shipped corpus once and builds, once, the matrices of the primary search of
 * kMatrixTerm. It also gives fresh models with that primary search done and runs the chain of
 * secondary terms on them. Last, it collects Google Benchmark's iteration results so that
 * reference and fast timings can be printed side by side after the run.
 */
#include "BenchSupport.h"

#include "engine/Matrix.h"
#include "engine/PrimarySearch.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace zelvor::bench {

const Strand& corpus()
{
    static const Strand strand = [] {
        std::ifstream in(ZELVOR_CORPUS_FILE, std::ios::binary);
        return Strand(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    return strand;
}

const LineList& fiveThousandMatrices()
{
    static const LineList matrices = [] {
        LineList list;
        const std::string term = kMatrixTerm;
        // The hits of kMatrixTerm at distance 25000 in both directions, with no progress
        // reporting; each hit below becomes one matrix cut from the corpus at its start and skip,
        // as wide as the term.
        const PrimaryResult result = primarySearch({corpus().text(), term, 25000, Direction::Completa}, nullptr);
        for (const Hit& hit : result.hits)
            list.append(Crea_Matriz(corpus(), hit.start, hit.skip, static_cast<int>(term.size()), true));
        return list;
    }();
    return matrices;
}

SearchModel modelAfterPrimary()
{
    SearchModel model;
    model.setStrandText(corpus().text());
    model.setDistanceIndex(distanceIndex(25000));
    model.setDirection(Direction::Completa);
    model.setTypedTerm(kMatrixTerm);
    // The primary search fills the model's list, so runChain can be called on the returned model
    // at once.
    model.runPrimary(false, nullptr);
    return model;
}

int runChain(SearchModel& model)
{
    for (const char* term : kChainTerms) {
        // The rule is set again before every term, so each of the nine secondary searches runs
        // with MasCorta.
        model.setRule(SecondaryRule::MasCorta);
        model.setTypedTerm(term);
        model.runSecondary(nullptr);
    }
    return static_cast<int>(model.matrices().size());
}

int runModelChainOnce()
{
    SearchModel model;
    // Loads through the model, not corpus(), so the shared static Strand is never built in this
    // process; returns 2 when loading fails and 0 otherwise, whatever the chain leaves.
    if (model.loadCorpusFile(ZELVOR_CORPUS_FILE) != CorpusStatus::Loaded)
        return 2;
    model.setDistanceIndex(distanceIndex(25000));
    model.setDirection(Direction::Completa);
    model.setTypedTerm(kMatrixTerm);
    model.runPrimary(false, nullptr);
    runChain(model);
    return 0;
}

// --- Summary --------------------------------------------------------------------------------------------------------

namespace {

// The benchmark's name without the options Google Benchmark appends ("/min_time:0.500", "/real_time", ...).
std::string baseName(const std::string& name)
{
    std::string base;
    size_t from = 0;
    while (from <= name.size()) {
        // Splits at each '/'; the loop's <= lets the last part, after the final '/', be read too.
        // For example, "a/reference/b/min_time:0.500/real_time" keeps "a", "reference" and "b",
        // giving "a/reference/b".
        const size_t to = std::min(name.find('/', from), name.size());
        const std::string part = name.substr(from, to - from);
        if (part.find(':') == std::string::npos && part != "real_time")
            base += (base.empty() ? "" : "/") + part;
        from = to + 1;
    }
    return base;
}

} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        // Errored runs and aggregate rows (mean, median and the like) are left out, so only plain
        // iteration runs are summarised.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        // The multiplier is units per second, so 1e3 divided by it turns the adjusted time into
        // milliseconds: 1 for kMillisecond, 1e-6 for kNanosecond.
        const double toMilliseconds = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_entries.push_back({baseName(run.benchmark_name()), run.GetAdjustedRealTime() * toMilliseconds, run.counters});
    }
}

const SummaryReporter::Entry* SummaryReporter::find(const std::string& name) const
{
    // A linear search that returns the first entry with that name.
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

void SummaryReporter::printSummary() const
{
    std::printf("\nReference and fast searches (wall-clock time per search; ratio = reference / fast)\n");
    std::printf("%-44s %12s %12s %9s\n", "search", "reference", "fast", "ratio");
    for (const Entry& entry : m_entries) {
        // "/reference/" is 11 characters, replaced by "/fast/" to find the twin. Erasing 10
        // characters removes "/reference" but keeps the next '/':
        // "hebrew/primary/reference/TWRH/25000" is paired with "hebrew/primary/fast/TWRH/25000"
        // and labelled "hebrew/primary/TWRH/25000".
        const size_t at = entry.name.find("/reference/");
        if (at == std::string::npos)
            continue;
        std::string twin = entry.name;
        twin.replace(at, 11, "/fast/");
        const Entry* fast = find(twin);
        if (!fast)
            continue;
        std::string label = entry.name;
        label.erase(at, 10);
        std::printf("%-44s %9.1f ms %9.2f ms %8.1fx\n", label.c_str(), entry.milliseconds, fast->milliseconds,
                    entry.milliseconds / fast->milliseconds);
    }
    // Every entry that carries a peak_rss_MB counter prints its own memory line.
    for (const Entry& entry : m_entries) {
        const auto rss = entry.counters.find("peak_rss_MB");
        if (rss != entry.counters.end())
            std::printf("\nPeak memory of a model run (primary \"%s\", 5000 matrices, nine secondary terms): %.1f MB "
                        "(target: under 150 MB)\n",
                        kMatrixTerm, rss->second.value);
    }
}

} // namespace zelvor::bench
