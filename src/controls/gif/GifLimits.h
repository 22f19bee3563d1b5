#pragma once

#include <cstdint>

namespace zelvor {

// Bounds on what a file may make the decoder and the composition allocate. A header may announce up to
// 65535 × 65535 pixels per image, far more than any logo needs, so sizes beyond these are refused as damage.
struct GifLimits
{
    int maxSide = 4096;                                   // logical screen and frame right/bottom edges
    std::int64_t maxTotalPixels = std::int64_t{64} << 20; // all frames of a file together
};

// Images after this many are ignored: the control never holds more frames.
inline constexpr int kGifMaxFrames = 256;

} // namespace zelvor
