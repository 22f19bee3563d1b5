#pragma once

#include "controls/gif/ByteReader.h"

#include <cstdint>
#include <optional>

namespace zelvor {

// Reads the variable-width codes of GIF image data, least significant bit first, pulling bytes from the
// length-prefixed sub-blocks only as they are needed.
class LzwCodeReader
{
public:
    enum class StreamEnd
    {
        NotYet,
        Terminator, // the zero-length sub-block was met
        DataEnd,    // the buffer ended inside the sub-blocks
    };

    explicit LzwCodeReader(ByteReader& reader) : m_reader(reader) {}

    // The next code of `bits` bits (1..12), or nullopt once the stream has ended (see streamEnd()).
    std::optional<int> read(int bits);
    StreamEnd streamEnd() const { return m_end; }

    // Moves the underlying reader past whatever is left of the chain, terminator included. When the buffer
    // ends first it returns false and leaves the reader at the end of the buffer.
    bool skipRest();

private:
    bool pullByte();

    ByteReader& m_reader;
    std::uint32_t m_bits = 0;
    int m_bitCount = 0;
    int m_blockLeft = 0;
    StreamEnd m_end = StreamEnd::NotYet;
};

} // namespace zelvor
