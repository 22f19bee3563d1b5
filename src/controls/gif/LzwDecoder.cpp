#include "LzwDecoder.h"

#include <algorithm>

namespace zelvor {

LzwDecoder::Outcome LzwDecoder::decode(LzwCodeReader& codes, int initialCodeSize, std::size_t pixelCount,
                                       std::vector<std::uint8_t>& pixels)
{
    pixels.clear();
    if (initialCodeSize < 1 || initialCodeSize > 8)
        return Outcome::BadCode;
    pixels.reserve(std::min<std::size_t>(pixelCount, std::size_t{1} << 16));
    m_initialCodeSize = initialCodeSize;
    resetTable();
    int previous = -1;
    // Codes after a full picture could only be dropped, and each would still spell out a string of up to 4096
    // letters: a file of them would cost time in proportion to its size times the table's length.
    while (pixels.size() < pixelCount) {
        const std::optional<int> code = codes.read(m_codeBits);
        if (!code || *code == m_endCode)
            break;
        if (*code == m_clearCode) {
            resetTable();
            previous = -1;
            continue;
        }
        if (*code > m_nextCode || (*code == m_nextCode && previous < 0))
            return Outcome::BadCode;
        if (*code == m_nextCode) {
            // The code being defined by this very step: the previous string plus its own first letter.
            addEntry(previous, m_first[previous]);
            output(*code, pixels, pixelCount);
        } else {
            output(*code, pixels, pixelCount);
            if (previous >= 0)
                addEntry(previous, m_first[*code]);
        }
        previous = *code;
        // Codes widen once the next entry would not fit; with an initial code size of 1 that happens
        // right after the first code, before any entry is added.
        if (m_nextCode >= (1 << m_codeBits) && m_codeBits < kMaxBits)
            ++m_codeBits;
    }
    return pixels.size() == pixelCount ? Outcome::Complete : Outcome::Short;
}

void LzwDecoder::resetTable()
{
    m_clearCode = 1 << m_initialCodeSize;
    m_endCode = m_clearCode + 1;
    m_nextCode = m_clearCode + 2;
    m_codeBits = m_initialCodeSize + 1;
    for (int root = 0; root < m_clearCode; ++root) {
        m_prefix[root] = 0;
        m_length[root] = 1;
        m_suffix[root] = static_cast<std::uint8_t>(root);
        m_first[root] = static_cast<std::uint8_t>(root);
    }
}

void LzwDecoder::addEntry(int prefix, std::uint8_t suffix)
{
    // A full table stays as it is until the next clear code (the "deferred clear" some encoders rely on).
    if (m_nextCode >= kTableSize)
        return;
    m_prefix[m_nextCode] = static_cast<std::uint16_t>(prefix);
    m_length[m_nextCode] = static_cast<std::uint16_t>(m_length[prefix] + 1);
    m_suffix[m_nextCode] = suffix;
    m_first[m_nextCode] = m_first[prefix];
    ++m_nextCode;
}

void LzwDecoder::output(int code, std::vector<std::uint8_t>& pixels, std::size_t pixelCount) const
{
    // A string is spelt backwards through its prefixes; letters beyond the picture are dropped.
    const std::size_t start = pixels.size();
    const std::size_t length = m_length[code];
    pixels.resize(std::min(start + length, pixelCount));
    std::size_t position = start + length;
    for (int link = code; position > start; link = m_prefix[link]) {
        --position;
        if (position < pixels.size())
            pixels[position] = m_suffix[link];
    }
}

} // namespace zelvor
