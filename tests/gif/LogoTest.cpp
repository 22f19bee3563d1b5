/*
 * Checks the logo GIF the program ships with. The first test decodes it and checks its size, frame
 * count, transparency and repeat count. The second plays it to the end through a GifPlayer and
 * inspects the last composed picture. Both tests read the file afresh from the folder named by the
 * ZELVOR_LOGO_FOLDER macro.
 */
#include "controls/gif/GifDecoder.h"
#include "controls/gif/GifPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace zelvor {

namespace {

std::vector<std::uint8_t> readShippedLogo()
{
    std::ifstream file(ZELVOR_LOGO_FOLDER "/Logo.gif", std::ios::binary);
    // If the file can't be opened, the failed stream yields no characters. An empty vector then
    // reaches the decoder, and the ok() assertion fails instead of the read throwing.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(ShippedLogo, IsAnAnimationOverATransparentBackgroundWithARepeatCount)
{
    const GifDecodeResult result = GifDecoder::decode(readShippedLogo());
    ASSERT_TRUE(result.ok()) << gifErrorName(result.error);
    EXPECT_EQ(result.damage, GifError::None);
    EXPECT_EQ(result.animation.width, 121);
    EXPECT_EQ(result.animation.height, 89);
    EXPECT_GE(result.animation.frames.size(), 4u);
    EXPECT_TRUE(result.animation.hasTransparency());
    EXPECT_GT(result.animation.repeatCount, 0);
}

TEST(ShippedLogo, PlaysItsPassesAndStopsWithTheWordOverTheBackground)
{
    GifDecodeResult result = GifDecoder::decode(readShippedLogo());
    ASSERT_TRUE(result.ok());
    GifPlayer player;
    player.setAnimate(true);
    player.load(std::make_shared<const GifAnimation>(std::move(result.animation)));
    int steps = 0;
    // The 10000-step cap stops a timer that never switches off from hanging the run; the equality
    // below then fails instead.
    while (player.timerEnabled() && steps < 10000) {
        player.step();
        ++steps;
    }
    // Each pass steps through every frame once. For example, 4 frames with a repeat count of 3
    // need exactly 12 steps, and one step too many or too few breaks this.
    EXPECT_EQ(steps, player.frameCount() * player.repeatCount());
    EXPECT_EQ(player.currentFrame(), player.frameCount());
    const GifComposer& composer = player.composer();
    EXPECT_TRUE(composer.showsBackground(0, 0));
    EXPECT_TRUE(composer.showsBackground(120, 88));
    // Counts pixels whose top byte, taken here as alpha, is fully opaque. More than 500 means the
    // word is drawn, while the corners checked above stay background.
    const auto opaque = std::count_if(composer.pixels().begin(), composer.pixels().end(),
                                      [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
    EXPECT_GT(opaque, 500);
}

} // namespace

} // namespace zelvor
