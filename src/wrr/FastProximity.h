#pragma once

// σ and Ω computed fast, to the same bits as the reference (ProximityReference): the same terms summed in the same
// order, the integer parts exact. What is known of one ELS alone (its row lengths and the squared distance of its
// own skip in them) is worked out once per ELS, and each row length's division becomes a multiplication.

#include "wrr/Els.h"
#include "wrr/RowDistance.h"

#include <array>
#include <span>
#include <vector>

namespace zelvor::wrr {

// An ELS with a domain, ready for the proximity.
struct ProximityEls
{
    int start = 0;
    int skip = 0;
    int domainLow = 0;
    int domainHigh = 0;
    int rowCount = 0;                                 // row lengths of at least 2, the first rowCount below
    std::array<int, kRowsPerSkip> rows{};             // h_1, h_2, ... in order, those below 2 left out
    std::array<double, kRowsPerSkip> inverseRows{};   // 1 / h for each
    std::array<long long, kRowsPerSkip> ownSquares{}; // the squared cylinder distance of |d| in each
};

// Precondition: els.minimal.
ProximityEls prepareEls(const Els& els);

// Computes σ and Ω for pairs of ELSs of two words of fixed lengths; keeps scratch space between calls, so one
// object serves one thread.
class FastProximity
{
public:
    // Preconditions: lengths >= 1, strandLength >= 1.
    FastProximity(int lengthA, int lengthB, int strandLength);

    // σ(a, b), equal to sigmaReference for the same ELSs.
    double sigma(const ProximityEls& a, const ProximityEls& b);
    // Ω of two families' minimal ELSs, each in family order: equal to omegaReference over the whole families.
    double omega(std::span<const ProximityEls> a, std::span<const ProximityEls> b);

private:
    long long closestLetters(int rowLength, double inverseRow) const;
    void addRows(const ProximityEls& rowsFrom, int otherSkip, double& sum) const;

    int m_lengthA;
    int m_lengthB;
    int m_strandLength;
    std::vector<long long> m_deltas; // |letter of a - letter of b| for every pair of letters of the current pair
    long long m_nearest = 0;         // the smallest of them
};

} // namespace zelvor::wrr
