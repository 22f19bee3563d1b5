#pragma once

// The best-scoring matrix of a run's list: the matrix a secondary search's trial judges, and the one a best-of-H
// control run ranks when no other is chosen.

#include "stats/MatrixProximity.h"
#include "trials/RunSnapshot.h"

#include <cstddef>
#include <optional>
#include <span>

namespace zelvor {

struct ScoredMatrix
{
    size_t index = 0; // 0-based, in the current list
    MatrixProximity proximity;
};

// The index of the highest score among those that scored, the first of equals. Nothing when none scored.
std::optional<size_t> bestScored(std::span<const ProximityResult> scores);

// The best-scoring matrix of the run's current list, scored on `threads` threads (0: one per hardware thread).
// Nothing when the run has no secondary term, no matrix, or no matrix that scores.
std::optional<ScoredMatrix> bestMatrix(const RunSnapshot& run, int threads = 0);

} // namespace zelvor
