/*
 * Finds a word's skip limit by raising D from 2 until the expected ELS count reaches 10. The
 * expected count is the window count times the product of the word's letter frequencies in the
 * strand.
 */
#include "SkipLimit.h"

#include <cassert>

namespace zelvor::wrr {

namespace {

constexpr double kExpectedAtLimit = 10.0;

} // namespace

double windowCount(long long strandLength, int wordLength, long long maxSkip, SkipLimitFormula formula)
{
    assert(wordLength >= 2 && maxSkip >= 1);
    // With L = 100, k = 5, D = 3, Printed gives 2 · (200 - 4 · 5) = 360 windows and Original gives
    // 2 · (200 - 12) = 376.
    const long long spread = formula == SkipLimitFormula::Printed ? maxSkip + 2 : maxSkip;
    return static_cast<double>(maxSkip - 1) * static_cast<double>(2 * strandLength - (wordLength - 1) * spread);
}

double expectedEls(const LetterIndex& strand, std::string_view word, long long maxSkip, SkipLimitFormula formula)
{
    assert(!word.empty() && strand.length() >= 1);
    double probability = 1.0;
    for (char letter : word)
        probability *= static_cast<double>(strand.count(letter)) / strand.length();
    return windowCount(strand.length(), static_cast<int>(word.size()), maxSkip, formula) * probability;
}

int skipLimit(const LetterIndex& strand, std::string_view word, SkipLimitFormula formula)
{
    assert(word.size() >= 2);
    // L = 101, k = 5 gives 25. An empty strand gives 0, so the loop does not run.
    const int largest = strand.length() >= 1 ? (strand.length() - 1) / static_cast<int>(word.size() - 1) : 0;
    for (int maxSkip = 2; maxSkip <= largest; ++maxSkip) {
        if (expectedEls(strand, word, maxSkip, formula) >= kExpectedAtLimit)
            return maxSkip;
    }
    // Also reached directly when largest is below 2.
    return largest;
}

} // namespace zelvor::wrr
