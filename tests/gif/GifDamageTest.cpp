/*
 * Feeds damaged, cut and oversized GIF streams built with GifBuilder and the LZW helpers to
 * test::decodeBytes, and checks how the decoder stops. Trouble before any frame is decoded shows
 * in result.error with no frames. Trouble after at least one good frame leaves ok() true, keeps
 * the earlier frames and reports the problem in result.damage. The cases cover bad starts, a cut
 * at every byte, broken image data, a stray block byte, and the size and pixel limits.
 */
#include "tests/gif/GifSamples.h"
#include "tests/gif/LzwEncoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelvor {

namespace {

using test::distinctPalette;
using test::GifBuilder;
using test::patternImage;
using test::solidImage;
using test::TestImage;

std::vector<std::uint8_t> prefix(const std::vector<std::uint8_t>& bytes, std::size_t length)
{
    // length must not exceed bytes.size(); the result is the first length bytes.
    return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

struct BadStartCase
{
    std::string name;
    std::vector<std::uint8_t> bytes;
    GifError error;
};

std::ostream& operator<<(std::ostream& out, const BadStartCase& c)
{
    return out << c.name;
}

class BadStartTest : public ::testing::TestWithParam<BadStartCase>
{};

TEST_P(BadStartTest, FailsWithoutFrames)
{
    const GifDecodeResult result = test::decodeBytes(GetParam().bytes);
    EXPECT_EQ(result.error, GetParam().error) << gifErrorName(result.error);
    EXPECT_TRUE(result.animation.frames.empty());
}

std::vector<std::uint8_t> headerOnly()
{
    // Six bytes: only the signature, with the logical screen missing.
    return prefix(GifBuilder(4, 4).bytes(), 6);
}

std::vector<std::uint8_t> globalTableCutShort()
{
    const std::vector<std::uint8_t> bytes = GifBuilder(4, 4, distinctPalette(4)).bytes();
    // Dropping the last byte cuts the final colour of the global table.
    return prefix(bytes, bytes.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStartTest,
    ::testing::Values(BadStartCase{"Empty", {}, GifError::Empty},
                      BadStartCase{"TwoBytes", {'G', 'I'}, GifError::NotGif},
                      BadStartCase{"Png", {0x89, 'P', 'N', 'G', 13, 10, 26, 10}, GifError::NotGif},
                      BadStartCase{"HeaderOnly", headerOnly(), GifError::Truncated},
                      BadStartCase{"GlobalTableCutShort", globalTableCutShort(), GifError::Truncated},
                      BadStartCase{"NoImage", GifBuilder(4, 4).repeat(0).finish(), GifError::NoImage}),
    [](const auto& info) { return info.param.name; });

TEST(GifDamage, TruncationAtAnyByteKeepsOnlyTheFramesCompleteBeforeIt)
{
    const test::SampleFile sample = test::twoFrameSample();
    const GifDecodeResult whole = test::decodeBytes(sample.bytes);
    ASSERT_TRUE(whole.ok());
    ASSERT_EQ(whole.animation.frames.size(), 2u);
    std::size_t previousCount = 0;
    // Every prefix is tried, from empty up to one byte short of the whole file.
    for (std::size_t length = 0; length < sample.bytes.size(); ++length) {
        const GifDecodeResult cut = test::decodeBytes(prefix(sample.bytes, length));
        const std::size_t count = cut.animation.frames.size();
        // A cut file counts as readable exactly when at least one frame survived.
        ASSERT_EQ(cut.ok(), count > 0) << length;
        // Frames only accumulate as more bytes are kept, and each kept frame matches the whole
        // file's frame in pixels and comment.
        ASSERT_GE(count, previousCount) << length;
        for (std::size_t frame = 0; frame < count; ++frame) {
            ASSERT_EQ(cut.animation.frames[frame].indices, whole.animation.frames[frame].indices) << length;
            ASSERT_EQ(cut.animation.frames[frame].comment, whole.animation.frames[frame].comment) << length;
        }
        previousCount = count;
    }
    const auto framesIn = [&](std::size_t length) {
        return test::decodeBytes(prefix(sample.bytes, length)).animation.frames.size();
    };
    for (std::size_t frame = 0; frame < 2; ++frame) {
        // frameStarts and frameEnds bound each frame's bytes in the sample. A frame from byte 100
        // to 140 would be cut at 120, inside its data.
        const std::size_t middle = (sample.frameStarts[frame] + sample.frameEnds[frame]) / 2;
        EXPECT_EQ(framesIn(middle), frame) << "a frame cut in its data is dropped";
        EXPECT_EQ(framesIn(sample.frameEnds[frame] - 1), frame + 1) << "a whole picture needs no terminator";
        EXPECT_EQ(framesIn(sample.frameEnds[frame]), frame + 1);
    }
}

// Initial code size 2, codes of 3 bits: clear, literal 1, then 7, beyond the first free entry (6).
std::vector<std::uint8_t> badCodeData()
{
    test::CodePacker packer;
    for (const int code : {4, 1, 7})
        packer.put(code, 3);
    // Initial code size byte 2, then the packed codes as sub-blocks.
    std::vector<std::uint8_t> data{2};
    const std::vector<std::uint8_t> blocks = test::subBlocks(packer.bytes());
    data.insert(data.end(), blocks.begin(), blocks.end());
    return data;
}

// Image data for half of a 4 × 4 picture, properly ended.
std::vector<std::uint8_t> halfPictureData()
{
    std::vector<std::uint8_t> data{2};
    // Eight pixels are half of the 16 that a 4 × 4 frame needs. The encoded stream is complete, so
    // the shortage of pixels is what must be reported.
    const std::vector<std::uint8_t> blocks = test::subBlocks(test::lzwEncode(std::vector<std::uint8_t>(8, 1), 2));
    data.insert(data.end(), blocks.begin(), blocks.end());
    return data;
}

struct DamagedFrameCase
{
    std::string name;
    std::vector<std::uint8_t> data;
    // Expected error, both as the first frame's error and as damage after a good frame.
    GifError damage;
};

std::ostream& operator<<(std::ostream& out, const DamagedFrameCase& c)
{
    return out << c.name;
}

class DamagedFrameTest : public ::testing::TestWithParam<DamagedFrameCase>
{};

TEST_P(DamagedFrameTest, FailsAsFirstFrame)
{
    const GifDecodeResult result = test::decodeBytes(
        GifBuilder(4, 4, distinctPalette(4)).imageWithData(solidImage(4, 4, 1), GetParam().data).finish());
    EXPECT_EQ(result.error, GetParam().damage) << gifErrorName(result.error);
    EXPECT_TRUE(result.animation.frames.empty());
}

TEST_P(DamagedFrameTest, EndsTheReadingAfterEarlierFrames)
{
    // The third, valid frame is never reached: the damage ends the reading, so only the first
    // frame is kept.
    const GifDecodeResult result = test::decodeBytes(GifBuilder(4, 4, distinctPalette(4))
                                                         .image(patternImage(4, 4, 4))
                                                         .imageWithData(solidImage(4, 4, 1), GetParam().data)
                                                         .image(solidImage(4, 4, 2))
                                                         .finish());
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.damage, GetParam().damage) << gifErrorName(result.damage);
    ASSERT_EQ(result.animation.frames.size(), 1u);
    EXPECT_EQ(result.animation.frames[0].indices, patternImage(4, 4, 4).indices);
}

// The code size 0 and 12 cases each carry one sub-block of a single zero byte and a terminator,
// and both are refused as BadCode. NoDataAtAll has a code size and a terminator with no sub-block.
INSTANTIATE_TEST_SUITE_P(Data, DamagedFrameTest,
                         ::testing::Values(DamagedFrameCase{"CodeBeyondTheTable", badCodeData(), GifError::BadCode},
                                           DamagedFrameCase{"InitialCodeSizeZero", {0, 1, 0, 0}, GifError::BadCode},
                                           DamagedFrameCase{"InitialCodeSize12", {12, 1, 0, 0}, GifError::BadCode},
                                           DamagedFrameCase{"HalfAPicture", halfPictureData(), GifError::Truncated},
                                           DamagedFrameCase{"NoDataAtAll", {2, 0}, GifError::Truncated}),
                         [](const auto& info) { return info.param.name; });

// A megabyte of codes after the picture is full (each the table's longest string) costs no decoding: the frame
// is kept, the rest of its data skipped, and the next frame read. Before, such a file took seconds to load.
TEST(GifDamage, CodesAfterAFullPictureAreSkippedUnread)
{
    std::vector<std::uint8_t> data{2};
    // The codes from lzwLongestStringRepeated(700000), split into sub-blocks, make the data that
    // the size check below confirms exceeds 1 MiB.
    const std::vector<std::uint8_t> blocks = test::subBlocks(test::lzwLongestStringRepeated(700000));
    data.insert(data.end(), blocks.begin(), blocks.end());
    // The first frame's descriptor is 64 × 64 with no local palette, and its pixels come only from
    // the long data.
    const std::vector<std::uint8_t> bytes = GifBuilder(64, 64, distinctPalette(4))
                                                .imageWithData(TestImage{.width = 64, .height = 64}, data)
                                                .image(solidImage(64, 64, 3))
                                                .finish();
    ASSERT_GT(bytes.size(), std::size_t{1} << 20);
    const GifDecodeResult result = test::decodeBytes(bytes);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.damage, GifError::None) << gifErrorName(result.damage);
    ASSERT_EQ(result.animation.frames.size(), 2u);
    // The first frame keeps its 4096 pixels, all index 0. The second is read normally, and the
    // skipped data raises no damage.
    EXPECT_EQ(result.animation.frames[0].indices, std::vector<std::uint8_t>(64 * 64, 0));
    EXPECT_EQ(result.animation.frames[1].indices, solidImage(64, 64, 3).indices);
}

TEST(GifDamage, StopsAtAByteThatStartsNoBlock)
{
    const GifDecodeResult result = test::decodeBytes(
        GifBuilder(2, 2, distinctPalette(2)).image(solidImage(2, 2, 1)).raw({'x'}).image(solidImage(2, 2, 0)).finish());
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.damage, GifError::BadBlock);
    // The image after the stray byte is never read.
    EXPECT_EQ(result.animation.frames.size(), 1u);
}

