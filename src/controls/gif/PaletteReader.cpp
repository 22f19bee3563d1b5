/*
 * Reads a GIF colour table of 2^bits RGB triples into a GifPalette.
 */
#include "PaletteReader.h"

namespace zelvor {

bool readPalette(ByteReader& reader, int bits, GifPalette& palette)
{
    const std::size_t entries = std::size_t{1} << bits;
    const std::optional<std::span<const std::uint8_t>> rgb = reader.take(entries * 3);
    if (!rgb)
        return false;
    // Cleared only after all bytes are present, so a short table leaves the palette untouched.
    palette = GifPalette{};
    for (std::size_t entry = 0; entry < entries; ++entry)
        palette[entry] = GifColour{(*rgb)[entry * 3], (*rgb)[entry * 3 + 1], (*rgb)[entry * 3 + 2]};
    return true;
}

} // namespace zelvor
