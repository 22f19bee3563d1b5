/*
 * Tests LzwDecoder against the test encoder from LzwEncoder.h. Pixels are encoded, cut into
 * sub-blocks, read back through a ByteReader and LzwCodeReader, and compared with the input. Other
 * cases hand-pack raw codes to produce bad codes, early endings and trailing data, then check both
 * the outcome and where reading stopped. The last test checks the interlaced row order.
 */
#include "controls/gif/LzwDecoder.h"

#include "controls/gif/Interlace.h"
#include "tests/gif/LzwEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>

namespace zelvor {

namespace {

using test::CodePacker;
using test::LzwEncodeOptions;
using Outcome = LzwDecoder::Outcome;

// One decode's result. The two offsets separate how far the decoder itself read from how far
// skipping the rest of the chain went.
struct Decoded
{
    Outcome outcome;
    std::vector<std::uint8_t> pixels;
    std::size_t consumed;    // after skipping the rest of the sub-blocks
    std::size_t decodedUpTo; // where decoding itself stopped reading
};

// The decoder and skipRest share one ByteReader through one LzwCodeReader. Reading its position
// before and after skipRest therefore shows both where decoding stopped and whether the chain's
// terminator was reached.
Decoded decodeBlocks(const std::vector<std::uint8_t>& blocks, int minCodeSize, std::size_t pixelCount)
{
    ByteReader reader(blocks);
    LzwCodeReader codes(reader);
    const auto decoder = std::make_unique<LzwDecoder>();
    Decoded decoded{};
    decoded.outcome = decoder->decode(codes, minCodeSize, pixelCount, decoded.pixels);
    decoded.decodedUpTo = reader.position();
    codes.skipRest();
    decoded.consumed = reader.position();
    return decoded;
}

// A fixed-seed linear congruential generator, so every run encodes the same pixels. The higher
// bits of the state are used, reduced modulo the colour count.
std::vector<std::uint8_t> noise(std::size_t count, int colours)
{
    std::vector<std::uint8_t> pixels(count);
    std::uint32_t state = 12345;
    for (std::uint8_t& pixel : pixels) {
        state = state * 1103515245u + 12345u;
        pixel = static_cast<std::uint8_t>((state >> 16) % static_cast<std::uint32_t>(colours));
    }
    return pixels;
}

// Indices 0, 1, ..., colours − 1 over and over; with 16 colours, pixel 17 is 1.
std::vector<std::uint8_t> ramp(std::size_t count, int colours)
{
    std::vector<std::uint8_t> pixels(count);
    for (std::size_t i = 0; i < count; ++i)
        pixels[i] = static_cast<std::uint8_t>(i % static_cast<std::size_t>(colours));
    return pixels;
}

struct RoundTripCase
{
    std::string name;
    std::vector<std::uint8_t> pixels;
    int minCodeSize;
    LzwEncodeOptions options;
    // Bytes per sub-block handed to subBlocks. A value of 1 puts a length byte before every data
    // byte.
    std::size_t blockSize;
};

std::ostream& operator<<(std::ostream& out, const RoundTripCase& c)
{
    return out << c.name;
}

class LzwRoundTripTest : public ::testing::TestWithParam<RoundTripCase>
{};

TEST_P(LzwRoundTripTest, DecodesWhatTheEncoderWrote)
{
    const RoundTripCase& c = GetParam();
    const std::vector<std::uint8_t> blocks =
        test::subBlocks(test::lzwEncode(c.pixels, c.minCodeSize, c.options), c.blockSize);
    const Decoded decoded = decodeBlocks(blocks, c.minCodeSize, c.pixels.size());
    EXPECT_EQ(decoded.outcome, Outcome::Complete);
    EXPECT_EQ(decoded.pixels, c.pixels);
    // The whole chain, zero terminator included, must be read and nothing past it.
    EXPECT_EQ(decoded.consumed, blocks.size());
}

// The last lambda turns each case's name into the test name's suffix, so names must be unique and
// contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Streams, LzwRoundTripTest,
    ::testing::Values(
        // Ever longer strings of one letter: the code being defined is used at once, again and again.
        RoundTripCase{"OneColourRun", std::vector<std::uint8_t>(20000, 0), 2, {}, 255},
        // Enough variety to fill the 4096 entries several times over.
        RoundTripCase{"NoiseClearedWhenFull", noise(60000, 256), 8, {}, 255},
        RoundTripCase{"NoiseTableKeptFull", noise(60000, 256), 8, {.clearWhenFull = false}, 255},
        RoundTripCase{"TwoColoursCodeSize1", noise(3000, 2), 1, {}, 255},
        RoundTripCase{"SinglePixelCodeSize1", {1}, 1, {}, 255}, RoundTripCase{"SinglePixel", {3}, 2, {}, 255},
        RoundTripCase{"Ramp", ramp(3000, 16), 4, {}, 255}, RoundTripCase{"OneByteSubBlocks", noise(4000, 16), 4, {}, 1},
        RoundTripCase{"NoEndCodeAfterAFullPicture", noise(500, 8), 3, {.endCode = false}, 255}),
    [](const auto& info) { return info.param.name; });

// 300 pixels are encoded but only 100 are asked for. The surplus codes are dropped, the outcome
// stays Complete, and the chain is still read to its end.
TEST(LzwDecoder, DropsCodesBeyondThePictureUpToTheEndCode)
{
    const std::vector<std::uint8_t> pixels = noise(300, 4);
    const std::vector<std::uint8_t> blocks = test::subBlocks(test::lzwEncode(pixels, 2));
    const Decoded decoded = decodeBlocks(blocks, 2, 100);
    EXPECT_EQ(decoded.outcome, Outcome::Complete);
    EXPECT_EQ(decoded.pixels, std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 100));
    EXPECT_EQ(decoded.consumed, blocks.size());
}

