#pragma once

#include "controls/gif/LzwCodeReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zelvor {

// The variable-length LZW of GIF image data: codes grow from the initial code size + 1 up to 12 bits, the
// table holds 4096 entries, and clear and end codes follow the roots.
class LzwDecoder
{
public:
    enum class Outcome
    {
        Complete, // every pixel has its value (the end code may still have been missing)
        Short,    // the codes ran out, or the end code came, before every pixel had its value
        BadCode,  // a code beyond the table, or an initial code size outside 1..8
    };

    static constexpr int kMaxBits = 12;
    static constexpr int kTableSize = 1 << kMaxBits;

    // Decodes `pixelCount` indices into `pixels` in stream order. Decoding stops as soon as the picture is
    // full: the codes after it (up to the end code) are not read, and whatever they hold, a bad code included,
    // cannot harm the picture; the caller skips the rest of the sub-blocks. `pixels` grows only with the codes
    // actually decoded, so an announced size costs nothing by itself.
    Outcome decode(LzwCodeReader& codes, int initialCodeSize, std::size_t pixelCount,
                   std::vector<std::uint8_t>& pixels);

private:
    void resetTable();
    void addEntry(int prefix, std::uint8_t suffix);
    void output(int code, std::vector<std::uint8_t>& pixels, std::size_t pixelCount) const;

    int m_clearCode = 0;
    int m_endCode = 0;
    int m_nextCode = 0;
    int m_codeBits = 0;
    int m_initialCodeSize = 0;
    std::array<std::uint16_t, kTableSize> m_prefix{};
    std::array<std::uint16_t, kTableSize> m_length{};
    std::array<std::uint8_t, kTableSize> m_suffix{};
    std::array<std::uint8_t, kTableSize> m_first{};
};

} // namespace zelvor
