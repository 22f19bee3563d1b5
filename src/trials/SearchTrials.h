#pragma once

// The trials a run of searches makes, as ledger entries: what the program records after each search and each
// time it shows a matrix's score.

#include "engine/SearchModel.h"
#include "stats/Ledger.h"
#include "stats/MatrixProximity.h"

#include <optional>

namespace zelvor {

// The skip a search's own trial starts its count at: skip 1 is the open text, whose words are not chance.
inline constexpr int kSearchTrialMinSkip = 2;

// The primary term's count from kSearchTrialMinSkip against chance. Nothing when the count was cancelled through
// `progress` (which may be null). Precondition: a primary search was run.
std::optional<LedgerEntry> primaryTermTrial(const SearchModel& model, SearchProgress* progress);

// A matrix of the current list (0-based `matrixIndex`) with its proximity: matrixLedgerEntry with the matrix's
// primary hit number.
LedgerEntry matrixTrial(const SearchModel& model, int matrixIndex, const MatrixProximity& proximity);

// The best-scoring matrix of the current list (the first of equals), charged for the H hits it was picked from.
// Nothing when there is no secondary term, no matrix or nothing that scores.
std::optional<LedgerEntry> bestMatrixTrial(const SearchModel& model, int threads = 0);

} // namespace zelvor
