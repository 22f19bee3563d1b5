/*
 * Computes σ and Ω by direct loops with no precomputation. closestLetters tries every pair of
 * letter positions of two ELSs. sigmaReference sums reciprocal distances over the row lengths of
 * both skips. omegaReference weights σ by domain overlap over every pair of ELSs drawn from two
 * families.
 */
#include "ProximityReference.h"

#include "wrr/RowDistance.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <limits>

namespace zelvor::wrr {

namespace {

long long closestLetters(const Els& a, int lengthA, const Els& b, int lengthB, int rowLength)
{
    long long closest = std::numeric_limits<long long>::max();
    for (int i = 0; i < lengthA; ++i) {
        for (int j = 0; j < lengthB; ++j) {
            // Positions are formed in long long so start + i·skip cannot overflow int. The
            // absolute difference meets squaredRowDistance's requirement that delta >= 0.
            const long long delta = std::llabs((a.start + static_cast<long long>(i) * a.skip) -
                                               (b.start + static_cast<long long>(j) * b.skip));
            closest = std::min(closest, squaredRowDistance(delta, rowLength));
        }
    }
    return closest;
}

} // namespace

double sigmaReference(const Els& a, int lengthA, const Els& b, int lengthB)
{
    assert(lengthA >= 1 && lengthB >= 1 && std::abs(a.skip) >= 2 && std::abs(b.skip) >= 2);
    // One running sum over the rows of a's skip, then of b's: the order fixes the rounding.
    double sum = 0;
    for (const Els* rowsFrom : {&a, &b}) {
        for (int rowLength : rowLengths(rowsFrom->skip)) {
            // Skip 3 gives row lengths 3, 2 and then only 1s and 0s, so only 3 and 2 count.
            if (rowLength < kShortestRow)
                continue;
            // δ is at least 1 because |d| >= 2 and h >= 2 keep the first term nonzero, so the
            // division is defined.
            const long long delta = squaredRowDistance(std::abs(a.skip), rowLength) +
                                    squaredRowDistance(std::abs(b.skip), rowLength) +
                                    closestLetters(a, lengthA, b, lengthB, rowLength);
            sum += 1.0 / static_cast<double>(delta);
        }
    }
    return sum;
}

double omegaReference(const std::vector<Els>& a, int lengthA, const std::vector<Els>& b, int lengthB, int strandLength)
{
    assert(strandLength >= 1);
    double omega = 0;
    for (const Els& e : a) {
        for (const Els& f : b) {
            const int overlap = domainOverlap(e, f);
            // Pairs with disjoint domains add nothing and skip the σ loops.
            if (overlap > 0)
                omega += static_cast<double>(overlap) / strandLength * sigmaReference(e, lengthA, f, lengthB);
        }
    }
    return omega;
}

} // namespace zelvor::wrr