// A full picture followed by a megabyte of the table's longest string: decoding must stop where the picture
// fills, not spell out 4091 letters for every code that follows.
TEST(LzwDecoder, StopsReadingCodesOnceThePictureIsFull)
{
    const std::vector<std::uint8_t> blocks = test::subBlocks(test::lzwLongestStringRepeated(700000));
    // 700000 codes of 12 bits come to about 1050000 bytes, just over 1 << 20.
    ASSERT_GT(blocks.size(), std::size_t{1} << 20);
    const Decoded decoded = decodeBlocks(blocks, 2, 64 * 64);
    EXPECT_EQ(decoded.outcome, Outcome::Complete);
    EXPECT_EQ(decoded.pixels, std::vector<std::uint8_t>(64 * 64, 0));
    // The runs 1, 2, ... 91 fill 4096 pixels: about a hundred codes of at most 7 bits.
    EXPECT_LT(decoded.decodedUpTo, 200u);
    // Even after decoding stops early, skipRest walks the remaining megabyte of sub-blocks up to
    // the terminator.
    EXPECT_EQ(decoded.consumed, blocks.size());
}

TEST(LzwDecoder, SkipsWhateverFollowsTheEndCodeInItsSubBlock)
{
    const std::vector<std::uint8_t> pixels = noise(100, 4);
    std::vector<std::uint8_t> codes = test::lzwEncode(pixels, 2);
    // About a hundred pixels at code size 2 need well under 255 bytes, so these bytes share the
    // one data sub-block after the end code. The 0x00 and 0x02 would read as a terminator and a
    // length only if taken as framing.
    codes.insert(codes.end(), {0x00, 0x02, 0x00, 0x2C}); // padding that looks like sub-block lengths
    std::vector<std::uint8_t> blocks = test::subBlocks(codes);
    // Offset just past the zero terminator. The ';' pushed after it must stay unread, so consumed
    // is compared with chainEnd, not with blocks.size().
    const std::size_t chainEnd = blocks.size();
    blocks.push_back(';');
    const Decoded decoded = decodeBlocks(blocks, 2, pixels.size());
    EXPECT_EQ(decoded.outcome, Outcome::Complete);
    EXPECT_EQ(decoded.pixels, pixels);
    EXPECT_EQ(decoded.consumed, chainEnd);
}

struct ShortCase
{
    std::string name;
    LzwEncodeOptions options;
    bool terminator;
};

std::ostream& operator<<(std::ostream& out, const ShortCase& c)
{
    return out << c.name;
}

class LzwShortDataTest : public ::testing::TestWithParam<ShortCase>
{};

TEST_P(LzwShortDataTest, ReportsAPictureLeftIncomplete)
{
    const ShortCase& c = GetParam();
    // 200 pixels are encoded while 400 are asked for below, so the data always runs out first.
    std::vector<std::uint8_t> blocks = test::subBlocks(test::lzwEncode(noise(200, 4), 2, c.options));
    // Dropping the zero terminator makes the input end inside the chain itself.
    if (!c.terminator)
        blocks.pop_back();
    const Decoded decoded = decodeBlocks(blocks, 2, 400);
    EXPECT_EQ(decoded.outcome, Outcome::Short);
    // The pixels decoded before the end are kept, so the size shows exactly how many arrived.
    EXPECT_EQ(decoded.pixels.size(), 200u);
    EXPECT_EQ(decoded.consumed, blocks.size());
}

