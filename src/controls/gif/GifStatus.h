#pragma once

namespace zelvor {

// The control's status code after its last load or frame change; the values are the documented codes.
enum class GifStatus
{
    Success = 0,
    NothingToDecode = 1,
    Decoding = 2, // also what a failed decoding leaves behind
    FrameOutOfRange = 4,
    FileNotFound = 6,
};

} // namespace zelvor
