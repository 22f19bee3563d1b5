#pragma once

#include "controls/gif/TFrame.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zelvor {

// What a graphic control extension says about the image that follows it.
struct GraphicControl
{
    int disposal = kDisposeNone;
    int delayMs = 1;
    bool transparent = false;
    std::uint8_t transparentIndex = 0;

    // From the extension's first sub-block; nullopt when it is too short to hold the four fields.
    static std::optional<GraphicControl> parse(std::span<const std::uint8_t> block);
};

} // namespace zelvor
