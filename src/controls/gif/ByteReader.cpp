/*
 * Reads from a span the reader does not own. Each read first checks remaining(), so the position
 * moves only when the read succeeds.
 */
#include "ByteReader.h"

namespace zelvor {

std::optional<std::uint8_t> ByteReader::byte()
{
    if (atEnd())
        return std::nullopt;
    return m_data[m_position++];
}

std::optional<std::uint16_t> ByteReader::word()
{
    if (remaining() < 2)
        return std::nullopt;
    // Low byte first: the bytes 0x2C 0x01 give 0x012C, which is 300.
    const auto value = static_cast<std::uint16_t>(m_data[m_position] | (m_data[m_position + 1] << 8));
    m_position += 2;
    return value;
}

std::optional<std::span<const std::uint8_t>> ByteReader::take(std::size_t count)
{
    if (remaining() < count)
        return std::nullopt;
    const std::span<const std::uint8_t> bytes = m_data.subspan(m_position, count);
    m_position += count;
    return bytes;
}

bool ByteReader::skip(std::size_t count)
{
    return take(count).has_value();
}

} // namespace zelvor
