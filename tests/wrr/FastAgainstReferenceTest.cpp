// The fast corrected distance against the straightforward one: on small random strands every family, every Ω_xyz and
// the whole result agree exactly, for both skip-limit formulas; σ agrees on ELSs spread over a strand of 2^28 letters,
// where the division by each row length is replaced by a multiplication.

#include "wrr/CorrectedDistance.h"
#include "wrr/FamilyReference.h"
#include "wrr/FastProximity.h"
#include "wrr/ProximityReference.h"
#include "wrr/WordFamilies.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zelvor::wrr {
namespace {

// Compares the fast corrected-distance code with the straightforward reference functions. Each
// parameter case seeds an mt19937 and draws a strand and two words from its alphabet. One test
// matches every perturbation's family with findFamilyReference; another matches every
// perturbation's Ω and the final corrected distance, under the case's skip-limit formula. A
// separate test draws random ELS pairs over a strand of 2^28 letters and checks
// FastProximity::sigma against sigmaReference.
struct RandomCase
{
    unsigned seed;
    int strandLength;
    std::string alphabet;
    int firstLength;
    int secondLength;
    SkipLimitFormula formula;
};

// gtest prints each parameter with this in failure messages, so a failing case shows its seed,
// sizes and formula.
std::ostream& operator<<(std::ostream& out, const RandomCase& c)
{
    return out << "seed " << c.seed << ", L " << c.strandLength << ", alphabet " << c.alphabet << ", k "
               << c.firstLength << "/" << c.secondLength
               << (c.formula == SkipLimitFormula::Printed ? ", printed" : ", original");
}

std::string randomLetters(std::mt19937& random, const std::string& alphabet, int length)
{
    std::string letters;
    for (int i = 0; i < length; ++i)
        letters += alphabet[random() % alphabet.size()];
    return letters;
}

class FastAgainstReference : public ::testing::TestWithParam<RandomCase>
{
protected:
    void SetUp() override
    {
        const RandomCase& c = GetParam();
        // The strand is drawn before the two words, so the words also depend on the strand length.
        std::mt19937 random(c.seed);
        m_strand = randomLetters(random, c.alphabet, c.strandLength);
        m_first = randomLetters(random, c.alphabet, c.firstLength);
        m_second = randomLetters(random, c.alphabet, c.secondLength);
    }

