// One term against chance: the slot universe against a brute-force count, the slot probability against an
// enumeration of permutations, the Poisson tail against independently computed values, the worked example, and the
// mean count over letter-permuted strands against E.

#include "stats/TermStatistics.h"
#include "stats/OccurrenceCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace zelvor {
namespace {

// --- The worked example -------------------------------------------------------------------------------------------

// Strand abcabcabca (N = 10), term abc, d_min 1, D 5: skips 1..4.
TEST(TermStatistics, WorkedExampleDirecta)
{
    // The strand has 4 a, 3 b and 3 c, and skips 1 to 4 give 8 + 6 + 4 + 2 = 20 slots, so P =
    // 1/20, E = 20 · 1/20 = 1 and X/E = 4. For p = P(Y ≥ 4) with Y ~ Poisson(1), 1 + 1 + 1/2 + 1/6
    // = 8/3.
    const std::string strand = "abcabcabca";
    // X comes from the real counter rather than a typed constant, so termStatistics is checked on
    // the same count a search would make.
    const long long observed = countOccurrences({strand, "abc", 1, 5, Direction::Directa}, nullptr).count;
    const TermStatistics s = termStatistics(observed, countBytes(strand), 10, "abc", 1, 5, Direction::Directa);
    EXPECT_EQ(s.observed, 4);
    EXPECT_EQ(s.positions, 20);
    EXPECT_NEAR(s.probability, 1.0 / 20.0, 1e-16); // 4·3·3 / (10·9·8)
    EXPECT_NEAR(s.expected, 1.0, 1e-15);
    EXPECT_NEAR(s.ratio, 4.0, 1e-14);
    EXPECT_NEAR(s.p, 1.0 - 8.0 / 3.0 * std::exp(-1.0), 1e-15); // 0.018988
    EXPECT_NEAR(s.p, 0.018988, 5e-7);
}

TEST(TermStatistics, WorkedExampleCompleta)
{
    const std::string strand = "abcabcabca";
    // Both directions are counted, so X rises to 6.
    const long long observed = countOccurrences({strand, "abc", 1, 5, Direction::Completa}, nullptr).count;
    const TermStatistics s = termStatistics(observed, countBytes(strand), 10, "abc", 1, 5, Direction::Completa);
    EXPECT_EQ(s.observed, 6);
    // ABC is not a palindrome, so Completa counts each slot twice (see the direction factor cases)
    // and E doubles from 1 to 2.
    EXPECT_NEAR(s.expected, 2.0, 1e-15);
    // P(Y >= 6) for Y ~ Poisson(2) = 1 - e^-2·(1 + 2 + 2 + 4/3 + 2/3 + 4/15).
    EXPECT_NEAR(s.p, 1.0 - std::exp(-2.0) * (1 + 2 + 2 + 4.0 / 3 + 2.0 / 3 + 4.0 / 15), 1e-15);
}

TEST(TermStatistics, NoExpectationGivesNoRatio)
{
    // AAAA holds no b or c, so no slot can spell ABC: P and E are 0, X/E is 0/0 and comes out as
    // NaN, and p for X = 0 is 1.
    const TermStatistics s = termStatistics(0, countBytes("aaaa"), 4, "abc", 1, 5, Direction::Completa);
    EXPECT_EQ(s.probability, 0.0);
    EXPECT_EQ(s.expected, 0.0);
    EXPECT_TRUE(std::isnan(s.ratio));
    EXPECT_EQ(s.p, 1.0);
}

// --- Slot count ---------------------------------------------------------------------------------------------------

// The slots counted skip by skip: every (p, d) with d_min <= d <= D - 1 and 1 <= p <= N - (L - 1)·d.
long long bruteForceSlots(long long n, int length, long long minSkip, long long maxDistance)
{
    // Each skip d leaves N − (L − 1)·d start positions; max with 0 drops skips too long for the
    // strand. When D ≤ d_min the loop never runs and the count is 0.
    long long slots = 0;
    for (long long d = minSkip; d <= maxDistance - 1; ++d)
        slots += std::max(0LL, n - (length - 1) * d);
    return slots;
}

struct SlotCase
{
    long long n;
    int length;
    long long minSkip;
    long long maxDistance;
};

std::ostream& operator<<(std::ostream& out, const SlotCase& c)
{
    return out << "N " << c.n << ", L " << c.length << ", d_min " << c.minSkip << ", D " << c.maxDistance;
}

// The cases sit on the edges. For 9, 3, 5 the skip needs 9 − 2·5 = −1 starts, so 0; for 9, 3, 4 it
// has 1. For 101, 5 the skip 25 leaves 1 start and 26 none, so D 26 and D 27 count alike; likewise
// 5000, 20 leaves 3 starts at skip 263 and none at 264.
const SlotCase kSlotCases[] = {
    {10, 3, 1, 5},      {0, 3, 1, 100},      {1, 3, 1, 100},     {2, 2, 1, 100},        {9, 3, 5, 100},
    {9, 3, 4, 100},     {100, 3, 2, 0},      {100, 3, 2, 1},     {100, 3, 2, 2},        {100, 3, 2, 3},
    {101, 5, 2, 26},    {101, 5, 2, 27},     {101, 5, 1, 25000}, {5000, 20, 2, 25000},  {5000, 20, 2, 264},
    {5000, 20, 2, 265}, {5000, 2, 1, 25000}, {3001, 4, 3, 1000}, {123457, 7, 2, 25000}, {595099, 5, 2, 25000},
};

class SlotCountTest : public testing::TestWithParam<SlotCase>
{};

TEST_P(SlotCountTest, EqualsTheSlotsCountedSkipBySkip)
{
    const SlotCase& c = GetParam();
    EXPECT_EQ(slotCount(c.n, c.length, c.minSkip, c.maxDistance),
              bruteForceSlots(c.n, c.length, c.minSkip, c.maxDistance));
}

INSTANTIATE_TEST_SUITE_P(Universes, SlotCountTest, testing::ValuesIn(kSlotCases));

TEST(SlotCount, ShippedCorpusFigures)
{
    // 24999 is D − 1: a skip that large still fits 5 letters, since 4 · 24999 is well under
    // 595099.
    EXPECT_EQ(largestSkip(595099, 5, 25000), 24999);
    EXPECT_EQ(slotCount(595099, 5, 2, 25000), 13626334806LL);
    EXPECT_EQ(slotCount(595099, 6, 2, 25000), 13313847307LL);
}

TEST(SlotCount, TheLargestStrandDoesNotOverflow)
{
    // Checked against the closed form in 128-bit arithmetic.
    const long long n = 2147483647;
    // For skips m..M the sum of N − (L − 1)·d is k·N − (L − 1)·k·(m + M)/2 with k = M − m + 1;
    // k·(m + M) is always even, so the division is exact.
    for (int length : {2, 3, 20}) {
        for (long long minSkip : {1LL, 2LL, 1000LL}) {
            // With D = N the largest skip is set by the strand's length alone, the biggest value
            // slotCount can meet.
            const long long largest = largestSkip(n, length, n);
            const long long skips = largest - minSkip + 1;
            // __int128 is a GCC and Clang extension; __extension__ keeps pedantic builds from
            // warning on it.
            __extension__ typedef __int128 Wide;
            const Wide exact =
                static_cast<Wide>(skips) * n - static_cast<Wide>(length - 1) * skips * (minSkip + largest) / 2;
            EXPECT_EQ(static_cast<Wide>(slotCount(n, length, minSkip, n)), exact) << "L " << length;
        }
    }
}

// --- Slot probability ---------------------------------------------------------------------------------------------

// The share of the distinct arrangements of `strand` whose first L bytes spell `term`. Every arrangement is equally
// likely under a random permutation of the positions, so this is the chance P.
double enumeratedProbability(std::string strand, const std::string& term)
{
    // next_permutation walks from the lowest arrangement to the highest and then returns false, so
    // starting sorted visits each distinct arrangement once; repeated letters are not counted
    // twice (aabbbc gives 6!/(2!·3!) = 60).
    std::sort(strand.begin(), strand.end());
    long long all = 0;
    long long spelling = 0;
    do {
        ++all;
        // compare returns 0 only when the first L bytes equal the term, and the bool adds 1. A
        // term needing a byte the strand lacks, or more copies than it holds, leaves the count at
        // 0.
        spelling += strand.compare(0, term.size(), term) == 0;
    } while (std::next_permutation(strand.begin(), strand.end()));
    return static_cast<double>(spelling) / static_cast<double>(all);
}

struct ProbabilityCase
{
    std::string strand;
    std::string term;
};

std::ostream& operator<<(std::ostream& out, const ProbabilityCase& c)
{
    return out << c.term << " in " << c.strand;
}

// The cases include a probability of 0 (aaa, abd), a term of nearly the strand's length (cbbba),
// digits among letters and a strand of distinct letters, where hgf is 1/(8·7·6).
const ProbabilityCase kProbabilityCases[] = {
    {"aabbbc", "ab"},      {"aabbbc", "bab"},    {"aabbbc", "abc"},   {"aabbbc", "bbb"},
    {"aabbbc", "aaa"},     {"aabbbc", "abd"},    {"aabbbc", "cbbba"}, {"aabbbcc12", "1c2"},
    {"abcabcabca", "abc"}, {"aaaaaaab", "aaab"}, {"abcdefgh", "hgf"}, {"abcabcab", "cc"},
};

class SlotProbabilityTest : public testing::TestWithParam<ProbabilityCase>
{};

TEST_P(SlotProbabilityTest, EqualsTheShareOfPermutationsThatSpellTheTerm)
{
    const ProbabilityCase& c = GetParam();
    // The byte counts and N are passed apart; the enumeration uses the strand itself.
    const double p = slotProbability(countBytes(c.strand), static_cast<long long>(c.strand.size()), c.term);
    EXPECT_NEAR(p, enumeratedProbability(c.strand, c.term), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Strands, SlotProbabilityTest, testing::ValuesIn(kProbabilityCases));

TEST(SlotProbability, ALongTermOnALargeStrandStaysExact)
{
    // 20 letters over a 595099-byte strand, against the same quotient as a sum of logarithms of Γ.
    ByteCounts counts{};
    counts['a'] = 70902;
    counts['e'] = 76997;
    counts['x'] = 398;
    counts['k'] = 17;
    // The fifth letter takes the rest, so the counts add up to N.
    counts['o'] = 595099 - 70902 - 76997 - 398 - 17;
    const std::string term = "kaxeaoaekxaaeoooakex";
    double logP = 0;
    for (unsigned char c : {'a', 'e', 'x', 'k', 'o'}) {
        const double k = static_cast<double>(std::count(term.begin(), term.end(), static_cast<char>(c)));
        const double n = static_cast<double>(counts[c]);
        // lgamma(n + 1) − lgamma(n − k + 1) is the log of n·(n − 1)·…·(n − k + 1), the ways to
        // fill the term's k places of that letter; the strand's own falling factorial over 20
        // places is subtracted below.
        logP += std::lgamma(n + 1) - std::lgamma(n - k + 1);
    }
    logP -= std::lgamma(595099.0 + 1) - std::lgamma(595099.0 - 20 + 1);
    const double p = slotProbability(counts, 595099, term);
    // The product is far below 1; checking p > 0 makes sure it did not underflow before its log is
    // compared.
    EXPECT_GT(p, 0.0);
    EXPECT_NEAR(std::log(p), logP, 1e-9);
}

// --- Direction factor ---------------------------------------------------------------------------------------------

struct FactorCase
{
    const char* term;
    Direction direction;
    int factor;
};

// A palindrome read backwards is itself, so under Completa aba and abba count 1 like a single
// direction; abc counts 2. Directa and Inversa are always 1 here.
const FactorCase kFactorCases[] = {
    {"abc", Direction::Completa, 2}, {"aba", Direction::Completa, 1}, {"abba", Direction::Completa, 1},
    {"abc", Direction::Directa, 1},  {"abc", Direction::Inversa, 1},  {"aba", Direction::Inversa, 1},
};

class DirectionFactorTest : public testing::TestWithParam<FactorCase>
{};

TEST_P(DirectionFactorTest, CountsEachSlotOnceOrTwice)
{
    EXPECT_EQ(directionFactor(GetParam().term, GetParam().direction), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Terms, DirectionFactorTest, testing::ValuesIn(kFactorCases));

// --- Poisson tail -------------------------------------------------------------------------------------------------

// P(Y >= X) for Y ~ Poisson(E), computed with mpmath at 60 digits by summing the probability mass function from X
// away from the mode until the terms vanish (tests/stats/poisson_reference.py prints these rows).
struct TailCase
{
    long long observed;
    double expected;
    double p;
};

std::ostream& operator<<(std::ostream& out, const TailCase& c)
{
    return out << "X " << c.observed << ", E " << c.expected;
}

// The rows reach E = 1e-9, where 1 − e^−E cancels almost wholly, and E = 1e7 with tails near
// 1e-37.
const TailCase kTailCases[] = {
    {4, 1, 0.018988156876153809},           {1, 1e-9, 9.999999995e-10},
    {1, 0.5, 0.39346934028736658},          {21, 1, 7.5426250772052785e-21},
    {45, 20, 1.0602631299402716e-6},        {1100, 1000, 0.00096263040586655716},
    {900, 1000, 0.99937740221572495},       {150000, 149000, 0.0048423543378993449},
    {10005000, 1e7, 0.056950256797463303},  {9997000, 1e7, 0.82864802629204866},
    {10030000, 1e7, 1.247393436942225e-21}, {10040000, 1e7, 6.305471615228743e-37},
};

class PoissonTailTest : public testing::TestWithParam<TailCase>
{};

TEST_P(PoissonTailTest, MatchesTheHighPrecisionSum)
{
    const TailCase& c = GetParam();
    // The tolerance is relative to p, so the deep tails are held to nine digits as well.
    EXPECT_NEAR(poissonTail(c.observed, c.expected), c.p, c.p * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Values, PoissonTailTest, testing::ValuesIn(kTailCases));

// Small cases: 1 - sum over k < X of e^-E·E^k/k!, summed term by term in long double.
TEST(PoissonTail, MatchesTheSeriesForSmallCounts)
{
    for (double expected : {0.01, 0.3, 1.0, 2.5, 7.0, 15.0}) {
        long double below = 0;
        // term starts as P(Y = 0) and becomes P(Y = X) by multiplying by E/X; below holds P(Y < X)
        // after each addition.
        long double term = std::exp(-static_cast<long double>(expected));
        for (long long observed = 1; observed <= 12; ++observed) {
            below += term;
            term *= expected / static_cast<long double>(observed);
            const double series = static_cast<double>(1.0L - below);
            if (series < 1e-6)
                break; // the difference of nearly equal numbers loses the digits that matter
            EXPECT_NEAR(poissonTail(observed, expected), series, 1e-13) << "X " << observed << ", E " << expected;
        }
    }
}

TEST(PoissonTail, NothingObservedIsCertain)
{
    // X = 0 gives 1 even when E is 0; with E = 0 any X ≥ 1 gives 0.
    EXPECT_EQ(poissonTail(0, 0.0), 1.0);
    EXPECT_EQ(poissonTail(0, 1e7), 1.0);
    EXPECT_EQ(poissonTail(3, 0.0), 0.0);
}

// --- E is the mean count over letter-permuted strands ---------------------------------------------------------------

TEST(TermStatistics, TheMeanCountOverPermutedStrandsIsTheExpectedCount)
{
    // A fixed seed makes the strand and every shuffle the same on each run.
    std::mt19937 rng(4242);
    std::string strand;
    for (int i = 0; i < 300; ++i)
        strand += "aabbbcdeee"[rng() % 10];
    const CountQuery base{strand, "abe", 2, 40, Direction::Completa};
    // Only E is read, so X is passed as 0.
    const TermStatistics s = termStatistics(0, countBytes(strand), 300, "abe", 2, 40, Direction::Completa);
    const int runs = 3000;
    double sum = 0;
    double squares = 0;
    std::string permuted = strand;
    for (int run = 0; run < runs; ++run) {
        // A Fisher–Yates shuffle: each permutation is equally likely, and reshuffling the last
        // result keeps that.
        for (size_t i = permuted.size() - 1; i > 0; --i)
            std::swap(permuted[i], permuted[std::uniform_int_distribution<size_t>(0, i)(rng)]);
        CountQuery query = base;
        query.strand = permuted;
        const double count = static_cast<double>(countOccurrences(query, nullptr, 1).count);
        sum += count;
        squares += count * count;
    }
    const double mean = sum / runs;
    // Sample variance with n − 1; the mean must fall within 3 standard errors of E.
    const double variance = (squares - runs * mean * mean) / (runs - 1);
    const double standardError = std::sqrt(variance / runs);
    EXPECT_NEAR(mean, s.expected, 3 * standardError) << "E " << s.expected;
}

} // namespace
} // namespace zelvor
