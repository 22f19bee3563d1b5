#pragma once

#include "controls/gif/ByteReader.h"
#include "controls/gif/GifColour.h"

namespace zelvor {

// Reads a colour table of 2^bits RGB entries into `palette`, the remaining entries black; false, leaving
// `palette` as it was, when the data ends first.
bool readPalette(ByteReader& reader, int bits, GifPalette& palette);

} // namespace zelvor
