#pragma once

#include "controls/gif/ByteReader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelvor {

// GIF extensions and image data are chains of sub-blocks: a length byte, that many bytes, and a zero length
// to end the chain. These fail (nullopt / false) when the data ends inside the chain.

// One sub-block's bytes; an empty span is the terminator.
std::optional<std::span<const std::uint8_t>> readSubBlock(ByteReader& reader);

// Every remaining sub-block of a chain, joined.
std::optional<std::vector<std::uint8_t>> readSubBlockChain(ByteReader& reader);

// Moves past the rest of a chain, terminator included.
bool skipSubBlockChain(ByteReader& reader);

} // namespace zelvor
