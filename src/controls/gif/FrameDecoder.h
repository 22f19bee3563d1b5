#pragma once

#include "controls/gif/ByteReader.h"
#include "controls/gif/GifError.h"
#include "controls/gif/GifExtensions.h"
#include "controls/gif/GifLimits.h"
#include "controls/gif/LzwDecoder.h"
#include "controls/gif/TFrame.h"

#include <cstdint>

namespace zelvor {

// Decodes one image (descriptor, optional local table, image data) whose "," introducer has been read.
//
// Image data that ends before every pixel has its value, whether its sub-blocks stop, its end code comes
// early or the buffer runs out, is damage: the frame is dropped and GifError::Truncated returned, so that
// the control never shows a half-drawn picture and only the complete frames before it are kept. Data that
// fills the picture but lacks its end code or terminator is accepted, as several encoders write it so.
class FrameDecoder
{
public:
    struct Context
    {
        const GifPalette& globalPalette;
        int globalPaletteBits;
        const GifLimits& limits;
        std::int64_t& pixelBudget; // pixels all further frames may still take
    };

    GifError decode(ByteReader& reader, const Context& context, const GifExtensionState& pending, TFrame& frame);

private:
    GifError readDescriptor(ByteReader& reader, const Context& context, TFrame& frame) const;
    GifError readPixels(ByteReader& reader, TFrame& frame);

    LzwDecoder m_lzw;
};

} // namespace zelvor
