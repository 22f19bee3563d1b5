#pragma once

#include <array>
#include <cstdint>

namespace zelvor {

struct GifColour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const GifColour&) const = default;

    // 0xAARRGGBB with full alpha, the layout of QImage::Format_ARGB32(_Premultiplied).
    std::uint32_t opaqueArgb() const { return 0xFF000000u | (red << 16) | (green << 8) | blue; }
};

// Every palette holds 256 entries, the unused ones black, so that any 8-bit index names a colour even when a
// file's pixels point past the end of its table.
using GifPalette = std::array<GifColour, 256>;

} // namespace zelvor
