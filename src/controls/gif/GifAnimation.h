#pragma once

#include "controls/gif/TFrame.h"

#include <vector>

namespace zelvor {

// Everything a GIF file gives the control: the logical screen, the frames and the repeat count.
struct GifAnimation
{
    int width = 0; // logical size, enlarged to cover every frame
    int height = 0;
    GifPalette globalPalette{}; // all black when the file has no global table
    int paletteBits = 0;        // the deepest of the global and local tables
    int repeatCount = 1;        // passes to play; 0 plays for ever
    std::vector<TFrame> frames;

    bool hasTransparency() const
    {
        for (const TFrame& frame : frames)
            if (frame.transparent)
                return true;
        return false;
    }
};

} // namespace zelvor
