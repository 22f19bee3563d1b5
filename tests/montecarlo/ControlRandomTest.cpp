// The generator of the control texts against values computed outside this library: the reference outputs published
// with splitmix64 and xoshiro256**, values worked out with arbitrary-precision integers (Python), and the plain
// second implementation of the tests.

#include "montecarlo/ControlRandom.h"
#include "tests/montecarlo/ReferenceControls.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zelvor {
namespace {

// splitMix64 advances the state it is given by reference, so each call yields the next value of
// the sequence.
TEST(SplitMix64, GivesThePublishedSequenceFromZero)
{
    uint64_t state = 0;
    const std::vector<uint64_t> expected = {0xE220A8397B1DCDAFull, 0x6E789E6AA1B965F4ull, 0x06C45D188009454Full,
                                            0xF88BB8A8724C81ECull, 0x1B39896A51A8749Bull};
    for (uint64_t value : expected)
        EXPECT_EQ(splitMix64(state), value);
}

TEST(Xoshiro256StarStar, GivesThePublishedSequenceFromOneTwoThreeFour)
{
    // The four words are taken as the state itself; the ten values are the generator's first
    // outputs from it.
    Xoshiro256StarStar random({1, 2, 3, 4});
    const std::vector<uint64_t> expected = {11520ull,
                                            0ull,
                                            1509978240ull,
                                            1215971899390074240ull,
                                            1216172134540287360ull,
                                            607988272756665600ull,
                                            16172922978634559625ull,
                                            8476171486693032832ull,
                                            10595114339597558777ull,
                                            2904607092377533576ull};
    for (uint64_t value : expected)
        EXPECT_EQ(random.next(), value);
}

// A seed and run number, and the four state words forRun must produce from them.
struct RunStateCase
{
    uint64_t seed;
    uint64_t run;
    std::array<uint64_t, 4> state;
};

void PrintTo(const RunStateCase& c, std::ostream* out)
{
    *out << "seed " << c.seed << ", run " << c.run;
}

class RunGenerator : public testing::TestWithParam<RunStateCase>
{};

// With seed 0 and run 0 the splitmix start is 0, so the state is the first four values of the
// sequence checked above.
TEST_P(RunGenerator, StartsFromFourSplitMixOutputsOfSeedXorRunTimesGamma)
{
    EXPECT_EQ(Xoshiro256StarStar::forRun(GetParam().seed, GetParam().run).state(), GetParam().state);
}

// In the last case run * gamma overflows and wraps modulo 2^64, as unsigned arithmetic does.
INSTANTIATE_TEST_SUITE_P(
    Seeds, RunGenerator,
    testing::Values(
        // seed 0, run 0: the splitmix64 sequence from zero
        RunStateCase{
            0, 0, {0xE220A8397B1DCDAFull, 0x6E789E6AA1B965F4ull, 0x06C45D188009454Full, 0xF88BB8A8724C81ECull}},
        RunStateCase{
            42, 7, {0xCBBD05C7DE73A889ull, 0x751DF7B775A96370ull, 0x082BF139AA66FD91ull, 0x6B5A3023172B9DFDull}},
        // run times gamma wraps around 2^64
        RunStateCase{0xFFFFFFFFFFFFFFFFull,
                     0xFFFFFFFFFFFFFFFFull,
                     {0xE99FF867DBF682C9ull, 0x382FF84CB27281E9ull, 0x6D1DB36CCBA982D2ull, 0xB4A0472E578069AEull}}));

// All draws share one generator, so each expected value depends on every draw before it;
// reordering or removing a row changes the rest. The bound-1 draw shows below(1) gives 0.
TEST(Below, MatchesValuesWorkedOutWithBigIntegers)
{
    Xoshiro256StarStar random = Xoshiro256StarStar::forRun(42, 7);
    const std::vector<std::pair<uint64_t, uint64_t>> draws = {
        {1, 0},
        {2, 0},
        {3, 1},
        {10, 2},
        {1000, 249},
        {595099, 579922},
        {(1ull << 63) + 1, 4738192722239575721ull},
        {(1ull << 63) + 1, 3231054729617114892ull},
        {0xFFFFFFFFFFFFFFFFull, 1916129683591150367ull},
        {(1ull << 63) + 1, 8747987940761081295ull},
    };
    for (const auto& [n, expected] : draws)
        EXPECT_EQ(random.below(n), expected) << "below(" << n << ")";
}

// The next() check after the eight draws pins exactly how many outputs were consumed, not only the
// values drawn.
TEST(Below, DrawsAgainOnlyInsideTheRejectedZone)
{
    // Just over 2^63 almost half of the products fall in the rejected zone: these eight draws take 18 outputs.
    Xoshiro256StarStar random = Xoshiro256StarStar::forRun(42, 7);
    const std::vector<uint64_t> expected = {5695224151063222843ull, 2709051014125204139ull, 8988160435570287361ull,
                                            4738192722239575721ull, 3231054729617114892ull, 8747987940761081295ull,
                                            367563583539521727ull,  2678546909160592614ull};
    for (uint64_t value : expected)
        EXPECT_EQ(random.below((1ull << 63) + 1), value);
    EXPECT_EQ(random.next(), 7263157616505444198ull) << "the 19th output follows";
}

// n steps by 7 from 1 to 4999, and the bound cycles through three shapes: just above 2^63, small,
// and just below 2^64. ASSERT stops at the first disagreement, since every later draw would differ
// too.
TEST(Below, AgreesWithThePlainImplementationOverManyBounds)
{
    for (uint64_t seed : {1ull, 99ull, 0xDEADBEEFull}) {
        Xoshiro256StarStar random = Xoshiro256StarStar::forRun(seed, seed * 3);
        reference::Generator plain(seed, seed * 3);
        for (uint64_t n = 1; n < 5000; n += 7) {
            const uint64_t bound = n % 3 == 0 ? (1ull << 63) + n : n % 3 == 1 ? n : ~0ull - n;
            ASSERT_EQ(random.below(bound), plain.below(bound)) << "seed " << seed << ", bound " << bound;
        }
    }
}

TEST(ShuffleInPlace, SwapsFromTheLastItemDown)
{
    // Worked out with big integers: Fisher-Yates over the 26 letters, i = 25 down to 1, j = below(i + 1).
    const std::vector<std::tuple<uint64_t, uint64_t, std::string>> cases = {
        {1, 0, "ugtmfclkeaqzixrowvhbdpjyns"},
        {1, 1, "rvtzwpyajhqulkbnomsexcidgf"},
        {2024, 99, "adlbjikyqfontvugwcrhzsempx"},
    };
    // Each case starts a fresh generator and a fresh alphabet, so the cases do not depend on each
    // other.
    for (const auto& [seed, run, expected] : cases) {
        std::string letters = "abcdefghijklmnopqrstuvwxyz";
        Xoshiro256StarStar random = Xoshiro256StarStar::forRun(seed, run);
        shuffleInPlace(std::span<char>(letters), random);
        EXPECT_EQ(letters, expected) << "seed " << seed << ", run " << run;
    }
}

// Comparing the state with a copy taken before the shuffles proves that neither the empty nor the
// one-item array drew an output.
TEST(ShuffleInPlace, LeavesEmptyAndSingleArraysAloneWithoutDrawing)
{
    Xoshiro256StarStar random = Xoshiro256StarStar::forRun(5, 5);
    const Xoshiro256StarStar untouched = random;
    std::vector<int> none;
    std::vector<int> one = {7};
    shuffleInPlace(std::span<int>(none), random);
    shuffleInPlace(std::span<int>(one), random);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(random.state(), untouched.state());
}

} // namespace
} // namespace zelvor
