/*
 * Builds GifAnimation objects straight from TestFrame descriptions, so composer tests get frames
 * without decoding a file. makeAnimation copies the screen size and repeat count, then turns each
 * TestFrame into a frame in the given order.
 */
#include "AnimationFactory.h"

namespace zelvor::test {

namespace {

TFrame makeFrame(const TestFrame& wanted)
{
    TFrame frame;
    frame.left = wanted.left;
    frame.top = wanted.top;
    frame.width = wanted.width;
    frame.height = wanted.height;
    frame.disposal = wanted.disposal;
    frame.delayMs = wanted.delayMs;
    frame.transparent = wanted.transparent;
    // Every frame uses palette entry 0 as its transparent index and the same four colours at
    // entries 1 to 4.
    frame.transparentIndex = 0;
    frame.palette[1] = kRed;
    frame.palette[2] = kGreen;
    frame.palette[3] = kBlue;
    frame.palette[4] = kYellow;
    const auto pixels = static_cast<std::size_t>(wanted.width) * wanted.height;
    // A single index fills all width × height pixels; a 3 × 2 frame given {1} gets six 1s. Any
    // other list is used as given.
    frame.indices = wanted.indices.size() == 1 ? std::vector<std::uint8_t>(pixels, wanted.indices[0]) : wanted.indices;
    return frame;
}

} // namespace

std::shared_ptr<const GifAnimation> makeAnimation(int width, int height, const std::vector<TestFrame>& frames,
                                                  int repeatCount)
{
    auto animation = std::make_shared<GifAnimation>();
    animation->width = width;
    animation->height = height;
    animation->repeatCount = repeatCount;
    for (const TestFrame& wanted : frames)
        animation->frames.push_back(makeFrame(wanted));
    return animation;
}

} // namespace zelvor::test
