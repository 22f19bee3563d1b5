#pragma once

#include "controls/gif/GifColour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelvor {

enum GifDisposal
{
    kDisposeNone = 0,
    kDisposeKeep = 1,
    kDisposeBackground = 2,
    kDisposePrevious = 3,
};

// One image of a GIF file, decoded once at load so that showing it later only copies pixels.
struct TFrame
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool hasLocalPalette = false;
    int paletteBits = 0;
    bool interlaced = false;
    int disposal = kDisposeNone;
    int delayMs = 1;
    bool transparent = false;
    std::uint8_t transparentIndex = 0;
    GifColour transparentColour;
    std::string comment;
    GifPalette palette{};              // its own table, or a copy of the global one
    std::vector<std::uint8_t> indices; // width × height palette indices, rows top to bottom

    std::uint8_t indexAt(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
    bool isTransparentAt(int x, int y) const { return transparent && indexAt(x, y) == transparentIndex; }

    // The picture's pixel as 0xAARRGGBB: its opaque colour, or 0 (black, no alpha) where it is transparent.
    std::uint32_t pictureAt(int x, int y) const
    {
        return isTransparentAt(x, y) ? 0u : palette[indexAt(x, y)].opaqueArgb();
    }
};

} // namespace zelvor
