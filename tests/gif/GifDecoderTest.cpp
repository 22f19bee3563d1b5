/*
 * Drives the GIF decoder with byte streams assembled by GifBuilder and checks the decoded
 * animation field by field. Each test builds a file in memory and passes it through
 * test::decodeBytes. It then compares frames, palettes, timings and screen size with the images
 * that went in. Parameterised suites sweep interlaced heights, disposal codes, delays and
 * application blocks, so each edge case gets its own named instance. onlyFrame is the shared gate
 * for single-image files.
 */
#include "tests/gif/GifSamples.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelvor {

namespace {

using test::distinctPalette;
using test::GifBuilder;
using test::patternImage;
using test::solidImage;
using test::TestControl;
using test::TestImage;

// Uses EXPECT rather than ASSERT so it can still return a value; with no frames it returns a
// default TFrame, so later field checks fail on values instead of indexing an empty vector.
TFrame onlyFrame(const GifDecodeResult& result)
{
    // Streams the error name into the failure message so a failed decode says why.
    EXPECT_TRUE(result.ok()) << gifErrorName(result.error);
    EXPECT_EQ(result.animation.frames.size(), 1u);
    return result.animation.frames.empty() ? TFrame{} : result.animation.frames[0];
}

TEST(GifDecoder, DecodesASingleFrameWithItsGlobalPalette)
{
    // Indices cycle through four values, so a two-bit palette is enough, as paletteBits below
    // confirms.
    const TestImage image = patternImage(5, 3, 4);
    const GifDecodeResult result = test::decodeBytes(GifBuilder(5, 3, distinctPalette(4)).image(image).finish());
    const TFrame frame = onlyFrame(result);
    EXPECT_EQ(result.damage, GifError::None);
    EXPECT_EQ(result.animation.width, 5);
    EXPECT_EQ(result.animation.height, 3);
    // With no application block, the repeat count defaults to one pass, as in the Absent repeat
    // case.
    EXPECT_EQ(result.animation.repeatCount, 1);
    EXPECT_EQ(result.animation.paletteBits, 2);
    EXPECT_EQ(result.animation.globalPalette[3], distinctPalette(4)[3]);
    EXPECT_EQ(frame.indices, image.indices);
    EXPECT_EQ(frame.palette[2], distinctPalette(4)[2]);
    EXPECT_FALSE(frame.hasLocalPalette);
    EXPECT_FALSE(frame.interlaced);
    EXPECT_FALSE(frame.transparent);
    EXPECT_EQ(frame.disposal, kDisposeNone);
    // No control block means a zero delay, which the decoder raises to the 1 ms floor that
    // DelayTest checks.
    EXPECT_EQ(frame.delayMs, 1);
    // pictureAt goes through the palette: the index at (1, 0) maps to its colour with full alpha.
    EXPECT_EQ(frame.pictureAt(1, 0), distinctPalette(4)[image.indices[1]].opaqueArgb());
    EXPECT_FALSE(result.animation.hasTransparency());
}

TEST(GifDecoder, AcceptsTheOlderVersionAndAMissingTrailer)
{
    // bytes() is used instead of finish(), so the stream ends after the image with no trailer.
    std::vector<std::uint8_t> bytes = GifBuilder(2, 2, distinctPalette(2)).image(solidImage(2, 2, 1)).bytes();
    // Bytes 3 to 5 hold the version, so overwriting the first two turns 89a into 87a.
    bytes[3] = '8';
    bytes[4] = '7';
    EXPECT_EQ(onlyFrame(test::decodeBytes(bytes)).indices, std::vector<std::uint8_t>(4, 1));
}

TEST(GifDecoder, UsesAnAllBlackPaletteWithoutAGlobalTable)
{
    // Without a palette argument no global table is written, so every entry must equal a default
    // GifColour.
    const TFrame frame = onlyFrame(test::decodeBytes(GifBuilder(3, 1).image(patternImage(3, 1, 3)).finish()));
    for (const GifColour& colour : frame.palette)
        ASSERT_EQ(colour, GifColour{});
}

TEST(GifDecoder, GivesEachFrameItsLocalPaletteOrTheGlobalOne)
{
    // Sixteen colours need a four-bit local table, while the global table has only four entries.
    TestImage local = patternImage(4, 4, 16);
    local.localPalette = distinctPalette(16);
    // All global entries share one colour, so a match with global[1] proves the global table was
    // used.
    std::vector<GifColour> global(4, GifColour{200, 100, 50});
    const GifDecodeResult result =
        test::decodeBytes(GifBuilder(4, 4, global).image(local).image(solidImage(4, 4, 1)).finish());
    ASSERT_EQ(result.animation.frames.size(), 2u);
    const TFrame& first = result.animation.frames[0];
    const TFrame& second = result.animation.frames[1];
    EXPECT_TRUE(first.hasLocalPalette);
    EXPECT_EQ(first.paletteBits, 4);
    EXPECT_EQ(first.palette[9], distinctPalette(16)[9]);
    EXPECT_FALSE(second.hasLocalPalette);
    EXPECT_EQ(second.palette[1], global[1]);
    // Expected to be 4, the local table's depth, although the global table needs only two bits.
    EXPECT_EQ(result.animation.paletteBits, 4);
}

class InterlacedTest : public ::testing::TestWithParam<int>
{};

TEST_P(InterlacedTest, PutsTheRowsBackInOrder)
{
    // The height comes from the parameter; interlacing stores rows in four passes, with strides 8,
    // 8, 4 and 2, starting at rows 0, 4, 2 and 1.
    TestImage image = patternImage(3, GetParam(), 7);
    image.interlaced = true;
    const TFrame frame =
        onlyFrame(test::decodeBytes(GifBuilder(3, GetParam(), distinctPalette(8)).image(image).finish()));
    EXPECT_TRUE(frame.interlaced);
    EXPECT_EQ(frame.indices, image.indices);
}

// Heights at, just below and just above the pass strides leave some passes empty and others partly
// filled.
INSTANTIATE_TEST_SUITE_P(Heights, InterlacedTest, ::testing::Values(1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 33));

// Pairs the disposal code written into the control block with the code the decoder should report.
struct DisposalCase
{
    int inFile;
    int decoded;
};

// Lets gtest print a failing case readably; the other case structs do the same.
std::ostream& operator<<(std::ostream& out, const DisposalCase& c)
{
    return out << c.inFile << " -> " << c.decoded;
}

class DisposalTest : public ::testing::TestWithParam<DisposalCase>
{};

TEST_P(DisposalTest, TakesReservedValuesAsRestoreToBackground)
{
    const std::vector<std::uint8_t> bytes = GifBuilder(1, 1, distinctPalette(2))
                                                .control({.disposal = GetParam().inFile})
                                                .image(solidImage(1, 1, 1))
                                                .finish();
    EXPECT_EQ(onlyFrame(test::decodeBytes(bytes)).disposal, GetParam().decoded);
}

// Codes 4 to 7 are reserved, so the cases expect them to come back as 2, restore to background.
INSTANTIATE_TEST_SUITE_P(Values, DisposalTest,
                         ::testing::Values(DisposalCase{0, 0}, DisposalCase{1, 1}, DisposalCase{2, 2},
                                           DisposalCase{3, 3}, DisposalCase{4, 2}, DisposalCase{5, 2},
                                           DisposalCase{7, 2}));

// Pairs a delay in hundredths of a second with the expected milliseconds.
struct DelayCase
{
    int hundredths;
    int milliseconds;
};

std::ostream& operator<<(std::ostream& out, const DelayCase& c)
{
    return out << c.hundredths << " hundredths";
}

class DelayTest : public ::testing::TestWithParam<DelayCase>
{};

TEST_P(DelayTest, CountsTenMillisecondsAHundredthAndAtLeastOne)
{
    const std::vector<std::uint8_t> bytes = GifBuilder(1, 1, distinctPalette(2))
                                                .control({.delayHundredths = GetParam().hundredths})
                                                .image(solidImage(1, 1, 1))
                                                .finish();
    EXPECT_EQ(onlyFrame(test::decodeBytes(bytes)).delayMs, GetParam().milliseconds);
}

// A delay of 0 becomes 1, so no frame has zero delay; 65535, the largest 16-bit value, must come
// through as 655350 without clipping.
INSTANTIATE_TEST_SUITE_P(Values, DelayTest,
                         ::testing::Values(DelayCase{0, 1}, DelayCase{1, 10}, DelayCase{7, 70},
                                           DelayCase{65535, 655350}));

TEST(GifDecoder, ReadsTransparencyAndForgetsTheControlAfterItsImage)
{
    const TestImage image = patternImage(4, 2, 4);
    // The control block precedes only the first image, so the second must fall back to no
    // transparency, no disposal and the 1 ms delay.
    const GifDecodeResult result = test::decodeBytes(GifBuilder(4, 2, distinctPalette(4))
                                                         .control({.disposal = 3, .transparentIndex = 2})
                                                         .image(image)
                                                         .image(image)
                                                         .finish());
    ASSERT_EQ(result.animation.frames.size(), 2u);
    const TFrame& first = result.animation.frames[0];
    EXPECT_TRUE(first.transparent);
    EXPECT_EQ(first.transparentIndex, 2);
    EXPECT_EQ(first.transparentColour, distinctPalette(4)[2]);
    EXPECT_TRUE(result.animation.hasTransparency());
    // Row 1 starts at index 4 of the 4-wide image, so indices[4 + x] is pixel (x, 1); it is
    // transparent exactly when that index is 2.
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(first.isTransparentAt(x, 1), image.indices[4 + x] == 2) << x;
    const TFrame& second = result.animation.frames[1];
    EXPECT_FALSE(second.transparent);
    EXPECT_EQ(second.disposal, kDisposeNone);
    EXPECT_EQ(second.delayMs, 1);
}

TEST(GifDecoder, GivesEachCommentToTheNextFrame)
{
    GifBuilder builder(1, 1, distinctPalette(2));
    // Of the two comments before the first image, only the later one is expected to survive.
    builder.comment("dropped: another comment follows").comment("a comment longer than one sub-block");
    builder.image(solidImage(1, 1, 0)).image(solidImage(1, 1, 1)).comment("third").image(solidImage(1, 1, 0));
    // A comment after the last image has no following frame and is expected to be dropped; frame 1
    // had none before it.
    const GifDecodeResult result = test::decodeBytes(builder.comment("after the last image").finish());
    ASSERT_EQ(result.animation.frames.size(), 3u);
    EXPECT_EQ(result.animation.frames[0].comment, "a comment longer than one sub-block");
    EXPECT_EQ(result.animation.frames[1].comment, "");
    EXPECT_EQ(result.animation.frames[2].comment, "third");
}

// An empty identifier means no application block is written; name labels the test instance.
struct RepeatCase
{
    std::string name;
    std::string identifier;
    std::vector<std::uint8_t> data;
    int repeatCount;
};

std::ostream& operator<<(std::ostream& out, const RepeatCase& c)
{
    return out << c.name;
}

class RepeatCountTest : public ::testing::TestWithParam<RepeatCase>
{};

TEST_P(RepeatCountTest, ComesFromTheNetscapeBlockOnly)
{
    GifBuilder builder(1, 1, distinctPalette(2));
    if (!GetParam().identifier.empty())
        builder.application(GetParam().identifier, GetParam().data);
    const GifDecodeResult result = test::decodeBytes(builder.image(solidImage(1, 1, 1)).finish());
    EXPECT_EQ(result.animation.repeatCount, GetParam().repeatCount);
}

// A data block starting with 1 carries the count as low byte then high byte, so 0x34, 0x12 gives
// 0x1234, and 0 means forever. A block starting with 2, or any other identifier, leaves the
// default of 1.
INSTANTIATE_TEST_SUITE_P(Blocks, RepeatCountTest,
                         ::testing::Values(RepeatCase{"Absent", "", {}, 1},
                                           RepeatCase{"ForEver", "NETSCAPE2.0", {1, 0, 0}, 0},
                                           RepeatCase{"Five", "NETSCAPE2.0", {1, 5, 0}, 5},
                                           RepeatCase{"Large", "NETSCAPE2.0", {1, 0x34, 0x12}, 0x1234},
                                           RepeatCase{"BufferingBlock", "NETSCAPE2.0", {2, 0, 0, 1, 0}, 1},
                                           RepeatCase{"OtherApplication", "ANIMEXTS1.0", {1, 7, 0}, 1}),
                         [](const auto& info) { return info.param.name; });

// Plain text sits between the control block and its image; the 3-hundredth delay reaching the
// image shows it was skipped without consuming the control.
TEST(GifDecoder, SkipsPlainTextKeepingTheControlForTheNextImage)
{
    const std::vector<std::uint8_t> bytes = GifBuilder(2, 1, distinctPalette(2))
                                                .control({.delayHundredths = 3})
                                                .plainText()
                                                .image(solidImage(2, 1, 1))
                                                .finish();
    EXPECT_EQ(onlyFrame(test::decodeBytes(bytes)).delayMs, 30);
}

// The first image spans rows 4 to 9 and the second columns 3 to 7, so the 2×2 screen must grow to
// 8 wide (3 + 5) and 10 high (4 + 6).
TEST(GifDecoder, EnlargesTheLogicalSizeToCoverEveryFrame)
{
    const GifDecodeResult result = test::decodeBytes(GifBuilder(2, 2, distinctPalette(2))
                                                         .image(solidImage(1, 6, 1, 0, 4))
                                                         .image(solidImage(5, 1, 1, 3, 0))
                                                         .finish());
    EXPECT_EQ(result.animation.width, 8);
    EXPECT_EQ(result.animation.height, 10);
}

TEST(GifDecoder, KeepsAnEmptyImageAsAFrame)
{
    // A default TestImage has zero size and no indices, yet it must still yield a frame.
    const TFrame frame = onlyFrame(test::decodeBytes(GifBuilder(2, 2).image(TestImage{}).finish()));
    EXPECT_EQ(frame.width, 0);
    EXPECT_TRUE(frame.indices.empty());
}

TEST(GifDecoder, KeepsTheFirst256ImagesOnly)
{
    // Each of 256 one-pixel images carries its own loop index, 0 to 255, filling the frame limit.
    GifBuilder builder(1, 1, distinctPalette(256));
    for (int image = 0; image < 256; ++image)
        builder.image(solidImage(1, 1, static_cast<std::uint8_t>(image)));
    builder.image(solidImage(1, 1, 7, 40, 30)); // would widen the logical screen if it were read
    const GifDecodeResult result = test::decodeBytes(builder.finish());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.animation.frames.size(), 256u);
    // The last frame kept holds index 255, so the cut came after the 256th image and not earlier.
    EXPECT_EQ(result.animation.frames[255].indices, std::vector<std::uint8_t>{255});
    EXPECT_EQ(result.animation.width, 1);
    EXPECT_EQ(result.animation.height, 1);
}

} // namespace

} // namespace zelvor
