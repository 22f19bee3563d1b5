// Adjusted p-values over a family of tests, and the warning for too few control runs.

#include "stats/FamilyAdjustment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zelvor {
namespace {

using Adjustment = std::function<std::vector<double>(std::span<const double>)>;

struct AdjustmentCase
{
    const char* name;
    Adjustment adjust;
    std::vector<double> p;
    std::vector<double> adjusted; // in the entries' order
};

std::ostream& operator<<(std::ostream& out, const AdjustmentCase& c)
{
    return out << c.name;
}

// By-hand values; the first three are the worked examples over p = (0.01, 0.04, 0.03, 0.005).
const std::vector<double> kFour = {0.01, 0.04, 0.03, 0.005};
const AdjustmentCase kCases[] = {
    {"HolmWorked", holm, kFour, {0.03, 0.06, 0.06, 0.02}},
    {"BonferroniWorked", bonferroni, kFour, {0.04, 0.16, 0.12, 0.02}},
    {"BenjaminiHochbergWorked", benjaminiHochberg, kFour, {0.02, 0.04, 0.04, 0.02}},
    // BH times 1 + 1/2 + 1/3 + 1/4 = 25/12.
    {"BenjaminiYekutieliWorked",
     benjaminiYekutieli,
     kFour,
     {0.02 * 25 / 12, 0.04 * 25 / 12, 0.04 * 25 / 12, 0.02 * 25 / 12}},
    // Capped at 1.
    {"BonferroniCaps", bonferroni, {0.5, 0.2}, {1.0, 0.4}},
    {"HolmCaps", holm, {0.6, 0.3, 0.9}, {1.0, 0.9, 1.0}},
    {"BenjaminiYekutieliCaps", benjaminiYekutieli, {0.9, 0.8}, {1.0, 1.0}},
    // Holm takes the running maximum: 2·0.011 = 0.022 is lifted to 3·0.01 = 0.03.
    {"HolmRunningMaximum", holm, {0.011, 0.01, 0.5}, {0.03, 0.03, 0.5}},
    // BH takes the running minimum from the top: 3·0.02/2 = 0.03 is lowered to 3·0.021/3 = 0.021.
    {"BenjaminiHochbergRunningMinimum", benjaminiHochberg, {0.021, 0.02, 0.001}, {0.021, 0.021, 0.003}},
    // Ties in either order give equal values.
    {"HolmTies", holm, {0.01, 0.01, 0.5}, {0.03, 0.03, 0.5}},
    {"BenjaminiHochbergTies", benjaminiHochberg, {0.01, 0.01, 0.5}, {0.015, 0.015, 0.5}},
    {"OneTestIsUnadjusted", holm, {0.2}, {0.2}},
    {"EmptyFamily", benjaminiHochberg, {}, {}},
};

class FamilyAdjustmentTest : public testing::TestWithParam<AdjustmentCase>
{};

TEST_P(FamilyAdjustmentTest, AdjustsInTheEntriesOrder)
{
    const AdjustmentCase& c = GetParam();
    const std::vector<double> adjusted = c.adjust(c.p);
    ASSERT_EQ(adjusted.size(), c.adjusted.size());
    for (size_t i = 0; i < adjusted.size(); ++i)
        EXPECT_NEAR(adjusted[i], c.adjusted[i], 1e-15) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, FamilyAdjustmentTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WarningCase
{
    long long runs;
    long long family;
    bool warn;
};

std::ostream& operator<<(std::ostream& out, const WarningCase& c)
{
    return out << "R " << c.runs << ", m " << c.family;
}

// R + 1 < m / 0.05 = 20·m.
const WarningCase kWarnings[] = {
    {999, 50, false}, {998, 50, true},      {19, 1, false},      {18, 1, true},
    {0, 0, false},    {99999, 5000, false}, {99998, 5000, true},
};

class ControlRunWarning : public testing::TestWithParam<WarningCase>
{};

TEST_P(ControlRunWarning, WarnsWhenNoMonteCarloPCanSurviveTheFamily)
{
    EXPECT_EQ(tooFewControlRuns(GetParam().runs, GetParam().family), GetParam().warn);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlRunWarning, testing::ValuesIn(kWarnings));

} // namespace
} // namespace zelvor
