#pragma once

// Which of 64 bytes hold a given letter, as one 64-bit mask (SSE2 compares where available, plain C++ elsewhere).

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zelvor {

// Bit i set when p[i] is `letter`, for the 64 bytes from p.
inline uint64_t letterMask64(const unsigned char* p, unsigned char letter)
{
#ifdef __SSE2__
    const __m128i pattern = _mm_set1_epi8(static_cast<char>(letter));
    uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        mask |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern))))
                << (16 * i);
    }
    return mask;
#else
    uint64_t mask = 0;
    for (int i = 0; i < 64; ++i)
        mask |= static_cast<uint64_t>(p[i] == letter) << i;
    return mask;
#endif
}

// Set bits of a word (std::popcount becomes a library call on x86-64 without -mpopcnt).
inline int bitCount(uint64_t word)
{
    word -= (word >> 1) & 0x5555555555555555ull;
    word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);
    word = (word + (word >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((word * 0x0101010101010101ull) >> 56);
}

} // namespace zelvor
