#pragma once

// The 125 perturbations (x, y, z) in {-2..2}^3 of an ELS's spacing. A perturbed ELS (n, d) of a word of k letters has
// its letters at n + j·d for j = 0 .. k - 4, then at n + (k - 3)d + x, n + (k - 2)d + x + y and
// n + (k - 1)d + x + y + z (the same signs for a negative d). (0, 0, 0) gives the ordinary ELSs.

#include <cassert>

namespace zelvor::wrr {

struct Perturbation
{
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Perturbation&) const = default;
};

inline constexpr int kPerturbationCount = 125;

// Perturbations are numbered 0..124 with x varying slowest: index = 25(x + 2) + 5(y + 2) + (z + 2).
constexpr Perturbation perturbationAt(int index)
{
    return {index / 25 - 2, index / 5 % 5 - 2, index % 5 - 2};
}

constexpr int perturbationIndex(Perturbation p)
{
    return 25 * (p.x + 2) + 5 * (p.y + 2) + (p.z + 2);
}

// The index of (0, 0, 0).
inline constexpr int kUnperturbed = perturbationIndex({0, 0, 0});

// The offset that the perturbation adds to letter j of a word of k letters. Precondition: 0 <= j < k, k >= 3.
constexpr int letterOffset(Perturbation p, int letter, int wordLength)
{
    assert(letter >= 0 && letter < wordLength && wordLength >= 3);
    const int fromEnd = wordLength - 1 - letter;
    switch (fromEnd) {
    case 0:
        return p.x + p.y + p.z;
    case 1:
        return p.x + p.y;
    case 2:
        return p.x;
    default:
        return 0;
    }
}

} // namespace zelvor::wrr
