// The histogram of control or permutation values: whole bins for counts, equal bins for anything else, the real
// value always in range, values that are not finite left out.

#include "stats/ValueHistogram.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zelvor {
namespace {

TEST(ValueHistogram, WholeNumbersGetABinEachAndTheRealValueIsInRange)
{
    const std::vector<double> counts = {3, 5, 5, 4};
    const ValueHistogram histogram = valueHistogram(counts, 9);
    EXPECT_EQ(histogram.lower, 2.5);
    EXPECT_EQ(histogram.width, 1);
    EXPECT_EQ(histogram.counts, (std::vector<int>{1, 1, 2, 0, 0, 0, 0}));
    EXPECT_GT(histogram.upper(), 9);
}

// A wide range of counts gets bins of several whole numbers, none of them split between two bins.
TEST(ValueHistogram, AWideRangeOfCountsGetsWholeBins)
{
    std::vector<double> counts;
    for (int count = 1000; count < 1100; ++count)
        counts.push_back(count);
    const ValueHistogram histogram = valueHistogram(counts, 1000, 40);
    EXPECT_EQ(histogram.width, 3);
    EXPECT_EQ(histogram.lower, 999.5);
    ASSERT_EQ(histogram.counts.size(), 34u);
    EXPECT_EQ(histogram.counts.front(), 3);
    EXPECT_EQ(histogram.counts.back(), 1); // 1099 alone
}

TEST(ValueHistogram, ScoresShareEqualBinsAndValuesThatAreNotFiniteAreLeftOut)
{
    const std::vector<double> scores = {0.5, 1.25, 2.0, std::numeric_limits<double>::infinity()};
    const ValueHistogram histogram = valueHistogram(scores, 1.0, 3);
    EXPECT_EQ(histogram.lower, 0.5);
    EXPECT_EQ(histogram.width, 0.5);
    EXPECT_EQ(histogram.counts, (std::vector<int>{1, 1, 1})); // the top edge belongs to the last bin
    EXPECT_EQ(histogram.left, 1);
    EXPECT_EQ(valueHistogram({}, 2.5).counts, (std::vector<int>{0}));
}

} // namespace
} // namespace zelvor
