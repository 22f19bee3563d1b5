// P1 and P2 on small hand-made lists of c values, worked by hand, and on a long list against the sums written out.

#include "wrr/PairStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zelvor::wrr {
namespace {

// (v, m) of each pair.
DistanceTally tallyOf(const std::vector<std::pair<int, int>>& distances)
{
    DistanceTally tally;
    for (const auto& [v, m] : distances)
        tally.add(v, m);
    return tally;
}

// F_N(x) = x · sum_{i<N} (-ln x)^i / i!, written out in long double.
double productTailBySeries(int pairs, long double logProduct)
{
    const long double lambda = -logProduct;
    long double sum = 0;
    for (int i = 0; i < pairs; ++i)
        sum += std::exp(logProduct + i * std::log(lambda) - std::lgamma(i + 1.0L));
    return static_cast<double>(sum);
}

// sum_{j>=s} C(N, j) 0.2^j 0.8^(N-j), written out in long double.
double binomialTailBySum(int pairs, int close)
{
    long double sum = 0;
    for (int j = close; j <= pairs; ++j)
        sum += std::exp(std::lgamma(pairs + 1.0L) - std::lgamma(j + 1.0L) - std::lgamma(pairs - j + 1.0L) +
                        j * std::log(0.2L) + (pairs - j) * std::log(0.8L));
    return static_cast<double>(sum);
}

TEST(PairStatistics, FourPairsByHand)
{
    // c = 0.1, 0.3, 0.2, 0.5: two at most 0.2; product 0.003.
    const DistanceTally tally = tallyOf({{1, 10}, {3, 10}, {2, 10}, {5, 10}});
    EXPECT_EQ(tally.pairs, 4);
    EXPECT_EQ(tally.close, 2);
    EXPECT_NEAR(tally.logSum, std::log(0.003), 1e-14);
    EXPECT_NEAR(binomialTail(tally), 1 - 0.4096 - 0.4096, 1e-15); // 1 - 0.8^4 - 4 · 0.2 · 0.8^3 = 0.1808
    const double lambda = -std::log(0.003);
    EXPECT_NEAR(productTail(tally), 0.003 * (1 + lambda + lambda * lambda / 2 + lambda * lambda * lambda / 6), 1e-15);
}

TEST(PairStatistics, EdgesOfTheTails)
{
    EXPECT_EQ(binomialTail(tallyOf({{5, 10}, {9, 10}})), 1.0);                       // none close
    EXPECT_NEAR(binomialTail(tallyOf({{1, 10}, {2, 10}, {25, 125}})), 0.008, 1e-16); // all close: 0.2^3
    EXPECT_EQ(tallyOf({{25, 125}, {26, 125}}).close, 1);                             // exactly 0.2 is close
    EXPECT_EQ(productTail(tallyOf({{10, 10}, {125, 125}})), 1.0);                    // every c = 1
    EXPECT_NEAR(productTail(tallyOf({{1, 125}})), 1.0 / 125, 1e-17);                 // F_1(x) = x
    EXPECT_TRUE(std::isnan(binomialTail(DistanceTally{})));
    EXPECT_TRUE(std::isnan(productTail(DistanceTally{})));
}

TEST(PairStatistics, LongListAgainstTheSumsWrittenOut)
{
    std::vector<std::pair<int, int>> distances;
    for (int pair = 0; pair < 163; ++pair)
        distances.emplace_back(1 + pair * 37 % 123, 125 - pair % 3);
    const DistanceTally tally = tallyOf(distances);
    EXPECT_NEAR(binomialTail(tally), binomialTailBySum(tally.pairs, tally.close), 1e-12);
    EXPECT_NEAR(productTail(tally) / productTailBySeries(tally.pairs, tally.logSum), 1.0, 1e-10);
}

TEST(PairStatistics, FourStatisticsTakeTheSubsetForP3AndP4)
{
    const DistanceTally all = tallyOf({{1, 10}, {3, 10}, {2, 10}, {5, 10}});
    const DistanceTally subset = tallyOf({{1, 10}});
    const FourStatistics p = fourStatistics(all, subset);
    EXPECT_EQ(p[0], binomialTail(all));
    EXPECT_EQ(p[1], productTail(all));
    EXPECT_NEAR(p[2], 0.2, 1e-15);
    EXPECT_NEAR(p[3], 0.1, 1e-15);
}

} // namespace
} // namespace zelvor::wrr
