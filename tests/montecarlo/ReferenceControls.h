#pragma once

// A second, deliberately plain implementation of the control texts and of the count of a term, written out again
// from their definitions and sharing no code with the library: the generator with 128-bit arithmetic throughout,
// the items as separate strings, the shuffle on a vector of them, and a count that tries every slot.

#include "engine/SearchSettings.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelvor::reference {

__extension__ typedef unsigned __int128 Wide;

inline constexpr Wide kTwoTo64 = Wide(1) << 64;
inline constexpr uint64_t kGamma = 0x9E3779B97F4A7C15ull;

class Generator
{
public:
    Generator(uint64_t seed, uint64_t run)
    {
        Wide x = seed ^ static_cast<uint64_t>((Wide(run) * kGamma) % kTwoTo64);
        for (uint64_t& word : m_s) {
            x = (x + kGamma) % kTwoTo64;
            Wide z = x;
            z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull) % kTwoTo64;
            z = ((z ^ (z >> 27)) * 0x94D049BB133111EBull) % kTwoTo64;
            word = static_cast<uint64_t>(z ^ (z >> 31));
        }
    }

    uint64_t next()
    {
        const uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }

    uint64_t below(uint64_t n)
    {
        Wide m = Wide(next()) * n;
        const uint64_t threshold = static_cast<uint64_t>((kTwoTo64 - n) % n);
        if (m % kTwoTo64 < n) {
            while (m % kTwoTo64 < threshold)
                m = Wide(next()) * n;
        }
        return static_cast<uint64_t>(m / kTwoTo64);
    }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t m_s[4] = {};
};

// Every byte an item of its own.
inline std::vector<std::string> letterItems(std::string_view strand)
{
    std::vector<std::string> items;
    for (char c : strand)
        items.emplace_back(1, c);
    return items;
}

// A new item begins at the first byte and at every digit preceded by a multiple of four digits in a row.
inline std::vector<std::string> verseItems(std::string_view strand)
{
    std::vector<std::string> items;
    int digitsBefore = 0;
    for (size_t i = 0; i < strand.size(); ++i) {
        const bool digit = strand[i] >= '0' && strand[i] <= '9';
        if (i == 0 || (digit && digitsBefore % 4 == 0))
            items.emplace_back();
        items.back() += strand[i];
        digitsBefore = digit ? digitsBefore + 1 : 0;
    }
    return items;
}

// The whitespace-separated pieces of a word file.
inline std::vector<std::string> wordItems(const std::string& wordFileText)
{
    std::istringstream in(wordFileText);
    std::vector<std::string> items;
    for (std::string piece; in >> piece;)
        items.push_back(piece);
    return items;
}

inline std::string join(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += item;
    return text;
}

// Fisher-Yates from the last item down, then the items put together.
inline std::string controlText(std::vector<std::string> items, uint64_t seed, uint64_t run)
{
    Generator random(seed, run);
    for (size_t i = items.size(); i > 1; --i) // item i - 1 swaps with item below(i)
        std::swap(items[i - 1], items[random.below(i)]);
    return join(items);
}

// The number of slots (p, d), minSkip <= d <= D* = min(D - 1, (N - 1) / (L - 1)), whose letters spell the term
// ("Directa"), spell it reversed ("Inversa") or either ("Completa", each slot counted once).
inline long long countTerm(std::string_view strand, std::string_view term, int maxDistance, int minSkip,
                           Direction direction)
{
    const long long n = static_cast<long long>(strand.size());
    const long long l = static_cast<long long>(term.size());
    const long long topSkip = std::min<long long>(maxDistance - 1, (n - 1) / (l - 1));
    long long count = 0;
    for (long long d = minSkip; d <= topSkip; ++d) {
        for (long long p = 0; p + (l - 1) * d < n; ++p) {
            bool forward = true;
            bool backward = true;
            for (long long k = 0; k < l; ++k) {
                forward = forward && strand[static_cast<size_t>(p + k * d)] == term[static_cast<size_t>(k)];
                backward = backward && strand[static_cast<size_t>(p + k * d)] == term[static_cast<size_t>(l - 1 - k)];
            }
            if (direction == Direction::Directa)
                count += forward;
            else if (direction == Direction::Inversa)
                count += backward;
            else
                count += forward || backward;
        }
    }
    return count;
}

} // namespace zelvor::reference
