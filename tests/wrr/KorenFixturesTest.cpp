// The published intermediate values of the word-pair experiment on the Koren Genesis: the skip limits, one
// perturbed family with its domains, an ordinary ELS at a skip of thousands, and c(CDQYHW, MTNYH) with its Ω.

#include "tests/wrr/KorenGenesis.h"
#include "wrr/CorrectedDistance.h"
#include "wrr/FamilyReference.h"
#include "wrr/SkipLimit.h"
#include "wrr/WordFamilies.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvor::wrr {
namespace {

// Checks the library against published values on the Koren Genesis strand. The fixture skips every
// test when the file is absent and otherwise indexes the strand once per test. The tests cover the
// strand's length, the skip limits of MTNYH and CDQYHW with one of CDQYHW's ordinary ELSs, and the
// (-2, -2, -2) family of MTNYH found by both searches. They also cover c(CDQYHW, MTNYH) with its
// Ω.
class KorenFixtures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body, leaving m_index empty.
        if (!fixtures::korenGenesis())
            GTEST_SKIP() << fixtures::kNoKoren;
        // korenGenesis keeps the strand in a function-local static, so the file is read once per
        // process.
        m_index.emplace(*fixtures::korenGenesis());
    }
    const LetterIndex& genesis() const { return *m_index; }

private:
    std::optional<LetterIndex> m_index;
};

TEST_F(KorenFixtures, StrandHasTheEditionsLength)
{
    EXPECT_EQ(genesis().length(), 78064);
}

TEST_F(KorenFixtures, SkipLimitOfMtnyhIsWhereTenElssAreExpected)
{
    EXPECT_NEAR(expectedEls(genesis(), "MTNYH", 35, SkipLimitFormula::Printed), 9.971, 5e-4);
    EXPECT_NEAR(expectedEls(genesis(), "MTNYH", 36, SkipLimitFormula::Printed), 10.264, 5e-4);
    // The limit is 36, the skip at which the expected count passes 10: 9.971 at 35, 10.264 at 36.
    EXPECT_EQ(skipLimit(genesis(), "MTNYH", SkipLimitFormula::Printed), 36);
}

TEST_F(KorenFixtures, RareWordUsesEverySkip)
{
    // 15612 is (78064 − 1) / 5, truncated: the largest skip at which a six-letter ELS still fits
    // in the strand.
    EXPECT_EQ(skipLimit(genesis(), "CDQYHW", SkipLimitFormula::Printed), 15612);
    const std::optional<WordFamilies> families = WordFamilies::find(genesis(), "CDQYHW", 15612, nullptr);
    ASSERT_TRUE(families);
    const std::vector<Els>& ordinary = families->family(kUnperturbed);
    EXPECT_TRUE(std::any_of(ordinary.begin(), ordinary.end(),
                            [](const Els& els) { return els.start == 28051 && els.skip == 7752; }));
}

// The family (-2, -2, -2) of MTNYH, found both ways.
TEST_F(KorenFixtures, PerturbedFamilyAndItsDomains)
{
    const Perturbation perturbation{-2, -2, -2};
    const std::vector<Els> reference = findFamilyReference(genesis().strand(), "MTNYH", 36, perturbation);
    const std::optional<WordFamilies> fast = WordFamilies::find(genesis(), "MTNYH", 36, nullptr);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->family(perturbationIndex(perturbation)), reference);
    ASSERT_EQ(reference.size(), 8u);

    const auto at = [&reference](int start) {
        return *std::find_if(reference.begin(), reference.end(),
                             [start](const Els& els) { return els.start == start; });
    };
    const Els backwards = at(7675);
    EXPECT_EQ(backwards.skip, -24);
    // A skip of -24 from 7675 over five letters ends at 7675 − 4·24 = 7579.
    EXPECT_EQ(std::pair(backwards.extentLow, backwards.extentHigh), std::pair(7579, 7675));
    EXPECT_TRUE(backwards.minimal);
    EXPECT_EQ(std::pair(backwards.domainLow, backwards.domainHigh), std::pair(0, 11299));
    const Els forwards = at(46839);
    EXPECT_EQ(forwards.skip, 16);
    // 46839 + 4·16 = 46903.
    EXPECT_EQ(std::pair(forwards.extentLow, forwards.extentHigh), std::pair(46839, 46903));
    // This domain ends at 78064, the strand's length.
    EXPECT_EQ(std::pair(forwards.domainLow, forwards.domainHigh), std::pair(17451, 78064));
}

TEST_F(KorenFixtures, CorrectedDistanceOfTheListedPair)
{
    const std::optional<WordFamilies> first = WordFamilies::find(genesis(), "CDQYHW", 15612, nullptr);
    const std::optional<WordFamilies> second = WordFamilies::find(genesis(), "MTNYH", 36, nullptr);
    ASSERT_TRUE(first && second);
    const WordPairResult pair = *correctedDistance(*first, *second, genesis().length(), nullptr);
    EXPECT_EQ(pair.distance.v, 2);
    EXPECT_EQ(pair.distance.m, 125);
    ASSERT_TRUE(pair.distance.c);
    // v = 2 of m = 125 perturbations gives c = 0.016.
    EXPECT_DOUBLE_EQ(*pair.distance.c, 2.0 / 125.0);
    EXPECT_NEAR(pair.distance.omega, 0.190641, 5e-7);
    // Ω times the strand length, about 14882.19, is the same value expressed in letters.
    EXPECT_NEAR(pair.distance.omega * genesis().length(), 14882.19, 5e-3);
}

} // namespace
} // namespace zelvor::wrr