struct ScreenSizeCase
{
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const ScreenSizeCase& c)
{
    return out << c.width << " x " << c.height;
}

class HugeScreenTest : public ::testing::TestWithParam<ScreenSizeCase>
{};

TEST_P(HugeScreenTest, IsRefusedBeforeAnyImage)
{
    const std::vector<std::uint8_t> bytes =
        GifBuilder(GetParam().width, GetParam().height, distinctPalette(2)).image(solidImage(1, 1, 1)).finish();
    // Each size has a side above 4096 and is refused as TooLarge, even though its one image is 1 ×
    // 1.
    EXPECT_EQ(test::decodeBytes(bytes).error, GifError::TooLarge);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HugeScreenTest,
                         ::testing::Values(ScreenSizeCase{65535, 65535}, ScreenSizeCase{65535, 1},
                                           ScreenSizeCase{1, 4097}, ScreenSizeCase{4097, 4097}));

struct HugeFrameCase
{
    std::string name;
    // Only its position and size are used; the data is replaced.
    TestImage descriptor;
};

std::ostream& operator<<(std::ostream& out, const HugeFrameCase& c)
{
    return out << c.name;
}

class HugeFrameTest : public ::testing::TestWithParam<HugeFrameCase>
{};

TEST_P(HugeFrameTest, IsRefusedBeforeItsDataIsRead)
{
    // Only the descriptor matters: the data would be far too short for such a picture.
    const std::vector<std::uint8_t> bytes = GifBuilder(8, 8, distinctPalette(2))
                                                .image(solidImage(8, 8, 1))
                                                .imageWithData(GetParam().descriptor, {2, 0})
                                                .finish();
    const GifDecodeResult result = test::decodeBytes(bytes);
    // The oversized frame counts as damage after the first good frame, and the screen keeps its
    // width of 8.
    EXPECT_EQ(result.damage, GifError::TooLarge);
    EXPECT_EQ(result.animation.frames.size(), 1u);
    EXPECT_EQ(result.animation.width, 8);
}

