#pragma once

#include "controls/gif/ByteReader.h"
#include "controls/gif/GraphicControl.h"

#include <optional>
#include <string>

namespace zelvor {

// What the extensions met so far leave for the next image, and for the file as a whole.
struct GifExtensionState
{
    std::optional<GraphicControl> control; // forgotten after each image
    std::string comment;                   // forgotten after each image
    int repeatCount = 1;                   // from a NETSCAPE2.0 block; 1 when the file has none
};

inline constexpr std::uint8_t kGifPlainTextLabel = 0x01;
inline constexpr std::uint8_t kGifGraphicControlLabel = 0xF9;
inline constexpr std::uint8_t kGifCommentLabel = 0xFE;
inline constexpr std::uint8_t kGifApplicationLabel = 0xFF;

// Reads one extension whose "!" introducer has been read, label included. False when the data ends inside it.
bool readGifExtension(ByteReader& reader, GifExtensionState& state);

} // namespace zelvor
