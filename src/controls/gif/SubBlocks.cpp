/*
 * Walks GIF sub-block chains through a ByteReader; readSubBlock reads one length-prefixed block
 * and the other two loop over it until the zero-length terminator.
 */
#include "SubBlocks.h"

namespace zelvor {

std::optional<std::span<const std::uint8_t>> readSubBlock(ByteReader& reader)
{
    const std::optional<std::uint8_t> length = reader.byte();
    if (!length)
        return std::nullopt;
    // A length byte of 0 takes zero bytes, giving the empty span that marks the end.
    return reader.take(*length);
}

std::optional<std::vector<std::uint8_t>> readSubBlockChain(ByteReader& reader)
{
    std::vector<std::uint8_t> joined;
    for (;;) {
        const std::optional<std::span<const std::uint8_t>> block = readSubBlock(reader);
        if (!block)
            return std::nullopt;
        if (block->empty())
            return joined;
        joined.insert(joined.end(), block->begin(), block->end());
    }
}

bool skipSubBlockChain(ByteReader& reader)
{
    for (;;) {
        const std::optional<std::span<const std::uint8_t>> block = readSubBlock(reader);
        if (!block)
            return false;
        if (block->empty())
            return true;
    }
}

} // namespace zelvor
