/*
 * Builds the ledger entry of each trial kind from a run snapshot or an experiment's figures, and
 * names the statistics entries carry. runEntry fills the fields shared by a run's entries, and
 * termEntry and matrixEntry add their own. experimentEntry does the same for the pair and list
 * experiment entries. entryStatistic maps an entry's statistic string back to the enum by
 * comparing it with statisticName for each of the three known statistics.
 */
#include "TrialEntries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace zelvor {

namespace {

constexpr std::array<TrialStatistic, 3> kStatistics = {TrialStatistic::Count, TrialStatistic::Score,
                                                       TrialStatistic::BestScore};

// The least of four values that are defined; NaN when none is.
double least(const ExperimentFour& values)
{
    double found = std::numeric_limits<double>::quiet_NaN();
    for (double value : values) {
        // A NaN `found` fails `<=`, so the first defined value is always taken, after which only
        // smaller ones replace it: {NaN, 0.3, 0.1, NaN} gives 0.3, then 0.1.
        if (!std::isnan(value) && !(found <= value))
            found = value;
    }
    return found;
}

LedgerEntry experimentEntry(const ExperimentTrial& trial)
{
    LedgerEntry entry;
    entry.strandSha256 = trial.strandDigest;
    entry.kind = TrialKind::Experimento;
    entry.direction = Direction::Completa; // ELSs are taken both ways
    // Experiment entries use d_min 2, matching kCountMinSkip.
    entry.minSkip = 2;
    entry.maxDistance = trial.maxDistance;
    entry.transformation = TermType::Normal;
    entry.dFormula = trial.dFormula;
    return entry;
}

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
    // Reached only by a value outside the three enumerators.
    return "";
}

std::optional<TrialStatistic> entryStatistic(const LedgerEntry& entry)
{
    const auto found = std::find_if(kStatistics.begin(), kStatistics.end(), [&entry](TrialStatistic statistic) {
        // "c" and "P_min" are not among the three, so experiment entries map to nothing.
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
    // Replaces the single primary form that runEntry put in with the primary form and every
    // secondary term.
    entry.terms = allTerms(run);
    entry.minSkip = kScoreMinSkip;
    entry.statistic = statisticName(TrialStatistic::Score);
    entry.value = proximity.score;
    entry.p = proximity.p;
    entry.hits = run.hits;
    // H is raised to at least 1, so a run with no recorded hits is still charged as one choice.
    entry.pCharged = chargedPValue(proximity.p, std::max<long long>(1, run.hits));
    entry.matrix = matrixNumber(run, matrixIndex);
    return entry;
}

LedgerEntry pairExperimentEntry(const ExperimentTrial& trial, std::string word1, std::string word2, double c)
{
    LedgerEntry entry = experimentEntry(trial);
    entry.terms = {std::move(word1), std::move(word2)};
    entry.statistic = "c";
    entry.value = c;
    // c is recorded as both value and p.
    entry.p = c;
    return entry;
}

LedgerEntry listExperimentEntry(const ExperimentTrial& trial, const std::string& listSha256,
                                const ExperimentFour& statistics, const std::optional<PermutationTrial>& permutations)
{
    LedgerEntry entry = experimentEntry(trial);
    entry.listSha256 = listSha256;
    entry.statistic = "P_min";
    entry.value = least(statistics);
    // The least of four is charged for having had four to choose from.
    const double judged = permutations ? least(permutations->relativeRanks) : entry.value;
    // NaN passes through unchanged. Otherwise the least is multiplied by four and capped: 0.2
    // gives 0.8, and 0.3 gives 1.
    entry.p = std::isnan(judged) ? judged : std::min(1.0, 4 * judged);
    if (permutations) {
        // R and the seed are written only when permutations ran, so an entry without them was
        // judged on the raw P values.
        entry.permutations = permutations->runs;
        entry.seed = permutations->seed;
    }
    return entry;
}

} // namespace zelvor
