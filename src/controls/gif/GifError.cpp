/*
 * Maps each GifError to a short English phrase for messages.
 */
#include "GifError.h"

namespace zelvor {

const char* gifErrorName(GifError error)
{
    switch (error) {
    case GifError::None:
        return "none";
    case GifError::Empty:
        return "empty";
    case GifError::NotGif:
        return "not a GIF file";
    case GifError::Truncated:
        return "truncated";
    case GifError::BadCode:
        return "bad LZW code";
    case GifError::TooLarge:
        return "too large";
    case GifError::BadBlock:
        return "unknown block";
    case GifError::NoImage:
        return "no image";
    }
    // Reached only by a value outside the named enumerators, such as one cast from an integer.
    return "unknown";
}

} // namespace zelvor
