#pragma once

// P1 and P2: two ways of combining the corrected distances of N pairs into one chance figure. P1 asks how likely it
// is that at least as many of N uniform c's as observed fall at or below 0.2; P2 how likely it is that the product of
// N uniform c's is at most the observed one. P3 and P4 are the same over a subset of the pairs.

#include <array>

namespace zelvor::wrr {

// The corrected distances of some pairs, as P1 and P2 need them. Sums of tallies depend on the order they are added
// in only through logSum's rounding, so callers add them in a fixed order.
struct DistanceTally
{
    int pairs = 0;     // N: pairs with a defined c
    int close = 0;     // s: those with c <= 0.2
    double logSum = 0; // ln of the product of their c's (<= 0)

    // Adds c = v / m. Precondition: 1 <= v <= m.
    void add(int v, int m);
    DistanceTally& operator+=(const DistanceTally& other);

    bool operator==(const DistanceTally&) const = default;
};

// P1 = sum over j >= s of C(N, j) 0.2^j 0.8^(N - j), the binomial upper tail (Boost.Math ibeta). NaN when N = 0.
// Precondition: 0 <= s <= N.
double binomialTail(int pairs, int close);

// P2 = F_N(x) with x the product of the c's, F_N(x) = x · sum_{i=0}^{N-1} (-ln x)^i / i!: the regularised upper
// incomplete gamma function Q(N, -ln x) (Boost.Math gamma_q), so the product never has to be formed. NaN when N = 0.
// Precondition: logProduct <= 0.
double productTail(int pairs, double logProduct);

// P1 and P2 of a tally.
double binomialTail(const DistanceTally& tally);
double productTail(const DistanceTally& tally);

// P1, P2 over all the pairs, P3, P4 over the subset.
using FourStatistics = std::array<double, 4>;
FourStatistics fourStatistics(const DistanceTally& all, const DistanceTally& subset);

} // namespace zelvor::wrr
