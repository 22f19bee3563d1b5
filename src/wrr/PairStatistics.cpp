/*
 * Accumulates, per set of pairs, the count of corrected distances c = v / m, how many of them are
 * at most 0.2, and the sum of their logarithms, then turns a tally into two tail probabilities
 * through Boost.Math. DistanceTally::add feeds in one c at a time, and += merges tallies.
 * binomialTail and productTail read only those three fields, and fourStatistics applies both to an
 * all-pairs tally and to a subset tally. Both tails are NaN for an empty tally.
 */
#include "PairStatistics.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace zelvor::wrr {

namespace {

// Errors become NaN or a saturated value instead of exceptions; the arguments here never raise them.
using NoThrow =
    boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::pole_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>>;

constexpr double kClose = 0.2;
constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

} // namespace

void DistanceTally::add(int v, int m)
{
    assert(v >= 1 && v <= m);
    ++pairs;
    // c <= 0.2 exactly, without rounding v / m.
    if (5 * v <= m)
        ++close;
    // Each c lies in (0, 1], so each term is at most 0; c = 0.3 adds about -1.204.
    logSum += std::log(static_cast<double>(v) / m);
}

DistanceTally& DistanceTally::operator+=(const DistanceTally& other)
{
    pairs += other.pairs;
    close += other.close;
    logSum += other.logSum;
    return *this;
}

double binomialTail(int pairs, int close)
{
    assert(close >= 0 && close <= pairs);
    if (pairs == 0)
        return kUndefined;
    // P(X >= 0) is 1 for any N, so ibeta is only reached with s >= 1.
    if (close == 0)
        return 1.0;
    // P(X >= s) for X ~ Binomial(N, p) is the regularised incomplete beta function I_p(s, N - s + 1).
    return boost::math::ibeta(static_cast<double>(close), static_cast<double>(pairs - close + 1), kClose, NoThrow());
}

double productTail(int pairs, double logProduct)
{
    assert(logProduct <= 0);
    if (pairs == 0)
        return kUndefined;
    // Q(N, 0) is 1, so a product of 1 gives P2 = 1; the clamp keeps the argument at least 0. For N
    // = 1 and logProduct = ln 0.3, Q(1, 1.204) = e^-1.204 = 0.3, the one c itself.
    return boost::math::gamma_q(static_cast<double>(pairs), std::max(0.0, -logProduct), NoThrow());
}

double binomialTail(const DistanceTally& tally)
{
    return binomialTail(tally.pairs, tally.close);
}

double productTail(const DistanceTally& tally)
{
    return productTail(tally.pairs, tally.logSum);
}

FourStatistics fourStatistics(const DistanceTally& all, const DistanceTally& subset)
{
    return {binomialTail(all), productTail(all), binomialTail(subset), productTail(subset)};
}

} // namespace zelvor::wrr
