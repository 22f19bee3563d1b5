#include "Els.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace zelvor::wrr {

Els makeEls(int start, int skip, int wordLength)
{
    assert(wordLength >= 1);
    const int last = start + (wordLength - 1) * skip;
    Els els;
    els.start = start;
    els.skip = skip;
    els.extentLow = std::min(start, last);
    els.extentHigh = std::max(start, last);
    return els;
}

void assignDomains(std::vector<Els>& family, int strandLength)
{
    // Families hold a few dozen ELSs at most (the skip limit makes ten the expected number), so every ELS is checked
    // against every other.
    for (Els& e : family) {
        e.minimal = true;
        e.domainLow = 0;
        e.domainHigh = strandLength;
        for (const Els& other : family) {
            if (std::abs(other.skip) >= std::abs(e.skip))
                continue;
            if (other.extentLow >= e.extentLow && other.extentHigh <= e.extentHigh) {
                e.minimal = false;
                break;
            }
            if (other.extentLow < e.extentLow)
                e.domainLow = std::max(e.domainLow, other.extentLow);
            if (other.extentHigh > e.extentHigh)
                e.domainHigh = std::min(e.domainHigh, other.extentHigh);
        }
        if (!e.minimal)
            e.domainLow = e.domainHigh = 0;
    }
}

} // namespace zelvor::wrr
