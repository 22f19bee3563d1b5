#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zelvor {

// A cursor over a byte buffer that can never move past its end: every read that does not fit fails and
// leaves the position unchanged.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : m_data(data) {}

    bool atEnd() const { return m_position == m_data.size(); }
    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_data.size() - m_position; }

    std::optional<std::uint8_t> byte();
    std::optional<std::uint16_t> word(); // little-endian, as every GIF number
    std::optional<std::span<const std::uint8_t>> take(std::size_t count);
    bool skip(std::size_t count);
    void skipToEnd() { m_position = m_data.size(); }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
};

} // namespace zelvor