    std::string m_strand;
    std::string m_first;
    std::string m_second;
};

TEST_P(FastAgainstReference, FamiliesAgree)
{
    const LetterIndex index(m_strand);
    // The same limit is passed to both searches, so they look over the same skips.
    const int limit = skipLimit(index, m_first, GetParam().formula);
    const std::optional<WordFamilies> fast = WordFamilies::find(index, m_first, limit, nullptr);
    ASSERT_TRUE(fast);
    int found = 0;
    for (int p = 0; p < kPerturbationCount; ++p) {
        const std::vector<Els> reference = findFamilyReference(m_strand, m_first, limit, perturbationAt(p));
        EXPECT_EQ(fast->family(p), reference) << "perturbation " << p;
        found += reference.empty() ? 0 : 1;
    }
    // At least one non-empty family is required, otherwise the agreement is vacuous.
    EXPECT_GT(found, 0) << "a case that finds nothing proves nothing";
}

TEST_P(FastAgainstReference, EveryOmegaAgreesToTheBit)
{
    const LetterIndex index(m_strand);
    const SkipLimitFormula formula = GetParam().formula;
    const std::optional<WordFamilies> first =
        WordFamilies::find(index, m_first, skipLimit(index, m_first, formula), nullptr);
    const std::optional<WordFamilies> second =
        WordFamilies::find(index, m_second, skipLimit(index, m_second, formula), nullptr);
    ASSERT_TRUE(first && second);
    const PerturbationOmegas fast = *perturbationOmegas(*first, *second, index.length(), nullptr);
    // The reference recomputes every Ω from the raw strand and the two skip limits the fast search
    // used.
    const PerturbationOmegas reference =
        perturbationOmegasReference(m_strand, m_first, first->skipLimit(), m_second, second->skipLimit());
    for (int p = 0; p < kPerturbationCount; ++p)
        EXPECT_EQ(fast[static_cast<size_t>(p)], reference[static_cast<size_t>(p)]) << "perturbation " << p;
    // correctedDistanceReference derives the skip limits itself from the formula, so this also
    // checks the limits.
    EXPECT_EQ(correctedDistance(*first, *second, index.length(), nullptr),
              correctedDistanceReference(m_strand, m_first, m_second, formula));
}

// Small strands and alphabets keep the straightforward search (L · 2D · 125 tries per word) quick.
const RandomCase kRandomCases[] = {
    {1, 400, "abcd", 5, 5, SkipLimitFormula::Printed},     {2, 600, "abcd", 5, 6, SkipLimitFormula::Printed},
    {3, 500, "abcde", 6, 5, SkipLimitFormula::Original},   {4, 600, "abc", 7, 8, SkipLimitFormula::Printed},
    {5, 700, "abcdef", 5, 7, SkipLimitFormula::Original},  {6, 300, "ab", 8, 6, SkipLimitFormula::Printed},
    {8, 600, "aabbbcd", 6, 6, SkipLimitFormula::Original}, {9, 150, "abc", 5, 5, SkipLimitFormula::Printed},
};
// The alphabet "aabbbcd" draws b three times as often as c or d, which makes letter frequencies
// uneven. "ab" and "abc" make matches frequent.
INSTANTIATE_TEST_SUITE_P(SmallStrands, FastAgainstReference, ::testing::ValuesIn(kRandomCases));

// σ of ELSs anywhere in a strand of 2^28 letters, with skips from 2 to 2^25.
TEST(FastProximity, SigmaAgreesOnLongStrands)
{
    std::mt19937_64 random(11);
    const int strandLength = 1 << 28;
    // 3000 trials with seed 11. ASSERT stops at the first ELS pair that disagrees and prints it.
    for (int trial = 0; trial < 3000; ++trial) {
        const int lengthA = 5 + static_cast<int>(random() % 4);
        const int lengthB = 5 + static_cast<int>(random() % 4);
        const auto randomEls = [&random, strandLength](int length) {
            const int magnitude = 1 + static_cast<int>(random() % 24);
            // magnitude spreads skips over scales: skip is 2 plus a value below 2^magnitude, so
            // with magnitude 24 it reaches 2^24 + 1.
            int skip = 2 + static_cast<int>(random() % (1u << magnitude));
            if (random() % 2)
                skip = -skip;
            const long long span = static_cast<long long>(length - 1) * std::abs(skip);
            // The longest span is 7·(2^24 + 1) = 117,440,519, below 2^28, so room stays positive.
            const long long room = strandLength - span;
            const int first = static_cast<int>(random() % static_cast<unsigned long long>(room));
            // A negative skip starts at the high end, first + span, so the ELS runs down to first
            // and stays inside the strand.
            Els els = makeEls(skip > 0 ? first : static_cast<int>(first + span), skip, length);
            els.minimal = true;
            // The ELS gets the fields a found ELS would carry: the minimal mark and a domain
            // reaching the strand's end.
            els.domainHigh = strandLength;
            return els;
        };
        const Els a = randomEls(lengthA);
        const Els b = randomEls(lengthB);
        FastProximity fast(lengthA, lengthB, strandLength);
        ASSERT_EQ(fast.sigma(prepareEls(a), prepareEls(b)), sigmaReference(a, lengthA, b, lengthB))
            << "a = (" << a.start << ", " << a.skip << "), b = (" << b.start << ", " << b.skip << ")";
    }
}

} // namespace
} // namespace zelvor::wrr
