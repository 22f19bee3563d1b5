#pragma once

namespace zelvor {

// One occurrence of a term at a constant skip in the strand. Its letters lie at start, start + skip, ...; a
// reverse hit's letters spell the term backwards.
struct Hit
{
    bool reverse = false;
    int start = 0;
    int skip = 0;
    bool operator==(const Hit&) const = default;
};

// The occurrence a secondary search keeps in one matrix: start cell (1..1400), step in cells, and whether it
// was found in the reverse pass (the reversed term read forward).
struct MatrixHit
{
    int matrixIndex = 0; // 0-based line of the list searched
    bool reverse = false;
    int start = 0;
    int step = 0;
    bool operator==(const MatrixHit&) const = default;
};

} // namespace zelvor
