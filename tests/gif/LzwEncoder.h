#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zelvor::test {

// Packs codes of any width, least significant bit first, as GIF image data carries them.
class CodePacker
{
public:
    void put(int code, int bits);
    std::vector<std::uint8_t> bytes() const;

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_pending = 0;
    int m_pendingBits = 0;
};

struct LzwEncodeOptions
{
    bool clearWhenFull = true; // otherwise the full table is kept, 12-bit codes going on
    bool endCode = true;
};

// A plain GIF LZW encoder: a dictionary of strings, codes widening up to 12 bits.
std::vector<std::uint8_t> lzwEncode(std::span<const std::uint8_t> pixels, int minCodeSize,
                                    const LzwEncodeOptions& options = {});

// Codes of initial code size 2 that fill the table with ever longer runs of index 0 (each code the one being
// defined), then send its longest string, 4091 letters, `repeats` times, then the end code. A picture of a few
// thousand pixels is full long before the repeats start.
std::vector<std::uint8_t> lzwLongestStringRepeated(std::size_t repeats);

// `data` cut into sub-blocks of at most `blockSize` bytes, with the terminator.
std::vector<std::uint8_t> subBlocks(std::span<const std::uint8_t> data, std::size_t blockSize = 255);

} // namespace zelvor::test
