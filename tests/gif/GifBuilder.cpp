/*
 * Assembles GIF bytes in memory for the decoder's tests. The constructor writes the header, the
 * logical screen and an optional global colour table. Each later call appends one block to m_bytes
 * in call order, and images are either LZW-encoded through lzwEncode and subBlocks or given as raw
 * data. finish returns a copy with the trailer, so the builder stays usable, while bytes returns
 * the stream without it for cutting tests.
 */
#include "GifBuilder.h"

#include "tests/gif/LzwEncoder.h"

#include <algorithm>
#include <utility>

namespace zelvor::test {

GifBuilder::GifBuilder(int width, int height, const std::vector<GifColour>& globalPalette)
{
    const std::string header = "GIF89a";
    m_bytes.assign(header.begin(), header.end());
    word(width);
    word(height);
    // Global table flag 0x80 and colour resolution bits 0x70, with the size field set to bits − 1.
    // Four colours give 2 bits, so packed is 0xF1.
    const int packed = globalPalette.empty() ? 0 : 0x80 | 0x70 | (paletteBitsFor(globalPalette.size()) - 1);
    m_bytes.push_back(static_cast<std::uint8_t>(packed));
    m_bytes.push_back(0); // background colour index
    m_bytes.push_back(0); // aspect ratio
    if (!globalPalette.empty())
        palette(globalPalette);
}

GifBuilder& GifBuilder::control(const TestControl& wanted)
{
    // Disposal goes into bits 2–4, and bit 0 marks a transparent index. A set optional sets the
    // flag even when the index is 0.
    const int packed = (wanted.disposal << 2) | (wanted.transparentIndex ? 1 : 0);
    // Extension introducer, graphic control label, and block size 4.
    raw({'!', 0xF9, 4, static_cast<std::uint8_t>(packed)});
    word(wanted.delayHundredths);
    // Transparent index byte (0 when none), then the block terminator.
    raw({static_cast<std::uint8_t>(wanted.transparentIndex.value_or(0)), 0});
    return *this;
}

GifBuilder& GifBuilder::repeat(int count)
{
    // Sub-block id 1 followed by the loop count little-endian; a count of 300 gives the bytes 44,
    // 1.
    return application("NETSCAPE2.0",
                       {1, static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8)});
}

GifBuilder& GifBuilder::comment(const std::string& text)
{
    raw({'!', 0xFE});
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return raw(subBlocks(bytes, 7)); // short blocks, so that the comment has to be joined
}

GifBuilder& GifBuilder::plainText()
{
    // A fixed plain text extension: a 12-byte header block, then one sub-block of five text bytes
    // and the terminator.
    raw({'!', 0x01, 12, 0, 0, 0, 0, 8, 0, 8, 0, 8, 8, 1, 0});
    return raw({5, 'h', 'e', 'l', 'l', 'o', 0});
}

GifBuilder& GifBuilder::application(const std::string& identifier, const std::vector<std::uint8_t>& data)
{
    raw({'!', 0xFF, static_cast<std::uint8_t>(identifier.size())});
    m_bytes.insert(m_bytes.end(), identifier.begin(), identifier.end());
    // The data goes out as a single sub-block behind a one-byte length, so it must not exceed 255
    // bytes.
    m_bytes.push_back(static_cast<std::uint8_t>(data.size()));
    m_bytes.insert(m_bytes.end(), data.begin(), data.end());
    m_bytes.push_back(0);
    return *this;
}

GifBuilder& GifBuilder::image(const TestImage& wanted)
{
    const std::uint8_t largest =
        wanted.indices.empty() ? 0 : *std::max_element(wanted.indices.begin(), wanted.indices.end());
    // Without a given size, the code size covers the largest index but is never below 2. A largest
    // index of 5 needs 3 bits; a largest of 1 still gets 2.
    const int minCodeSize = wanted.minCodeSize != 0 ? wanted.minCodeSize : std::max(2, paletteBitsFor(largest + 1u));
    const std::vector<std::uint8_t> stream =
        wanted.interlaced ? interlacedStreamOrder(wanted.indices, wanted.width, wanted.height) : wanted.indices;
    // Image data starts with the initial code size byte, followed by the sub-blocks.
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(minCodeSize)};
    const std::vector<std::uint8_t> blocks = subBlocks(lzwEncode(stream, minCodeSize), wanted.subBlockSize);
    data.insert(data.end(), blocks.begin(), blocks.end());
    return imageWithData(wanted, data);
}

GifBuilder& GifBuilder::imageWithData(const TestImage& wanted, const std::vector<std::uint8_t>& data)
{
    descriptor(wanted);
    return raw(data);
}

GifBuilder& GifBuilder::raw(const std::vector<std::uint8_t>& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<std::uint8_t> GifBuilder::finish() const
{
    std::vector<std::uint8_t> file = m_bytes;
    // ';' is the GIF trailer. It is added to a copy, so m_bytes stays without it.
    file.push_back(';');
    return file;
}

// Little-endian 16 bits; values above 65535 lose their high bits.
void GifBuilder::word(int value)
{
    m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void GifBuilder::palette(const std::vector<GifColour>& colours)
{
    // The table is padded to a power of two with zeroed colours; 3 colours give 4 entries.
    const std::size_t entries = std::size_t{1} << paletteBitsFor(colours.size());
    for (std::size_t entry = 0; entry < entries; ++entry) {
        const GifColour colour = entry < colours.size() ? colours[entry] : GifColour{};
        raw({colour.red, colour.green, colour.blue});
    }
}

void GifBuilder::descriptor(const TestImage& wanted)
{
    raw({','});
    word(wanted.left);
    word(wanted.top);
    word(wanted.width);
    word(wanted.height);
    // 0x40 marks interlacing, and a local table adds 0x80 with its size field set to bits − 1.
    int packed = wanted.interlaced ? 0x40 : 0;
    if (!wanted.localPalette.empty())
        packed |= 0x80 | (paletteBitsFor(wanted.localPalette.size()) - 1);
    m_bytes.push_back(static_cast<std::uint8_t>(packed));
    if (!wanted.localPalette.empty())
        palette(wanted.localPalette);
}

int paletteBitsFor(std::size_t entries)
{
    int bits = 1;
    // Finds the smallest bits with 2^bits ≥ entries, at least 1. Five entries give 3 bits; 0 or 1
    // entries give 1.
    while ((std::size_t{1} << bits) < entries)
        ++bits;
    return bits;
}

std::vector<GifColour> distinctPalette(int count)
{
    std::vector<GifColour> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(GifColour{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                    static_cast<std::uint8_t>((i * 37 + 11) & 0xFF)});
    return colours;
}

std::vector<std::uint8_t> interlacedStreamOrder(const std::vector<std::uint8_t>& indices, int width, int height)
{
    std::vector<std::uint8_t> stream;
    // The four interlace passes take every 8th row from 0, every 8th from 4, every 4th from 2, and
    // every 2nd from 1. Height 5 sends rows 0, 4, 2, 1, 3.
    for (const auto& [first, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
        for (int row = first; row < height; row += step) {
            // indices must hold width × height values; each row is copied whole.
            const auto start = indices.begin() + static_cast<std::ptrdiff_t>(row) * width;
            stream.insert(stream.end(), start, start + width);
        }
    return stream;
}

} // namespace zelvor::test
