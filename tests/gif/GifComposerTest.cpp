/*
 * Tests GifComposer, which paints frames built by makeAnimation onto a canvas of ARGB pixels. Each
 * test constructs a composer, calls draw and dispose in the order a player would, and reads the
 * canvas back through pixel and showsBackground. The cases cover the starting canvas, transparent
 * pixels, each disposal method and reset.
 */
#include "controls/gif/GifComposer.h"

#include "tests/gif/AnimationFactory.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvor {

namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kYellow;
using test::TestFrame;

// Pixel value where the background shows: every channel, alpha included, is zero.
constexpr std::uint32_t kBackground = 0;
// Opaque black, with full alpha.
constexpr std::uint32_t kBlack = 0xFF000000u;

std::uint32_t argb(GifColour colour)
{
    // Palette colours are compared as opaque ARGB values.
    return colour.opaqueArgb();
}

TEST(GifComposer, StartsBlackWithTheBackgroundShowingOnlyWhenSomeFrameIsTransparent)
{
    const GifComposer opaque(test::makeAnimation(2, 2, {{.indices = {1}}}));
    // The second frame's transparency alone makes the whole canvas start from the background
    // instead of black.
    const GifComposer transparent(test::makeAnimation(2, 2, {{.indices = {1}}, {.indices = {1}, .transparent = true}}));
    EXPECT_EQ(opaque.pixels(), std::vector<std::uint32_t>(4, kBlack));
    EXPECT_EQ(transparent.pixels(), std::vector<std::uint32_t>(4, kBackground));
    EXPECT_TRUE(transparent.showsBackground(1, 1));
    EXPECT_FALSE(opaque.showsBackground(1, 1));
}

TEST(GifComposer, DrawsOpaquePixelsAndLeavesWhatLiesUnderTransparentOnes)
{
    GifComposer composer(test::makeAnimation(
        3, 2, {{.left = 1, .width = 2, .indices = {1}}, {.width = 3, .indices = {2, 0, 3}, .transparent = true}}));
    composer.draw(0);
    EXPECT_TRUE(composer.showsBackground(0, 0));
    EXPECT_EQ(composer.pixel(1, 0), argb(kRed));
    // The bottom row lies outside frame 1, so it still shows the background.
    EXPECT_TRUE(composer.showsBackground(1, 1));
    composer.draw(1);
    EXPECT_EQ(composer.pixel(0, 0), argb(kGreen));
    // The transparent index 0 in the middle leaves frame 1's red visible.
    EXPECT_EQ(composer.pixel(1, 0), argb(kRed));
    EXPECT_EQ(composer.pixel(2, 0), argb(kBlue));
}

struct DisposalCase
{
    int disposal;
    // Whether frame 3 is marked transparent, which makes the canvas start from the background
    // instead of black.
    bool transparentAnimation;
    std::uint32_t underSecondFrame; // after frame 2 was disposed of and frame 3 drawn
};

std::ostream& operator<<(std::ostream& out, const DisposalCase& c)
{
    return out << "disposal " << c.disposal << (c.transparentAnimation ? " with a mask" : "");
}

class DisposalCompositionTest : public ::testing::TestWithParam<DisposalCase>
{};

// Frame 1 fills three pixels red; frame 2 paints the middle one green; frame 3 paints the right one blue.
TEST_P(DisposalCompositionTest, ActsBeforeTheNextFrameIsDrawn)
{
    const DisposalCase& c = GetParam();
    GifComposer composer(test::makeAnimation(3, 1,
                                             {{.width = 3, .indices = {1}, .disposal = kDisposeKeep},
                                              {.left = 1, .indices = {2}, .disposal = c.disposal},
                                              {.left = 2, .indices = {3}, .transparent = c.transparentAnimation}}));
    composer.draw(0);
    // Frame 1 keeps its red row for frame 2 to draw over.
    composer.dispose(0);
    composer.draw(1);
    EXPECT_EQ(composer.pixel(1, 0), argb(kGreen));
    composer.dispose(1);
    composer.draw(2);
    EXPECT_EQ(composer.pixel(0, 0), argb(kRed));
    EXPECT_EQ(composer.pixel(1, 0), c.underSecondFrame);
    EXPECT_EQ(composer.pixel(2, 0), argb(kBlue));
}

// None and keep leave the green. Background clears the pixel to black, or to the transparent
// background when some frame is transparent. Previous restores frame 1's red either way.
INSTANTIATE_TEST_SUITE_P(Methods, DisposalCompositionTest,
                         ::testing::Values(DisposalCase{kDisposeNone, false, argb(kGreen)},
                                           DisposalCase{kDisposeKeep, false, argb(kGreen)},
                                           DisposalCase{kDisposeBackground, false, kBlack},
                                           DisposalCase{kDisposeBackground, true, kBackground},
                                           DisposalCase{kDisposePrevious, false, argb(kRed)},
                                           DisposalCase{kDisposePrevious, true, argb(kRed)}));

TEST(GifComposer, RestoresToPreviousWhatLayUnderTheFrameIncludingTheBackground)
{
    GifComposer composer(test::makeAnimation(
        2, 1, {{.width = 2, .indices = {4, 0}, .disposal = kDisposePrevious, .transparent = true}, {.indices = {1}}}));
    composer.draw(0);
    composer.dispose(0);
    // Disposing of the first frame brings back the untouched background, not black.
    EXPECT_TRUE(composer.showsBackground(0, 0));
    EXPECT_TRUE(composer.showsBackground(1, 0));
    composer.draw(1);
    // Frame 1 is drawn again over frame 2's red, so what its disposal restores is now red.
    composer.draw(0);
    EXPECT_EQ(composer.pixel(0, 0), argb(kYellow));
    composer.dispose(0);
    EXPECT_EQ(composer.pixel(0, 0), argb(kRed));
    composer.dispose(0); // a second disposal without drawing has nothing left to restore
    EXPECT_EQ(composer.pixel(0, 0), argb(kRed));
}

TEST(GifComposer, ResetClearsTheComposition)
{
    GifComposer composer(test::makeAnimation(1, 1, {{.indices = {1}}}));
    composer.draw(0);
    composer.reset();
    // Reset returns to the starting canvas, which is black because no frame is transparent.
    EXPECT_EQ(composer.pixel(0, 0), kBlack);
}

} // namespace

} // namespace zelvor
