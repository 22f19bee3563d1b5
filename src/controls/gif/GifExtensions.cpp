/*
 * Reads one GIF extension after its "!" introducer and keeps what matters in GifExtensionState:
 * graphic control fields, comment text and the NETSCAPE2.0 repeat count. readGifExtension
 * dispatches on the label byte, and each reader consumes the rest of the sub-block chain,
 * terminator included, so the caller resumes at the next block. Every function returns false only
 * when the data ends inside the extension.
 */
#include "GifExtensions.h"

#include "controls/gif/SubBlocks.h"

#include <algorithm>
#include <string_view>

namespace zelvor {

namespace {

bool readGraphicControl(ByteReader& reader, GifExtensionState& state)
{
    const std::optional<std::span<const std::uint8_t>> block = readSubBlock(reader);
    if (!block)
        return false;
    // An empty first sub-block is itself the terminator, so nothing follows to skip.
    if (block->empty())
        return true;
    // A block under four bytes parses to nullopt, clearing any control kept from before.
    state.control = GraphicControl::parse(*block);
    return skipSubBlockChain(reader);
}

bool readComment(ByteReader& reader, GifExtensionState& state)
{
    const std::optional<std::vector<std::uint8_t>> text = readSubBlockChain(reader);
    if (!text)
        return false;
    state.comment.assign(text->begin(), text->end());
    return true;
}

bool isNetscapeLoopBlock(std::span<const std::uint8_t> identifier)
{
    static constexpr std::string_view kNetscape = "NETSCAPE2.0";
    return identifier.size() == kNetscape.size() && std::equal(identifier.begin(), identifier.end(), kNetscape.begin());
}

bool readApplication(ByteReader& reader, GifExtensionState& state)
{
    const std::optional<std::span<const std::uint8_t>> identifier = readSubBlock(reader);
    if (!identifier)
        return false;
    if (identifier->empty())
        return true;
    if (isNetscapeLoopBlock(*identifier)) {
        const std::optional<std::span<const std::uint8_t>> data = readSubBlock(reader);
        if (!data)
            return false;
        if (data->empty())
            return true;
        // Sub-block id 1 stores the count little-endian: bytes 01 05 00 give 5.
        if (data->size() >= 3 && (*data)[0] == 1)
            state.repeatCount = (*data)[1] | ((*data)[2] << 8);
    }
    return skipSubBlockChain(reader);
}

} // namespace

bool readGifExtension(ByteReader& reader, GifExtensionState& state)
{
    const std::optional<std::uint8_t> label = reader.byte();
    if (!label)
        return false;
    switch (*label) {
    case kGifGraphicControlLabel:
        return readGraphicControl(reader, state);
    case kGifCommentLabel:
        return readComment(reader, state);
    case kGifApplicationLabel:
        return readApplication(reader, state);
    default: // plain text and anything unknown: their sub-blocks are skipped whole
        return skipSubBlockChain(reader);
    }
}

} // namespace zelvor
