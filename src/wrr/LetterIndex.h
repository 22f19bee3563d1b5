#pragma once

// A strand of letters (one byte per letter) with what the word-pair computations look up again and again: its
// length, how often each letter occurs and where.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor::wrr {

class LetterIndex
{
public:
    // Precondition: the strand is shorter than 2^28 bytes (every position and sum of positions fits an int).
    explicit LetterIndex(std::string strand);

    const std::string& strand() const { return m_strand; }
    int length() const { return static_cast<int>(m_strand.size()); }
    // How many times `letter` occurs.
    long long count(char letter) const { return static_cast<long long>(positions(letter).size()); }
    // The positions of `letter`, ascending.
    std::span<const int> positions(char letter) const { return m_positions[static_cast<unsigned char>(letter)]; }

private:
    std::string m_strand;
    std::array<std::vector<int>, 256> m_positions;
};

} // namespace zelvor::wrr
