/*
 * Reads one GIF image in order. The descriptor sets position, size and palette; the pending
 * control extension sets disposal, delay and transparency; then the LZW data fills the palette
 * indices. A budget shared through Context caps all frames' pixels together. The caller clears the
 * pending extension state once the frame is kept.
 */
#include "FrameDecoder.h"

#include "controls/gif/Interlace.h"
#include "controls/gif/PaletteReader.h"

namespace zelvor {

namespace {

constexpr int kLocalPaletteFlag = 0x80;
constexpr int kInterlacedFlag = 0x40;

void applyControl(const GraphicControl& control, TFrame& frame)
{
    frame.disposal = control.disposal;
    frame.delayMs = control.delayMs;
    frame.transparent = control.transparent;
    frame.transparentIndex = control.transparentIndex;
}

} // namespace

GifError FrameDecoder::decode(ByteReader& reader, const Context& context, const GifExtensionState& pending,
                              TFrame& frame)
{
    if (const GifError error = readDescriptor(reader, context, frame); error != GifError::None)
        return error;
    // A frame with no control extension before it takes GraphicControl's defaults.
    applyControl(pending.control.value_or(GraphicControl{}), frame);
    if (const GifError error = readPixels(reader, frame); error != GifError::None)
        return error;
    // The transparent colour is looked up only once the palette is settled; with 256 entries, any
    // index names a colour.
    frame.transparentColour = frame.palette[frame.transparentIndex];
    frame.comment = pending.comment;
    return GifError::None;
}

GifError FrameDecoder::readDescriptor(ByteReader& reader, const Context& context, TFrame& frame) const
{
    const std::optional<std::uint16_t> left = reader.word();
    const std::optional<std::uint16_t> top = reader.word();
    const std::optional<std::uint16_t> width = reader.word();
    const std::optional<std::uint16_t> height = reader.word();
    const std::optional<std::uint8_t> packed = reader.byte();
    if (!left || !top || !width || !height || !packed)
        return GifError::Truncated;
    frame.left = *left;
    frame.top = *top;
    frame.width = *width;
    frame.height = *height;
    const int maxSide = context.limits.maxSide;
    const std::int64_t pixels = std::int64_t{frame.width} * frame.height;
    // Edges and pixel count are checked before the budget is reduced, so a rejected frame takes
    // nothing from it. The 64-bit product of 65535 by 65535 cannot overflow.
    if (frame.left + frame.width > maxSide || frame.top + frame.height > maxSide || pixels > context.pixelBudget)
        return GifError::TooLarge;
    context.pixelBudget -= pixels;
    frame.interlaced = (*packed & kInterlacedFlag) != 0;
    frame.hasLocalPalette = (*packed & kLocalPaletteFlag) != 0;
    if (!frame.hasLocalPalette) {
        frame.palette = context.globalPalette;
        frame.paletteBits = context.globalPaletteBits;
        return GifError::None;
    }
    // The low three bits give the local table's depth: 5 means 6 bits, which is 64 colours.
    frame.paletteBits = (*packed & 7) + 1;
    return readPalette(reader, frame.paletteBits, frame.palette) ? GifError::None : GifError::Truncated;
}

GifError FrameDecoder::readPixels(ByteReader& reader, TFrame& frame)
{
    const std::optional<std::uint8_t> initialCodeSize = reader.byte();
    if (!initialCodeSize)
        return GifError::Truncated;
    LzwCodeReader codes(reader);
    const auto pixelCount = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    const LzwDecoder::Outcome outcome = m_lzw.decode(codes, *initialCodeSize, pixelCount, frame.indices);
    // Only BadCode and Short drop the frame; any other outcome goes on as a whole picture.
    if (outcome == LzwDecoder::Outcome::BadCode)
        return GifError::BadCode;
    if (outcome == LzwDecoder::Outcome::Short)
        return GifError::Truncated;
    // The picture is whole: a chain cut by the end of the data only ends the reading of the file.
    codes.skipRest();
    // Rows are reordered only after every index is in, since interlaced rows arrive in passes.
    if (frame.interlaced)
        frame.indices = deinterlace(frame.indices, frame.width, frame.height);
    return GifError::None;
}

} // namespace zelvor
