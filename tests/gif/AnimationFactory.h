#pragma once

#include "controls/gif/GifAnimation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zelvor::test {

// Colours of the hand-made animations: index 0 is the one frames mark transparent.
inline constexpr GifColour kRed{255, 0, 0};
inline constexpr GifColour kGreen{0, 255, 0};
inline constexpr GifColour kBlue{0, 0, 255};
inline constexpr GifColour kYellow{255, 255, 0};

struct TestFrame
{
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    std::vector<std::uint8_t> indices; // one value fills the frame
    int disposal = kDisposeNone;
    int delayMs = 100;
    bool transparent = false; // index 0 then shows what lies below
};

// An animation built directly, without going through a file.
std::shared_ptr<const GifAnimation> makeAnimation(int width, int height, const std::vector<TestFrame>& frames,
                                                  int repeatCount = 1);

} // namespace zelvor::test
