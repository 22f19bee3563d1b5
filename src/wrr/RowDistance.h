#pragma once

// Distances between letters when the text is written in rows of length h, read as a cylinder: two positions Δ
// apart (Δ = t·h + r, 0 <= r < h) are t rows and r columns apart one way round, or t + 1 rows and h - r columns the
// other way; their squared distance is the smaller of t² + r² and (t + 1)² + (h - r)².

#include <array>
#include <cassert>
#include <cstdlib>

namespace zelvor::wrr {

// The squared cylinder distance of two positions `delta` apart in rows of length `rowLength`.
// Preconditions: delta >= 0, rowLength >= 1.
inline long long squaredRowDistance(long long delta, long long rowLength)
{
    assert(delta >= 0 && rowLength >= 1);
    const long long rows = delta / rowLength;
    const long long columns = delta % rowLength;
    const long long straight = rows * rows + columns * columns;
    const long long round = (rows + 1) * (rows + 1) + (rowLength - columns) * (rowLength - columns);
    return straight < round ? straight : round;
}

// How many row lengths each skip gives.
inline constexpr int kRowsPerSkip = 10;

// The row lengths of a skip d: h_i = the integer nearest to |d| / i, halves rounded up, i = 1..10. Lengths below 2
// are kept here; the proximity skips them.
inline std::array<int, kRowsPerSkip> rowLengths(int skip)
{
    const int absolute = std::abs(skip);
    std::array<int, kRowsPerSkip> lengths{};
    for (int i = 1; i <= kRowsPerSkip; ++i)
        lengths[static_cast<size_t>(i - 1)] = (2 * absolute + i) / (2 * i);
    return lengths;
}

// The shortest row length that counts.
inline constexpr int kShortestRow = 2;

} // namespace zelvor::wrr
