/*
 * LZW encoding on the test side. CodePacker gathers codes of any width into bytes, least
 * significant bit first. Encoder runs a dictionary encoder over pixel indices and writes through a
 * CodePacker, starting with a clear code and widening its codes as the table grows.
 * lzwLongestStringRepeated writes one fixed code stream by hand, and subBlocks frames any bytes as
 * GIF sub-blocks.
 */
#include "LzwEncoder.h"

#include <algorithm>
#include <unordered_map>

namespace zelvor::test {

void CodePacker::put(int code, int bits)
{
    // New bits go above those still pending. At most 7 bits stay pending between calls, so a code
    // of up to 24 bits fits in the 32-bit buffer.
    m_pending |= static_cast<std::uint32_t>(code) << m_pendingBits;
    m_pendingBits += bits;
    while (m_pendingBits >= 8) {
        m_bytes.push_back(static_cast<std::uint8_t>(m_pending));
        m_pending >>= 8;
        m_pendingBits -= 8;
    }
}

std::vector<std::uint8_t> CodePacker::bytes() const
{
    std::vector<std::uint8_t> all = m_bytes;
    // The last partial byte goes out with zero high bits. Because this is const, the packer stays
    // open and bytes() can be called again after more put calls.
    if (m_pendingBits > 0)
        all.push_back(static_cast<std::uint8_t>(m_pending));
    return all;
}

namespace {

class Encoder
{
public:
    Encoder(int minCodeSize, const LzwEncodeOptions& options) : m_minCodeSize(minCodeSize), m_options(options)
    {
        reset();
        m_packer.put(clearCode(), m_bits);
    }

    std::vector<std::uint8_t> encode(std::span<const std::uint8_t> pixels)
    {
        if (!pixels.empty()) {
            // prefix holds the code of the longest string matched so far; a single pixel's code is
            // its own index.
            int prefix = pixels[0];
            for (std::size_t i = 1; i < pixels.size(); ++i)
                prefix = extend(prefix, pixels[i]);
            m_packer.put(prefix, m_bits);
            grow(); // the decoder adds an entry for the last code too
        }
        if (m_options.endCode)
            m_packer.put(clearCode() + 1, m_bits);
        return m_packer.bytes();
    }

private:
    int clearCode() const { return 1 << m_minCodeSize; }

    void reset()
    {
        m_strings.clear();
        m_next = clearCode() + 2;
        m_bits = m_minCodeSize + 1;
    }

    int extend(int prefix, std::uint8_t letter)
    {
        // Every prefix is below 4096, so prefix * 256 + letter names each string uniquely.
        const int key = prefix * 256 + letter;
        if (const auto known = m_strings.find(key); known != m_strings.end())
            return known->second;
        // An unknown string emits its prefix and records the new string if the table has room. The
        // letter then begins the next string.
        m_packer.put(prefix, m_bits);
        if (m_next < 4096) {
            m_strings[key] = m_next;
            grow();
        } else if (m_options.clearWhenFull) {
            // The clear is written at the current width before reset, so the codes after it start
            // again at minCodeSize + 1 bits.
            m_packer.put(clearCode(), m_bits);
            reset();
        }
        return letter;
    }

    void grow()
    {
        // The width rises once m_next passes 1 << m_bits. With minCodeSize 2, bits go from 3 to 4
        // when m_next reaches 9. Neither the table nor the width grows past 4096 entries or 12
        // bits.
        if (m_next < 4096 && ++m_next > (1 << m_bits) && m_bits < 12)
            ++m_bits;
    }

    int m_minCodeSize;
    LzwEncodeOptions m_options;
    std::unordered_map<int, int> m_strings;
    int m_next = 0;
    int m_bits = 0;
    CodePacker m_packer;
};

} // namespace

std::vector<std::uint8_t> lzwEncode(std::span<const std::uint8_t> pixels, int minCodeSize,
                                    const LzwEncodeOptions& options)
{
    return Encoder(minCodeSize, options).encode(pixels);
}

std::vector<std::uint8_t> lzwLongestStringRepeated(std::size_t repeats)
{
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    CodePacker packer;
    int bits = 3;
    packer.put(kClear, bits);
    // After the clear and the literal 0, each code sent is the entry being defined. Each one
    // therefore spells the previous run plus one more 0.
    packer.put(0, bits);
    for (int next = kEnd + 1; next < 4096;) {
        packer.put(next, bits);
        // Here the width rises as next reaches 1 << bits. For example, after code 7 is sent, next
        // is 8 and the following codes take 4 bits.
        if (++next >= (1 << bits) && bits < 12)
            ++bits;
    }
    for (std::size_t i = 0; i < repeats; ++i)
        packer.put(4095, bits);
    packer.put(kEnd, bits);
    return packer.bytes();
}

std::vector<std::uint8_t> subBlocks(std::span<const std::uint8_t> data, std::size_t blockSize)
{
    std::vector<std::uint8_t> blocks;
    // Each block is its length byte followed by its data. For example, 300 bytes at size 255 give
    // 255, 255 bytes, 45, 45 bytes, 0. Empty data yields only the terminator.
    for (std::size_t at = 0; at < data.size(); at += blockSize) {
        const std::size_t length = std::min(blockSize, data.size() - at);
        blocks.push_back(static_cast<std::uint8_t>(length));
        blocks.insert(blocks.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                      data.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    blocks.push_back(0);
    return blocks;
}

} // namespace zelvor::test
