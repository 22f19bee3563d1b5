/*
 * Turns a finished search into ledger entries: a term count trial for a primary search, then a
 * best-matrix trial when one scores.
 */
#include "SearchTrials.h"

#include "trials/BestMatrix.h"

namespace zelvor {

std::vector<LedgerEntry> searchTrials(TrialCache& cache, const RunSnapshot& run, bool primary, int minSkip,
                                      SearchProgress* progress)
{
    std::vector<LedgerEntry> trials;
    // The count is made or taken from the cache only after a primary search.
    if (primary) {
        if (const std::optional<TermStatistics> term = cache.termStatistics(run, minSkip, progress))
            trials.push_back(termEntry(run, minSkip, *term));
    }
    // Tried after every search. bestMatrixTrial itself yields nothing when there is no secondary
    // term or matrix.
    if (std::optional<LedgerEntry> matrix = bestMatrixTrial(run))
        trials.push_back(std::move(*matrix));
    return trials;
}

std::optional<LedgerEntry> bestMatrixTrial(const RunSnapshot& run, int threads)
{
    const std::optional<ScoredMatrix> best = bestMatrix(run, threads);
    if (!best)
        return std::nullopt;
    // best->index is the matrix's position in the current list, not its hit number.
    return matrixEntry(run, best->index, best->proximity);
}

} // namespace zelvor
