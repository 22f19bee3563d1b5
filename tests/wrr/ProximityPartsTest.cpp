// The parts of the corrected distance worked by hand: cylinder distances, row lengths, the places of a perturbed
// ELS's letters, domains of minimality, and how v, m and c come from the 125 Ω values.

#include "wrr/CorrectedDistance.h"
#include "wrr/Els.h"
#include "wrr/Perturbation.h"
#include "wrr/RowDistance.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zelvor::wrr {
namespace {

// --- Cylinder distance and row lengths ----------------------------------------------------------------------------

struct RowDistanceCase
{
    long long delta;
    long long rowLength;
    long long expected;
};

class RowDistance : public ::testing::TestWithParam<RowDistanceCase>
{};

TEST_P(RowDistance, IsTheShorterWayRound)
{
    EXPECT_EQ(squaredRowDistance(GetParam().delta, GetParam().rowLength), GetParam().expected);
}

const RowDistanceCase kRowDistances[] = {
    {0, 5, 0},
    {3, 10, 9},            // same row
    {7, 5, 5},             // one row down, two across: 1 + 4 (not 4 + 9)
    {9, 5, 5},             // one row, four across (17) or two rows, one back: 4 + 1
    {10, 5, 4},            // exactly two rows
    {8, 10, 5},            // eight across (64) or one row, two back: 1 + 4
    {7752, 7752, 1},       // the row below
    {39032, 2, 380874256}, // 19516 rows of two: 19516² (not 19517² + 4)
};
INSTANTIATE_TEST_SUITE_P(HandWorked, RowDistance, ::testing::ValuesIn(kRowDistances));

TEST(RowLengths, AreNearestIntegersHalvesUp)
{
    EXPECT_EQ(rowLengths(5), (std::array<int, 10>{5, 3, 2, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(rowLengths(24), (std::array<int, 10>{24, 12, 8, 6, 5, 4, 3, 3, 3, 2}));
    EXPECT_EQ(rowLengths(-7), (std::array<int, 10>{7, 4, 2, 2, 1, 1, 1, 1, 1, 1}));
}

// --- Perturbations ------------------------------------------------------------------------------------------------

TEST(Perturbations, NumberAndOffsets)
{
    EXPECT_EQ(kUnperturbed, 62);
    for (int index = 0; index < kPerturbationCount; ++index)
        EXPECT_EQ(perturbationIndex(perturbationAt(index)), index);
    const Perturbation p{-2, 1, 2};
    const std::array<int, 6> sixLetters{0, 0, 0, -2, -1, 1}; // cumulative on the last three letters
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(letterOffset(p, j, 6), sixLetters[static_cast<size_t>(j)]);
}

// --- Domains of minimality ----------------------------------------------------------------------------------------

struct DomainCase
{
    const char* name;
    std::vector<std::pair<int, int>> family; // (n, d) of five-letter ELSs; the first is looked at
    bool minimal;
    int low;
    int high;
};

std::ostream& operator<<(std::ostream& out, const DomainCase& c)
{
    return out << c.name;
}

class Domains : public ::testing::TestWithParam<DomainCase>
{};

TEST_P(Domains, AreBoundedBySmallerSkipsOnly)
{
    std::vector<Els> family;
    for (const auto& [start, skip] : GetParam().family)
        family.push_back(makeEls(start, skip, 5));
    assignDomains(family, 100);
    const Els& e = family.front();
    EXPECT_EQ(e.minimal, GetParam().minimal);
    if (e.minimal) {
        EXPECT_EQ(std::pair(e.domainLow, e.domainHigh), std::pair(GetParam().low, GetParam().high));
    }
}

const DomainCase kDomains[] = {
    {"alone: the whole text", {{40, 5}}, true, 0, 100},
    {"backwards extent", {{60, -5}}, true, 0, 100},
    {"smaller skip inside: no domain", {{10, 10}, {20, 2}}, false, 0, 0},
    {"larger skip inside does not block", {{20, 2}, {10, 10}}, true, 0, 100},
    {"left bound at the nearest start, right bound at the nearest end",
     {{40, 5}, {10, 2}, {30, 2}, {70, 3}, {64, 4}},
     true,
     30,
     80},
    {"smaller skip overlapping the left end", {{40, 5}, {35, 3}}, true, 35, 100},
    {"smaller skip overlapping the right end", {{40, 5}, {50, 3}}, true, 0, 62},
    {"equal skip never blocks", {{40, 5}, {60, -5}, {44, 5}}, true, 0, 100},
    {"same start, smaller skip inside", {{40, 5}, {40, 4}}, false, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(HandWorked, Domains, ::testing::ValuesIn(kDomains));

TEST(Domains, OverlapIsTheCommonStretch)
{
    Els a = makeEls(0, 2, 5);
    Els b = makeEls(0, 2, 5);
    a.minimal = b.minimal = true;
    std::tie(a.domainLow, a.domainHigh) = std::pair(10, 50);
    std::tie(b.domainLow, b.domainHigh) = std::pair(40, 90);
    EXPECT_EQ(domainOverlap(a, b), 10);
    b.domainLow = 50;
    EXPECT_EQ(domainOverlap(a, b), 0);
    b.domainLow = 40;
    b.minimal = false;
    EXPECT_EQ(domainOverlap(a, b), 0);
}

// --- v, m and c ---------------------------------------------------------------------------------------------------

PerturbationOmegas allOmegas(double unperturbed)
{
    PerturbationOmegas omegas;
    for (int p = 0; p < kPerturbationCount; ++p)
        omegas[static_cast<size_t>(p)] = 0.001 * p;
    omegas[kUnperturbed] = unperturbed;
    return omegas;
}

TEST(RankPerturbations, UnperturbedCountsItself)
{
    const CorrectedDistance best = rankPerturbations(allOmegas(1.0));
    EXPECT_EQ(best.v, 1);
    EXPECT_EQ(best.m, 125);
    EXPECT_EQ(best.c, 1.0 / 125);
    EXPECT_EQ(best.omega, 1.0);
}

TEST(RankPerturbations, TiesCountAgainstTheUnperturbed)
{
    PerturbationOmegas omegas = allOmegas(0.05);
    // 0.05 = 0.001 · 50 ties with perturbation 50; 51..124 exceed it.
    const CorrectedDistance tied = rankPerturbations(omegas);
    EXPECT_EQ(tied.v, 1 + 1 + 74 - 1); // itself, the tie, 51..124 without 62
    EXPECT_EQ(tied.m, 125);
}

TEST(RankPerturbations, UndefinedWithFewPerturbationsOrNoProximity)
{
    PerturbationOmegas nine;
    for (int p = 60; p < 69; ++p)
        nine[static_cast<size_t>(p)] = 1.0 / p;
    EXPECT_EQ(rankPerturbations(nine).m, 9);
    EXPECT_FALSE(rankPerturbations(nine).c);
    PerturbationOmegas ten = nine;
    ten[0] = 0.5;
    EXPECT_EQ(rankPerturbations(ten).m, 10);
    EXPECT_EQ(rankPerturbations(ten).c, 4.0 / 10); // 1/60, 1/61, itself and 0.5

    EXPECT_FALSE(rankPerturbations(allOmegas(0.0)).c);
    PerturbationOmegas noUnperturbed = allOmegas(1.0);
    noUnperturbed[kUnperturbed].reset();
    const CorrectedDistance missing = rankPerturbations(noUnperturbed);
    EXPECT_EQ(missing.omega, 0.0);
    EXPECT_EQ(missing.m, 124);
    EXPECT_FALSE(missing.c);
}

} // namespace
} // namespace zelvor::wrr
