#pragma once

// The corrected distances of many pairs of words on one strand: each word's skip limit and families are found once,
// then each pair's c, the pieces spread over several threads. The result does not depend on the threads.

#include "wrr/CorrectedDistance.h"
#include "wrr/LetterIndex.h"
#include "wrr/SkipLimit.h"
#include "wrr/WrrProgress.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelvor::wrr {

// Two words of a table by their indices.
using WordPair = std::pair<int, int>;

// c for each pair of `pairs` (indices into `words`, strand letters of at least 5), in the same order. `progress`
// (may be null) goes through WrrStage::Families (one unit per word) and WrrStage::Distances (one per pair). Nothing
// when cancelled. `threads`: 0 for one per hardware thread.
std::optional<std::vector<WordPairResult>> distanceTable(const LetterIndex& strand,
                                                         const std::vector<std::string>& words,
                                                         const std::vector<WordPair>& pairs, SkipLimitFormula formula,
                                                         int threads, WrrProgress* progress);

} // namespace zelvor::wrr
