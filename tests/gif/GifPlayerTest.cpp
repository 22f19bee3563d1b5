/*
 * Exercises GifPlayer on small synthetic animations through its callbacks, frame counter, composed
 * pixels and the timer state it reports. The fixture records the four callbacks as the letters c,
 * C, r and t in log, so tests compare exact sequences. Tests call step themselves, as a timer tick
 * would. timerEnabled and timerInterval show what the player asks of its timer. composedFrame
 * recovers which numbered frame is on screen from the single pixel's colour.
 */
#include "controls/gif/GifPlayer.h"

#include "tests/gif/AnimationFactory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelvor {

namespace {

using test::TestFrame;

// Frame k (1-based) paints the single pixel with colour index k, so the pixel tells which frame is shown.
std::shared_ptr<const GifAnimation> numberedFrames(int count, int repeatCount, std::vector<int> delays = {})
{
    std::vector<TestFrame> frames;
    for (int k = 1; k <= count; ++k)
        frames.push_back({.indices = {static_cast<std::uint8_t>(k)},
                          .delayMs = k <= static_cast<int>(delays.size()) ? delays[k - 1] : 100});
    return test::makeAnimation(1, 1, frames, repeatCount);
}

class GifPlayerTest : public ::testing::Test
{
protected:
    // Every lookup uses frame 1's palette and tries only entries 1 to 4, so it can name at most
    // four frames; 0 means no entry matched.
    int composedFrame() const
    {
        const std::uint32_t pixel = player.composer().pixel(0, 0);
        const TFrame& first = player.animation()->frames[0];
        for (int k = 1; k <= 4; ++k)
            if (first.palette[k].opaqueArgb() == pixel)
                return k;
        return 0;
    }

    // Steps as a timer would, while it runs; how many steps were taken.
    int playUntilStopped(int limit)
    {
        int steps = 0;
        // The limit bounds looping animations so the test always ends; a result equal to limit
        // means the timer was still running.
        while (player.timerEnabled() && steps < limit) {
            player.step();
            ++steps;
        }
        return steps;
    }