INSTANTIATE_TEST_SUITE_P(Endings, LzwShortDataTest,
                         ::testing::Values(ShortCase{"EndCodeTooEarly", {}, true},
                                           ShortCase{"SubBlocksEndWithoutEndCode", {.endCode = false}, true},
                                           ShortCase{"DataEndsInsideTheSubBlocks", {.endCode = false}, false}),
                         [](const auto& info) { return info.param.name; });

struct BadCodeCase
{
    std::string name;
    std::vector<int> codes; // 3 bits each: initial code size 2, so clear 4, end 5, first free entry 6
    std::size_t pixelCount;
    Outcome expected;
};

std::ostream& operator<<(std::ostream& out, const BadCodeCase& c)
{
    return out << c.name;
}

class LzwBadCodeTest : public ::testing::TestWithParam<BadCodeCase>
{};

// Every code is packed at 3 bits, as in a stream whose table hasn't grown past 8 entries.
TEST_P(LzwBadCodeTest, StopsAtACodeBeyondTheTable)
{
    const BadCodeCase& c = GetParam();
    CodePacker packer;
    for (const int code : c.codes)
        packer.put(code, 3);
    const Decoded decoded = decodeBlocks(test::subBlocks(packer.bytes()), 2, c.pixelCount);
    EXPECT_EQ(decoded.outcome, c.expected);
}

// In {4, 1, 7}, the clear sets the next free entry to 6 and the literal 1 defines nothing yet, so
// 7 lies beyond the table. {4, 1, 2, 4, 6} defines 6, then the second clear forgets it. With a
// picture of 1 pixel, the literal 1 fills it, so the 7 after it doesn't make the outcome BadCode.
INSTANTIATE_TEST_SUITE_P(Codes, LzwBadCodeTest,
                         ::testing::Values(BadCodeCase{"BeyondTheFirstFreeEntry", {4, 7}, 10, Outcome::BadCode},
                                           BadCodeCase{"FreeEntryWithNothingBefore", {4, 6}, 10, Outcome::BadCode},
                                           BadCodeCase{"BeyondTheTableAfterALiteral", {4, 1, 7}, 10, Outcome::BadCode},
                                           BadCodeCase{"WithoutALeadingClear", {1, 7}, 10, Outcome::BadCode},
                                           BadCodeCase{"FreeEntryAfterAClear", {4, 1, 2, 4, 6}, 10, Outcome::BadCode},
                                           BadCodeCase{"OnlyAfterThePictureIsFull", {4, 1, 7}, 1, Outcome::Complete}),
                         [](const auto& info) { return info.param.name; });

class LzwCodeSizeTest : public ::testing::TestWithParam<int>
{};

TEST_P(LzwCodeSizeTest, RefusesAnInitialCodeSizeOutside1To8)
{
    // The data is valid for code size 2; only the size passed to the decoder differs, so the
    // refusal comes from checking that size.
    const std::vector<std::uint8_t> blocks = test::subBlocks(test::lzwEncode(std::vector<std::uint8_t>(50, 1), 2));
    EXPECT_EQ(decodeBlocks(blocks, GetParam(), 50).outcome, Outcome::BadCode);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LzwCodeSizeTest, ::testing::Values(0, 9, 11, 12, 255));

TEST(Interlace, SendsEvery8thRowFrom0Then4ThenEvery4thFrom2ThenOddRows)
{
    // For height 10: every 8th row from 0 gives 0, 8; then row 4; then every 4th from 2 gives 2,
    // 6; then the odd rows 1, 3, 5, 7, 9.
    EXPECT_EQ(interlacedRowOrder(10), (std::vector<int>{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}));
    // Heights 0 to 20 include heights where early passes are empty. Sorted, each height's order
    // must list every row exactly once.
    for (int height = 0; height <= 20; ++height) {
        std::vector<int> rows = interlacedRowOrder(height);
        std::sort(rows.begin(), rows.end());
        std::vector<int> expected(static_cast<std::size_t>(height));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(rows, expected) << "height " << height;
    }
}

} // namespace

} // namespace zelvor
