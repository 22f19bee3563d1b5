/*
 * Feeds LZW codes to the decoder by pulling bytes from sub-blocks into a 32-bit bit buffer only
 * when a code needs them, and records how the stream ended so skipRest can leave the reader at the
 * next block.
 */
#include "LzwCodeReader.h"

#include "controls/gif/SubBlocks.h"

namespace zelvor {

std::optional<int> LzwCodeReader::read(int bits)
{
    while (m_bitCount < bits)
        if (!pullByte())
            return std::nullopt;
    // Low bits come first: buffer 0b101101 read with 3 bits gives code 5 and leaves 0b101.
    const int code = static_cast<int>(m_bits & ((1u << bits) - 1));
    m_bits >>= bits;
    m_bitCount -= bits;
    return code;
}

bool LzwCodeReader::pullByte()
{
    // Once an end is recorded no further byte is read, so nothing past the terminator is consumed.
    if (m_end != StreamEnd::NotYet)
        return false;
    if (m_blockLeft == 0) {
        const std::optional<std::uint8_t> length = m_reader.byte();
        if (!length) {
            m_end = StreamEnd::DataEnd;
            return false;
        }
        if (*length == 0) {
            m_end = StreamEnd::Terminator;
            return false;
        }
        m_blockLeft = *length;
    }
    const std::optional<std::uint8_t> next = m_reader.byte();
    if (!next) {
        m_end = StreamEnd::DataEnd;
        return false;
    }
    --m_blockLeft;
    m_bits |= static_cast<std::uint32_t>(*next) << m_bitCount;
    m_bitCount += 8;
    return true;
}

bool LzwCodeReader::skipRest()
{
    if (m_end == StreamEnd::Terminator)
        return true;
    // A chain cut short by the end of the buffer takes everything after it with it.
    if (m_end == StreamEnd::NotYet && m_reader.skip(static_cast<std::size_t>(m_blockLeft)) &&
        skipSubBlockChain(m_reader)) {
        m_blockLeft = 0;
        m_end = StreamEnd::Terminator;
        return true;
    }
    m_reader.skipToEnd();
    m_end = StreamEnd::DataEnd;
    return false;
}

} // namespace zelvor
