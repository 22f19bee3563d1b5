#pragma once

#include "controls/gif/ByteReader.h"
#include "controls/gif/FrameDecoder.h"
#include "controls/gif/GifDecodeResult.h"
#include "controls/gif/GifExtensions.h"
#include "controls/gif/GifLimits.h"

#include <cstdint>
#include <span>

namespace zelvor {

// Turns the bytes of a GIF87a or GIF89a file into frames. Damage after the first complete frame ends the
// reading and keeps the frames before it (GifDecodeResult::damage says why); damage before it fails the
// decoding. Nothing is ever read past the end of the data, and allocations stay within GifLimits.
class GifDecoder
{
public:
    static GifDecodeResult decode(std::span<const std::uint8_t> data, const GifLimits& limits = {});

private:
    GifDecoder(std::span<const std::uint8_t> data, const GifLimits& limits);

    GifError readScreen();
    GifError readBlocks();
    GifError readImage();
    void enlargeToFrames();

    ByteReader m_reader;
    const GifLimits& m_limits;
    GifAnimation m_animation;
    GifExtensionState m_pending;
    int m_globalPaletteBits = 0;
    std::int64_t m_pixelBudget;
    FrameDecoder m_frameDecoder;
};

} // namespace zelvor
