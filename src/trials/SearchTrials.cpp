#include "SearchTrials.h"

#include "stats/RunStatistics.h"

namespace zelvor {

std::optional<LedgerEntry> primaryTermTrial(const SearchModel& model, SearchProgress* progress)
{
    const std::optional<TermStatistics> statistics = primaryTermStatistics(model, kSearchTrialMinSkip, progress);
    if (!statistics)
        return std::nullopt;
    return termLedgerEntry(model, kSearchTrialMinSkip, *statistics);
}

LedgerEntry matrixTrial(const SearchModel& model, int matrixIndex, const MatrixProximity& proximity)
{
    LedgerEntry entry = matrixLedgerEntry(model, proximity);
    entry.matrix = model.matrices().at(static_cast<size_t>(matrixIndex)) + 1;
    return entry;
}

std::optional<LedgerEntry> bestMatrixTrial(const SearchModel& model, int threads)
{
    const ProximityScorer scorer = runProximityScorer(model);
    if (scorer.status() != ProximityStatus::Scored)
        return std::nullopt;
    const std::vector<ProximityResult> scores = scorer.scoreAll(currentMatrixTexts(model), threads);
    std::optional<size_t> best;
    for (size_t i = 0; i < scores.size(); ++i) {
        if (scores[i].status == ProximityStatus::Scored &&
            (!best || scores[i].proximity.score > scores[*best].proximity.score))
            best = i;
    }
    if (!best)
        return std::nullopt;
    return matrixTrial(model, static_cast<int>(*best), scores[*best].proximity);
}

} // namespace zelvor
