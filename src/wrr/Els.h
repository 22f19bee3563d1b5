#pragma once

// One ELS of a family (the ELSs of a word under one perturbation): where it lies and its domain of minimality, the
// stretch of text in which it is the ELS of the family with the smallest skip.

#include <vector>

namespace zelvor::wrr {

struct Els
{
    int start = 0; // n: the position of the first letter (0-based)
    int skip = 0;  // d, 2 <= |d|; negative reads the word backwards in text order
    // [min, max] of the unperturbed positions n + j·d, j = 0 .. k - 1 (also for a perturbed ELS).
    int extentLow = 0;
    int extentHigh = 0;
    // Whether the domain is not empty; domainLow and domainHigh hold it only then. Its length is
    // domainHigh - domainLow.
    bool minimal = false;
    int domainLow = 0;
    int domainHigh = 0;

    bool operator==(const Els&) const = default;
};

// An ELS (n, d) of a word of k letters with its extent; no domain yet. Precondition: k >= 1.
Els makeEls(int start, int skip, int wordLength);

// Sets the domain of every ELS of one family in a strand of L letters. An ELS [a, b] of the family with a smaller |d|
// (an equal |d| never blocks) bounds ELS e = [e1, e2] on the left when a < e1 (the domain starts at the largest such
// a, else 0) and on the right when b > e2 (it ends at the smallest such b, else L); one lying inside e (a >= e1 and
// b <= e2) leaves e no domain. The order of the family does not matter.
void assignDomains(std::vector<Els>& family, int strandLength);

// The length of the overlap of two domains (0 when either is empty or they do not overlap).
inline int domainOverlap(const Els& a, const Els& b)
{
    if (!a.minimal || !b.minimal)
        return 0;
    const int low = a.domainLow > b.domainLow ? a.domainLow : b.domainLow;
    const int high = a.domainHigh < b.domainHigh ? a.domainHigh : b.domainHigh;
    return high > low ? high - low : 0;
}

} // namespace zelvor::wrr
