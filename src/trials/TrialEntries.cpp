#include "TrialEntries.h"

#include <algorithm>
#include <array>

namespace zelvor {

namespace {

constexpr std::array<TrialStatistic, 3> kStatistics = {TrialStatistic::Count, TrialStatistic::Score,
                                                       TrialStatistic::BestScore};

} // namespace

const char* statisticName(TrialStatistic statistic)
{
    switch (statistic) {
    case TrialStatistic::Count:
        return "X";
    case TrialStatistic::Score:
        return "score";
    case TrialStatistic::BestScore:
        return "best_score";
    }
    return "";
}

std::optional<TrialStatistic> entryStatistic(const LedgerEntry& entry)
{
    const auto found = std::find_if(kStatistics.begin(), kStatistics.end(), [&entry](TrialStatistic statistic) {
        return entry.statistic == statisticName(statistic);
    });
    return found == kStatistics.end() ? std::nullopt : std::optional(*found);
}

LedgerEntry runEntry(const RunSnapshot& run, TrialKind kind)
{
    LedgerEntry entry;
    entry.strandSha256 = run.strandDigest;
    entry.kind = kind;
    entry.terms.push_back(run.primaryForm);
    entry.direction = run.direction;
    entry.maxDistance = run.maxDistance;
    entry.transformation = run.transformation;
    return entry;
}

std::vector<std::string> allTerms(const RunSnapshot& run)
{
    std::vector<std::string> terms = {run.primaryForm};
    for (const SecondaryQuery& secondary : run.secondaries)
        terms.push_back(secondary.term);
    return terms;
}

LedgerEntry termEntry(const RunSnapshot& run, int minSkip, const TermStatistics& statistics)
{
    LedgerEntry entry = runEntry(run, TrialKind::Termino);
    entry.minSkip = minSkip;
    entry.statistic = statisticName(TrialStatistic::Count);
    entry.value = static_cast<double>(statistics.observed);
    entry.p = statistics.p;
    return entry;
}

LedgerEntry matrixEntry(const RunSnapshot& run, size_t matrixIndex, const MatrixProximity& proximity)
{
    LedgerEntry entry = runEntry(run, TrialKind::Matriz);
    entry.terms = allTerms(run);
    entry.minSkip = kScoreMinSkip;
    entry.statistic = statisticName(TrialStatistic::Score);
    entry.value = proximity.score;
    entry.p = proximity.p;
    entry.hits = run.hits;
    entry.pCharged = chargedPValue(proximity.p, std::max<long long>(1, run.hits));
    entry.matrix = matrixNumber(run, matrixIndex);
    return entry;
}

} // namespace zelvor
