/*
 * Finds the best-scoring matrix of a run. bestMatrix scores every matrix of the run's list with
 * the run's proximity scorer on the given threads, and bestScored picks the highest score among
 * those that scored.
 */
#include "BestMatrix.h"

#include <vector>

namespace zelvor {

std::optional<size_t> bestScored(std::span<const ProximityResult> scores)
{
    std::optional<size_t> best;
    for (size_t i = 0; i < scores.size(); ++i) {
        // The strict > keeps the first of equal scores: with Scored 2, NotScored, Scored 3 and
        // Scored 3, best ends at index 2.
        if (scores[i].status == ProximityStatus::Scored &&
            (!best || scores[i].proximity.score > scores[*best].proximity.score))
            best = i;
    }
    return best;
}

std::optional<ScoredMatrix> bestMatrix(const RunSnapshot& run, int threads)
{
    const ProximityScorer scorer = proximityScorer(run);
    // A scorer that does not score, or an empty list, ends here before any scoring work.
    if (scorer.status() != ProximityStatus::Scored || run.matrixHits.empty())
        return std::nullopt;
    const std::vector<ProximityResult> scores = scorer.scoreAll(matrixTexts(run), threads);
    const std::optional<size_t> best = bestScored(scores);
    if (!best)
        return std::nullopt;
    return ScoredMatrix{*best, scores[*best].proximity};
}

} // namespace zelvor