// Widest and OneTooWide exceed 4096 by size alone. PushedRight ends at 4097 (4000 + 97) and
// PushedDown at 65536, going past the limit only through their offsets.
INSTANTIATE_TEST_SUITE_P(Descriptors, HugeFrameTest,
                         ::testing::Values(HugeFrameCase{"Widest", {.width = 65535, .height = 65535}},
                                           HugeFrameCase{"OneTooWide", {.width = 4097, .height = 1}},
                                           HugeFrameCase{"PushedRight", {.left = 4000, .width = 97, .height = 1}},
                                           HugeFrameCase{"PushedDown",
                                                         {.left = 1, .top = 65535, .width = 1, .height = 1}}),
                         [](const auto& info) { return info.param.name; });

TEST(GifDamage, LargestPictureAnnouncedWithoutItsDataIsTruncated)
{
    const std::vector<std::uint8_t> bytes = GifBuilder(4096, 4096, distinctPalette(2))
                                                .imageWithData(TestImage{.width = 4096, .height = 4096}, {8, 1, 0, 0})
                                                .finish();
    // Exactly 4096 per side passes the size limit, so the error found is Truncated, not TooLarge.
    EXPECT_EQ(test::decodeBytes(bytes).error, GifError::Truncated);
}

TEST(GifDamage, StopsOnceTheFramesTogetherExceedThePixelBudget)
{
    GifBuilder builder(8, 8, distinctPalette(2));
    for (int frame = 0; frame < 4; ++frame)
        builder.image(solidImage(8, 8, 1));
    // Each 8 × 8 frame costs 64 pixels. Three make 192, within the budget of 200; a fourth would
    // make 256, so it is refused.
    const GifDecodeResult result = test::decodeBytes(builder.finish(), GifLimits{.maxSide = 64, .maxTotalPixels = 200});
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.damage, GifError::TooLarge);
    // ok() stays true because earlier frames survived.
    EXPECT_EQ(result.animation.frames.size(), 3u);
}

} // namespace

} // namespace zelvor