    std::string log;
    // The callbacks append in constructor order, so expectations such as "ctC" are written in
    // these letters.
    GifPlayer player{GifPlayer::Events{[this] { log += 'c'; }, [this] { log += 'C'; }, [this] { log += 'r'; },
                                       [this] { log += 't'; }}};
};

TEST_F(GifPlayerTest, LoadShowsFrame1BetweenTheTwoEvents)
{
    player.load(numberedFrames(3, 1));
    // Events raised earlier during load are ignored; only the tail from the first 'c' is compared.
    EXPECT_EQ(log.substr(log.find('c')), "cCr");
    EXPECT_EQ(player.currentFrame(), 1);
    EXPECT_EQ(composedFrame(), 1);
    EXPECT_EQ(player.passCount(), 1);
    EXPECT_FALSE(player.timerEnabled());
}

struct StartCase
{
    int frames;
    bool animate;
    bool runs;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c)
{
    return out << c.frames << " frames, Animate " << c.animate;
}

class PlayerStartTest : public GifPlayerTest, public ::testing::WithParamInterface<StartCase>
{};

TEST_P(PlayerStartTest, RunsTheTimerAtOnceOnlyForAnAnimatedFileWithAnimateSet)
{
    player.setAnimate(GetParam().animate);
    player.load(numberedFrames(GetParam().frames, 0));
    EXPECT_EQ(player.timerEnabled(), GetParam().runs);
    if (GetParam().runs) {
        // The first tick is asked for after 1 ms, so frame 1's own delay starts with the first
        // step.
        EXPECT_EQ(player.timerInterval(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PlayerStartTest,
                         ::testing::Values(StartCase{1, true, false}, StartCase{1, false, false},
                                           StartCase{3, false, false}, StartCase{3, true, true}));

TEST_F(GifPlayerTest, FirstStepKeepsFrame1ForItsOwnDelay)
{
    player.setAnimate(true);
    player.load(numberedFrames(3, 0, {100, 200, 300}));
    // The first step keeps frame 1 and sets its delay; each later step advances one frame and sets
    // that frame's delay, wrapping from 3 to 1.
    const std::vector<std::pair<int, int>> expected{{1, 100}, {2, 200}, {3, 300}, {1, 100}, {2, 200}};
    for (const auto& [shown, interval] : expected) {
        player.step();
        EXPECT_EQ(player.currentFrame(), shown);
        EXPECT_EQ(composedFrame(), shown);
        EXPECT_EQ(player.timerInterval(), interval);
    }
}

TEST_F(GifPlayerTest, EachStepRaisesChangingThenChanged)
{
    player.setAnimate(true);
    player.load(numberedFrames(2, 0, {100, 200}));
    log.clear();
    player.step();
    // 'r' appears only when a step moves to a new frame, not on the first step, which keeps frame
    // 1.
    EXPECT_EQ(log, "ctC");
    log.clear();
    player.step();
    EXPECT_EQ(log, "crtC");
}

TEST_F(GifPlayerTest, DisposesOfTheFrameShownBeforeDrawingTheNext)
{
    // Frame 1 fills both pixels red and restores the background; frame 2 paints the right pixel green and
    // restores what lay under it.
    player.setAnimate(true);
    player.load(test::makeAnimation(2, 1,
                                    {{.width = 2, .indices = {1}, .disposal = kDisposeBackground},
                                     {.left = 1, .indices = {2}, .disposal = kDisposePrevious}},
                                    0));
    // After frame 1's background disposal, the cleared pixels read as opaque black.
    const std::uint32_t black = 0xFF000000u;
    // Step 1 draws frame 1. Step 2 clears both pixels, then paints the right one green. Step 3
    // disposes of frame 2 and repaints both red. The cycle then repeats.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{
        {test::kRed.opaqueArgb(), test::kRed.opaqueArgb()},
        {black, test::kGreen.opaqueArgb()},
        {test::kRed.opaqueArgb(), test::kRed.opaqueArgb()},
        {black, test::kGreen.opaqueArgb()}};
    for (const auto& [left, right] : expected) {
        player.step();
        EXPECT_EQ(player.composer().pixel(0, 0), left);
        EXPECT_EQ(player.composer().pixel(1, 0), right);
    }
}

struct PassesCase
{
    std::string name;
    int repeatCount;
    bool loop;
    int steps; // before the timer stops; 0 for never
};

std::ostream& operator<<(std::ostream& out, const PassesCase& c)
{
    return out << c.name;
}

class PlayerPassesTest : public GifPlayerTest, public ::testing::WithParamInterface<PassesCase>
{};

TEST_P(PlayerPassesTest, StopsOnTheLastFrameAfterTheRepeatCount)
{
    player.setAnimate(true);
    player.setLoop(GetParam().loop);
    player.load(numberedFrames(3, GetParam().repeatCount));
    const int limit = 300;
    const int steps = playUntilStopped(limit);
    if (GetParam().steps == 0) {
        EXPECT_EQ(steps, limit);
        EXPECT_TRUE(player.timerEnabled());
        return;
    }
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_FALSE(player.timerEnabled());
    EXPECT_EQ(player.currentFrame(), 3);
    EXPECT_EQ(composedFrame(), 3);
    log.clear();
    player.step();
    EXPECT_EQ(log, "") << "a stopped animation stays stopped";
}

// Each pass takes three steps, since step 1 only keeps frame 1: count 1 gives 3 steps, 2 gives 6
// and 5 gives 15. Repeat 0 or Loop still runs at the 300-step limit.
INSTANTIATE_TEST_SUITE_P(Files, PlayerPassesTest,
                         ::testing::Values(PassesCase{"WithoutRepeatBlockOnce", 1, false, 3},
                                           PassesCase{"RepeatTwice", 2, false, 6},
                                           PassesCase{"RepeatFiveTimes", 5, false, 15},
                                           PassesCase{"RepeatZeroForEver", 0, false, 0},
                                           PassesCase{"LoopIgnoresTheRepeatCount", 1, true, 0}),
                         [](const auto& info) { return info.param.name; });

struct IntervalCase
{
    int delayMs;
    int speed;
    int interval;
};

std::ostream& operator<<(std::ostream& out, const IntervalCase& c)
{
    return out << c.delayMs << " ms at " << c.speed << "%";
}

class PlayerIntervalTest : public GifPlayerTest, public ::testing::WithParamInterface<IntervalCase>
{};

TEST_P(PlayerIntervalTest, ScalesTheDelayBySpeed)
{
    player.setSpeed(GetParam().speed);
    player.setAnimate(true);
    player.load(numberedFrames(2, 0, {GetParam().delayMs, GetParam().delayMs}));
    player.step();
    EXPECT_EQ(player.timerInterval(), GetParam().interval);
}

// Interval is delay × 100 ÷ speed: 70 ms at 300% gives 23. A speed of 0 or below acts as 1%, so 30
// ms gives 3000.
INSTANTIATE_TEST_SUITE_P(Delays, PlayerIntervalTest,
                         ::testing::Values(IntervalCase{100, 100, 100}, IntervalCase{100, 50, 200},
                                           IntervalCase{100, 200, 50}, IntervalCase{70, 300, 23},
                                           IntervalCase{1, 100, 1}, IntervalCase{10, 1000, 1},
                                           IntervalCase{30, 0, 3000}, IntervalCase{30, -5, 3000}));

TEST_F(GifPlayerTest, SpeedChangeWhilePlayingBringsTheNextStepAtOnce)
{
    player.setAnimate(true);
    player.load(numberedFrames(2, 0, {500, 500}));
    player.step();
    player.setSpeed(50);
    EXPECT_EQ(player.speed(), 50);
    // A speed change asks for a tick after 1 ms; that step then applies the new speed, so 500 ms
    // at 50% becomes 1000.
    EXPECT_EQ(player.timerInterval(), 1);
    player.step();
    EXPECT_EQ(player.timerInterval(), 1000);
}

class FrameOutOfRangeTest : public GifPlayerTest, public ::testing::WithParamInterface<int>
{};

TEST_P(FrameOutOfRangeTest, ChangesNothing)
{
    player.load(numberedFrames(3, 1));
    // Frame 2 is chosen so a wrongful reset to frame 1 would show.
    player.setCurrentFrame(2);
    log.clear();
    EXPECT_FALSE(player.setCurrentFrame(GetParam()));
    EXPECT_EQ(log, "");
    EXPECT_EQ(player.currentFrame(), 2);
    EXPECT_EQ(composedFrame(), 2);
}

// 0 and negatives fall below the 1-based range; 4 and above lie past three frames.
INSTANTIATE_TEST_SUITE_P(Frames, FrameOutOfRangeTest, ::testing::Values(0, -1, 4, 1000));

TEST_F(GifPlayerTest, ChoosingAFrameShowsItBetweenTheEvents)
{
    EXPECT_FALSE(player.setCurrentFrame(2)) << "no frames yet";
    player.load(numberedFrames(3, 1));
    log.clear();
    EXPECT_TRUE(player.setCurrentFrame(3));
    // Choosing a frame raises 'c', 'r' and 'C' but no 't'; choosing the frame already shown raises
    // nothing.
    EXPECT_EQ(log, "crC");
    EXPECT_EQ(composedFrame(), 3);
    log.clear();
    EXPECT_TRUE(player.setCurrentFrame(3));
    EXPECT_EQ(log, "") << "the frame shown already";
}

class AnimateOffTest : public GifPlayerTest, public ::testing::WithParamInterface<int>
{};

TEST_P(AnimateOffTest, ReturnsToFrame1AndStops)
{
    player.setAnimate(true);
    player.load(numberedFrames(3, 0));
    for (int step = 0; step < GetParam(); ++step)
        player.step();
    // Whatever the step count, turning Animate off stops the timer and sets both current and next
    // frame to 1.
    player.setAnimate(false);
    EXPECT_FALSE(player.timerEnabled());
    EXPECT_EQ(player.currentFrame(), 1);
    EXPECT_EQ(player.nextFrame(), 1);
    EXPECT_EQ(composedFrame(), 1);
}

// After 1 step frame 1 is still shown; after 3 steps the last frame is shown and the counter has wrapped.
INSTANTIATE_TEST_SUITE_P(Steps, AnimateOffTest, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(GifPlayerTest, AnimateOnTakesTheCurrentFramesDelayAndStartsANewPass)
{
    player.load(numberedFrames(3, 2, {100, 200, 300}));
    player.setCurrentFrame(2);
    // Instead of the 1 ms start tick, the first interval is the current frame's 200 ms, and the
    // pass count restarts at 1.
    player.setAnimate(true);
    EXPECT_TRUE(player.timerEnabled());
    EXPECT_EQ(player.timerInterval(), 200);
    EXPECT_EQ(player.passCount(), 1);
}

TEST_F(GifPlayerTest, LoopSwitchedOnAfterTheLastPassRestartsAtFrame1)
{
    player.setAnimate(true);
    player.load(numberedFrames(3, 1));
    // A repeat count of 1 plays one pass and stops on frame 3.
    playUntilStopped(100);
    // Switching Loop on restarts the timer from frame 1 and resets passCount to 1.
    player.setLoop(true);
    EXPECT_TRUE(player.timerEnabled());
    EXPECT_EQ(player.passCount(), 1);
    EXPECT_EQ(player.nextFrame(), 1);
    player.step();
    EXPECT_EQ(composedFrame(), 1);
    player.setLoop(false);
    // With Loop off again, the pass already begun at frame 1 ends two steps later, on frame 3.
    EXPECT_EQ(playUntilStopped(100), 2);
    EXPECT_EQ(composedFrame(), 3);
}

TEST_F(GifPlayerTest, ClearLeavesNothingToPlay)
{
    player.setAnimate(true);
    player.load(numberedFrames(3, 0));
    // clear drops the animation, the composed picture and the timer, so a later step raises no
    // events.
    player.clear();
    EXPECT_TRUE(player.empty());
    EXPECT_EQ(player.frameCount(), 0);
    EXPECT_FALSE(player.timerEnabled());
    EXPECT_TRUE(player.composer().empty());
    log.clear();
    player.step();
    EXPECT_EQ(log, "");
}

} // namespace

} // namespace zelvor
