#pragma once

#include "controls/gif/GifAnimation.h"
#include "controls/gif/GifError.h"

namespace zelvor {

struct GifDecodeResult
{
    GifAnimation animation;
    GifError error = GifError::None;  // why decoding failed; None when it succeeded
    GifError damage = GifError::None; // what ended the reading before the trailer, also when frames survived it

    bool ok() const { return error == GifError::None; }
};

} // namespace zelvor
