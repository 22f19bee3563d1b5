#pragma once

// Could one term's count be chance? The slot universe of a term over the whole strand, the chance P that one slot
// spells it when the strand's own bytes are randomly permuted, the expected count E and the Poisson tail of the
// observed count X.

#include "engine/SearchSettings.h"

#include <array>
#include <string_view>

namespace zelvor {

// How often each byte occurs in the strand (n_c), all N bytes counted: letters, verse-marker digits, foreign bytes.
using ByteCounts = std::array<long long, 256>;
ByteCounts countBytes(std::string_view strand);

// D* = min(D - 1, floor((N - 1) / (L - 1))): the largest skip at which a term of L letters fits in the strand
// and which the searches try. Precondition: termLength >= 2, n >= 0. 0 when nothing fits (N <= 1 or D <= 1).
long long largestSkip(long long n, int termLength, long long maxDistance);

// S = sum over d = d_min .. D* of (N - (L - 1)·d): the slots (p, d) a term of L letters has, exact. 0 when
// d_min > D*. Preconditions: termLength >= 2, minSkip >= 1, 0 <= n <= INT_MAX.
long long slotCount(long long n, int termLength, long long minSkip, long long maxDistance);

// P = prod over bytes c of (n_c)_{k_c} / (N)_L, where k_c is how often c occurs in `term`: the exact chance that L
// given distinct positions spell the term once the strand's bytes are randomly permuted. Computed as a product of
// L ratios in long double (no factorial is ever formed). 0 when the strand has fewer copies of a byte than the term
// needs. Preconditions: counts sum to n, term not empty.
double slotProbability(const ByteCounts& counts, long long n, std::string_view term);

// Whether the term reads the same both ways.
bool isPalindrome(std::string_view term);

// f in E = f·S·P: 2 for "Completa" (each slot may spell the term either way), 1 for a palindrome under "Completa"
// (it is counted once per slot) and for "Directa" or "Inversa".
int directionFactor(std::string_view term, Direction direction);

// P(Y >= X) for Y ~ Poisson(E): 1 when X = 0; otherwise the regularised lower incomplete gamma function
// P(X, E) (Boost.Math gamma_p), exact for any E without summing the series. Values below the smallest double
// come out as 0. Preconditions: observed >= 0, expected >= 0; with expected = 0 and observed > 0 the result is 0.
double poissonTail(long long observed, double expected);

// Everything shown for one term.
struct TermStatistics
{
    long long observed = 0;  // X
    long long positions = 0; // S: the slots (p, d) of the universe
    double probability = 0;  // P
    double expected = 0;     // E = f·S·P
    double ratio = 0;        // X / E; NaN when E is 0
    double p = 1;            // P(Y >= X)
};

// The statistics of a term whose count over the same universe is `observed` (countOccurrences).
// Preconditions: term of at least 2 bytes, minSkip >= 1, counts are the strand's (summing to n).
TermStatistics termStatistics(long long observed, const ByteCounts& counts, long long n, std::string_view term,
                              int minSkip, int maxDistance, Direction direction);

} // namespace zelvor
