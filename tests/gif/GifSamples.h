#pragma once

#include "controls/gif/GifDecoder.h"
#include "tests/gif/GifBuilder.h"

#include <cstdint>
#include <vector>

namespace zelvor::test {

// A width × height picture whose indices run through `colours` values, different from one pixel to the next.
TestImage patternImage(int width, int height, int colours, int left = 0, int top = 0);
// A picture of one index.
TestImage solidImage(int width, int height, std::uint8_t index, int left = 0, int top = 0);

// A small file using most of the format: global and local tables, repeat count, comment, graphic controls,
// an interlaced frame. Its frames are decoded from offsets the decoder must reach exactly.
struct SampleFile
{
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> frameStarts; // offset of each image's "," introducer
    std::vector<std::size_t> frameEnds;   // offset just after each image's data
};
SampleFile twoFrameSample();

inline GifDecodeResult decodeBytes(const std::vector<std::uint8_t>& bytes, const GifLimits& limits = {})
{
    return GifDecoder::decode(bytes, limits);
}

} // namespace zelvor::test
