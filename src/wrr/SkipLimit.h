#pragma once

// The skip limit D(w) of a word: the smallest maximum skip at which the word is expected to occur ten times as an
// ELS in a text with the strand's letter frequencies.

#include "wrr/LetterIndex.h"

#include <string_view>

namespace zelvor::wrr {

// How the number of (start, skip) windows with 2 <= |d| <= D is written.
enum class SkipLimitFormula
{
    // N(D) = (D - 1)(2L - (k - 1)(D + 2)): the exact count, as the published experiment describes it (the default).
    Printed,
    // N(D) = (D - 1)(2L - (k - 1)D): what the original program computed, reproduced for comparison.
    Original,
};

// N(D) for a word of k letters in a strand of L letters, as a double (exact below 2^53). Preconditions: k >= 2,
// D >= 1. Not a count once (k - 1)·D exceeds L - 1.
double windowCount(long long strandLength, int wordLength, long long maxSkip, SkipLimitFormula formula);

// E(D) = N(D) · prod over the word's letters of (count of the letter) / L. Preconditions: the word is not empty,
// L >= 1, D >= 1.
double expectedEls(const LetterIndex& strand, std::string_view word, long long maxSkip, SkipLimitFormula formula);

// D(w): the smallest D >= 2 with E(D) >= 10; when none up to the largest skip at which the word fits,
// floor((L - 1) / (k - 1)), that largest skip (every skip counts). It is below 2 only when no skip of 2 or more
// fits at all. Precondition: the word has at least 2 letters.
int skipLimit(const LetterIndex& strand, std::string_view word, SkipLimitFormula formula);

} // namespace zelvor::wrr
