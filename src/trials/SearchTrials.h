#pragma once

// The trials a run of searches makes, as ledger entries: what both front ends record after each search.

#include "engine/SearchProgress.h"
#include "stats/Ledger.h"
#include "trials/RunSnapshot.h"
#include "trials/TrialCache.h"
#include "trials/TrialEntries.h"

#include <optional>
#include <vector>

namespace zelvor {

// The d_min of the count the windowed program records for each primary search; zelvor-cli's --salto-min starts at the
// same.
inline constexpr int kSearchTrialMinSkip = kCountMinSkip;

// The trials of a search just closed, in the order to record them. A primary search's term count from `minSkip`
// (from `cache`, which keeps it for whoever shows the same count; none when it was cancelled through `progress`,
// which may be null). Then the best-scoring matrix of the list left (bestMatrixTrial): after a secondary search, or a
// replayed file whose searches end with secondary ones; none after a primary search alone.
// Precondition: a primary search was run.
std::vector<LedgerEntry> searchTrials(TrialCache& cache, const RunSnapshot& run, bool primary, int minSkip,
                                      SearchProgress* progress);

// The best-scoring matrix of the current list (the first of equals) as a matrix trial, charged for the H hits it was
// picked from. Nothing when there is no secondary term, no matrix or nothing that scores.
std::optional<LedgerEntry> bestMatrixTrial(const RunSnapshot& run, int threads = 0);

} // namespace zelvor
