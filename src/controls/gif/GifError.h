#pragma once

namespace zelvor {

enum class GifError
{
    None,
    Empty,     // nothing to decode
    NotGif,    // the data does not start with "GIF"
    Truncated, // the data ends inside a block, or image data ends before its picture is full
    BadCode,   // an LZW code beyond the table, or an impossible initial code size
    TooLarge,  // a size beyond GifLimits
    BadBlock,  // a byte that starts no known block
    NoImage,   // the file holds no image
};

const char* gifErrorName(GifError error);

} // namespace zelvor
