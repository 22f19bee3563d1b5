#pragma once

#include "engine/Hits.h"
#include "engine/SearchProgress.h"
#include "engine/SearchSettings.h"

#include <string_view>
#include <vector>

namespace zelvor {

struct PrimaryQuery
{
    std::string_view strand; // position p is strand[p - 1]
    std::string_view term;   // the search form, at least 3 characters
    int maxDistance = 10000; // skips run from 1 to maxDistance - 1
    Direction direction = Direction::Completa;
};

struct PrimaryResult
{
    std::vector<Hit> hits; // in the order found: forward pass, then reverse; each by start, then by skip
    bool capped = false;   // stopped at the 5000th hit
    bool cancelled = false;
};

// The straightforward search loop: start positions in order, the first letter filtering them, the second letter
// fixing the skip, the remaining letters compared last. The forward pass tries positions 1..N-1 ("Completa") or
// 1..N ("Directa"); the reverse pass searches the reversed term at 1..N. It stops at 5000 hits, or after the
// start position during which `progress->cancel` was seen. `progress` may be null.
PrimaryResult primarySearchReference(const PrimaryQuery& query, SearchProgress* progress);

// The search the program runs: the same hits in the same order, with the same cap and cancel behaviour
// (a cancelled search keeps the hits of a prefix of start positions).
PrimaryResult primarySearch(const PrimaryQuery& query, SearchProgress* progress);

} // namespace zelvor
