/*
 * Finds a word's ELS family by brute force. Every start and every skip with 2 <= |d| <= skipLimit
 * is checked letter by letter against the strand, and domains are assigned only once the whole
 * family is known.
 */
#include "FamilyReference.h"

#include <cassert>

namespace zelvor::wrr {

namespace {

bool spells(std::string_view strand, std::string_view word, int start, int skip, Perturbation perturbation)
{
    const int length = static_cast<int>(word.size());
    for (int j = 0; j < length; ++j) {
        // Computed as a long long so that start + j·skip plus the perturbation offset cannot
        // overflow before the bounds check. Any letter outside the strand rejects the ELS.
        const long long position = start + static_cast<long long>(j) * skip + letterOffset(perturbation, j, length);
        if (position < 0 || position >= static_cast<long long>(strand.size()) ||
            strand[static_cast<size_t>(position)] != word[static_cast<size_t>(j)])
            return false;
    }
    return true;
}

} // namespace

std::vector<Els> findFamilyReference(std::string_view strand, std::string_view word, int skipLimit,
                                     Perturbation perturbation)
{
    assert(word.size() >= 3);
    const int length = static_cast<int>(word.size());
    std::vector<Els> family;
    for (int start = 0; start < static_cast<int>(strand.size()); ++start) {
        for (int skip = -skipLimit; skip <= skipLimit; ++skip) {
            // Skips -1, 0 and 1 are never tried.
            if (skip > -2 && skip < 2)
                continue;
            if (spells(strand, word, start, skip, perturbation))
                family.push_back(makeEls(start, skip, length));
        }
    }
    assignDomains(family, static_cast<int>(strand.size()));
    return family;
}

} // namespace zelvor::wrr
