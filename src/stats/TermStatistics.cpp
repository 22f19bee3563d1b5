#include "TermStatistics.h"

#include "engine/PrimaryPlan.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <limits>

namespace zelvor {

namespace {

// Domain and evaluation errors (which the preconditions exclude) give NaN instead of an exception: the statistics
// never throw across their API.
using NoThrow =
    boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::pole_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>>;

} // namespace

bool isPalindrome(std::string_view term)
{
    return std::equal(term.begin(), term.begin() + static_cast<std::ptrdiff_t>(term.size() / 2), term.rbegin());
}

ByteCounts countBytes(std::string_view strand)
{
    return countLetters(strand);
}

long long largestSkip(long long n, int termLength, long long maxDistance)
{
    assert(termLength >= 2 && n >= 0);
    if (n <= 1)
        return 0;
    return std::max(0LL, std::min(maxDistance - 1, (n - 1) / (termLength - 1)));
}

long long slotCount(long long n, int termLength, long long minSkip, long long maxDistance)
{
    assert(termLength >= 2 && minSkip >= 1 && n >= 0 && n <= INT_MAX);
    const long long largest = largestSkip(n, termLength, maxDistance);
    const long long skips = largest - minSkip + 1; // K
    if (skips <= 0)
        return 0;
    // sum of d over d_min..D* = K·(d_min + D*) / 2. K and d_min + D* add up to the odd 2·D* + 1, so exactly one of
    // them is even: halving it first keeps every product below 2^62 for any N up to INT_MAX.
    const long long ends = minSkip + largest;
    const long long skipSum = skips % 2 == 0 ? (skips / 2) * ends : skips * (ends / 2);
    return skips * n - static_cast<long long>(termLength - 1) * skipSum;
}

double slotProbability(const ByteCounts& counts, long long n, std::string_view term)
{
    assert(!term.empty());
    std::array<long long, 256> used{};
    long double probability = 1.0L;
    for (size_t i = 0; i < term.size(); ++i) {
        const auto byte = static_cast<unsigned char>(term[i]);
        // Each letter of the term takes one more copy of its byte from what the earlier letters left.
        const long long left = counts[byte] - used[byte]++;
        if (left <= 0)
            return 0.0;
        probability *= static_cast<long double>(left) / static_cast<long double>(n - static_cast<long long>(i));
    }
    return static_cast<double>(probability);
}

int directionFactor(std::string_view term, Direction direction)
{
    return direction == Direction::Completa && !isPalindrome(term) ? 2 : 1;
}

double poissonTail(long long observed, double expected)
{
    assert(observed >= 0 && expected >= 0);
    if (observed == 0)
        return 1.0;
    return boost::math::gamma_p(static_cast<double>(observed), expected, NoThrow());
}

TermStatistics termStatistics(long long observed, const ByteCounts& counts, long long n, std::string_view term,
                              int minSkip, int maxDistance, Direction direction)
{
    TermStatistics statistics;
    statistics.observed = observed;
    statistics.positions = slotCount(n, static_cast<int>(term.size()), minSkip, maxDistance);
    statistics.probability = slotProbability(counts, n, term);
    statistics.expected =
        directionFactor(term, direction) * static_cast<double>(statistics.positions) * statistics.probability;
    statistics.ratio = statistics.expected > 0 ? static_cast<double>(observed) / statistics.expected
                                               : std::numeric_limits<double>::quiet_NaN();
    statistics.p = poissonTail(observed, statistics.expected);
    return statistics;
}

} // namespace zelvor
