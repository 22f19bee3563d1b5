#pragma once

// The observed count X of a term: every slot (p, d) of the strand, minSkip <= d < maxDistance, whose letters
// p, p + d, ..., p + (L-1)·d spell the term ("Directa"), the term reversed ("Inversa"), or either ("Completa", a
// palindrome counted once per slot). Never capped: the 5000-hit limit belongs to the hit list, not to the count.

#include "engine/SearchProgress.h"
#include "engine/SearchSettings.h"
#include "engine/SearchTuning.h"

#include <string_view>

namespace zelvor {

struct CountQuery
{
    std::string_view strand; // all N bytes as loaded; position p is strand[p - 1]
    std::string_view term;   // the search form
    int minSkip = 2;         // d_min: skip 1 is the open text
    int maxDistance = 10000; // D: skips run up to D - 1
    Direction direction = Direction::Completa;
};

enum class CountStatus
{
    Counted,
    Cancelled,    // `count` holds the occurrences of the blocks counted before the cancel: not a statistic
    TermTooShort, // fewer than 2 letters: a slot needs a skip
};

struct CountResult
{
    CountStatus status = CountStatus::Counted;
    long long count = 0;
};

// Counts the occurrences with the fast primary scan (rarest-letter anchor, bit planes, blocks on `threads`
// threads; 0 means one per hardware thread, at most 8). Safe to call from several threads at once. `progress` may
// be null; its maximum is the number of start positions over the passes counted, its hits the count so far
// (clamped to the int range), and setting its cancel flag ends the count at the next block.
// Precondition: minSkip >= 1.
CountResult countOccurrences(const CountQuery& query, SearchProgress* progress, int threads = 0);

// The same with every knob of the fast scan (kernel, blocks, anchor), for the differential tests and benchmarks.
CountResult countOccurrencesTuned(const CountQuery& query, SearchProgress* progress, const PrimaryTuning& tuning);

// The straightforward count: every skip, every start position, every letter compared. The reference the fast count
// is proven against, and the count of terms longer than the fast scan takes. No progress, no cancel.
CountResult countOccurrencesReference(const CountQuery& query);

} // namespace zelvor
