#pragma once

#include "engine/Strand.h"

#include <string>

namespace zelvor {

inline constexpr int kMatrixRows = 25;
inline constexpr int kMatrixColumns = 56;
inline constexpr int kMatrixCells = kMatrixRows * kMatrixColumns; // 1400
inline constexpr int kCentreColumn = 27;                          // 0-based
inline constexpr char kMatrixFiller = '-';

// Rows above the term in the matrix of a term of `termLength` letters: 12 - L div 2.
inline int rowsAbove(int termLength)
{
    return 12 - termLength / 2;
}

// `Crea_Matriz`: the 1400-character matrix text of a hit with start p and skip d of a term of `termLength`
// letters. Row r is centred on p + (r - rowsAbove)·d and holds the positions centre - 27 .. centre + 28.
// Positions outside the strand continue from its other end when `joined`, and are "-" otherwise; nothing
// outside 1..N is ever read.
std::string Crea_Matriz(const Strand& strand, int start, int skip, int termLength, bool joined);

} // namespace zelvor
