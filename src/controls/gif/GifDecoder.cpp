/*
 * Turns a whole GIF file into a GifAnimation. It checks the signature, reads the logical screen
 * and global palette, then walks the blocks until the trailer or the end of the data. Extensions
 * go to readGifExtension and images to FrameDecoder. Frames read before any damage are kept:
 * `error` is set only when no frame survives, while `damage` records what stopped the reading in
 * every case.
 */
#include "GifDecoder.h"

#include "controls/gif/PaletteReader.h"

#include <algorithm>

namespace zelvor {

namespace {

constexpr std::uint8_t kImageIntroducer = ',';
constexpr std::uint8_t kExtensionIntroducer = '!';
constexpr std::uint8_t kTrailer = ';';
constexpr std::size_t kHeaderSize = 6;
constexpr int kGlobalPaletteFlag = 0x80;

bool startsWithGif(std::span<const std::uint8_t> data)
{
    return data.size() >= 3 && data[0] == 'G' && data[1] == 'I' && data[2] == 'F';
}

} // namespace

GifDecodeResult GifDecoder::decode(std::span<const std::uint8_t> data, const GifLimits& limits)
{
    GifDecodeResult result;
    if (data.empty())
        result.error = GifError::Empty;
    else if (!startsWithGif(data))
        result.error = GifError::NotGif;
    if (!result.ok())
        return result;
    GifDecoder decoder(data, limits);
    result.error = decoder.readScreen();
    if (!result.ok())
        return result;
    result.damage = decoder.readBlocks();
    if (decoder.m_animation.frames.empty())
        result.error = result.damage == GifError::None ? GifError::NoImage : result.damage;
    decoder.enlargeToFrames();
    result.animation = std::move(decoder.m_animation);
    return result;
}

// The budget starts at maxTotalPixels and shrinks with each frame accepted through FrameDecoder's
// Context.
GifDecoder::GifDecoder(std::span<const std::uint8_t> data, const GifLimits& limits)
    : m_reader(data), m_limits(limits), m_pixelBudget(limits.maxTotalPixels)
{}

GifError GifDecoder::readScreen()
{
    // The version ("87a", "89a") is not checked: the blocks themselves say what the file uses.
    if (!m_reader.skip(kHeaderSize))
        return GifError::Truncated;
    const std::optional<std::uint16_t> width = m_reader.word();
    const std::optional<std::uint16_t> height = m_reader.word();
    const std::optional<std::uint8_t> packed = m_reader.byte();
    if (!width || !height || !packed || !m_reader.skip(2)) // background index and aspect ratio are unused
        return GifError::Truncated;
    // A width or height above maxSide rejects the whole file; frames meet the same limit later.
    if (*width > m_limits.maxSide || *height > m_limits.maxSide)
        return GifError::TooLarge;
    m_animation.width = *width;
    m_animation.height = *height;
    if ((*packed & kGlobalPaletteFlag) == 0)
        return GifError::None;
    const int bits = (*packed & 7) + 1;
    if (!readPalette(m_reader, bits, m_animation.globalPalette))
        return GifError::Truncated;
    m_globalPaletteBits = bits;
    m_animation.paletteBits = bits;
    return GifError::None;
}

GifError GifDecoder::readBlocks()
{
    for (;;) {
        const std::optional<std::uint8_t> introducer = m_reader.byte();
        // Running out of data without a trailer ends the reading normally, not as damage.
        if (!introducer || *introducer == kTrailer)
            return GifError::None;
        if (*introducer == kExtensionIntroducer) {
            if (!readGifExtension(m_reader, m_pending))
                return GifError::Truncated;
            // Copied after every extension, so the animation keeps m_pending's value after the
            // last one.
            m_animation.repeatCount = m_pending.repeatCount;
        } else if (*introducer == kImageIntroducer) {
            // At kGifMaxFrames the reading stops as at the trailer, with no damage recorded.
            if (m_animation.frames.size() == kGifMaxFrames)
                return GifError::None;
            if (const GifError error = readImage(); error != GifError::None)
                return error;
        } else {
            return GifError::BadBlock;
        }
    }
}

GifError GifDecoder::readImage()
{
    TFrame frame;
    const FrameDecoder::Context context{m_animation.globalPalette, m_globalPaletteBits, m_limits, m_pixelBudget};
    if (const GifError error = m_frameDecoder.decode(m_reader, context, m_pending, frame); error != GifError::None)
        return error;
    m_animation.paletteBits = std::max(m_animation.paletteBits, frame.paletteBits);
    m_animation.frames.push_back(std::move(frame));
    // A control extension and a comment belong only to the next image, so both are cleared once
    // that image is kept.
    m_pending.control.reset();
    m_pending.comment.clear();
    return GifError::None;
}

void GifDecoder::enlargeToFrames()
{
    for (const TFrame& frame : m_animation.frames) {
        // A frame at left 10 with width 100 widens a 50-wide screen to 110.
        m_animation.width = std::max(m_animation.width, frame.left + frame.width);
        m_animation.height = std::max(m_animation.height, frame.top + frame.height);
    }
}

} // namespace zelvor
