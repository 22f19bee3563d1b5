#pragma once

// The ELS families of a word found the straightforward way: every start and every skip tried for one perturbation.
// It is the reference that the fast search (WordFamilies) is proven against, and slow: L · 2D tries per family.

#include "wrr/Els.h"
#include "wrr/Perturbation.h"

#include <string_view>
#include <vector>

namespace zelvor::wrr {

// Every perturbed ELS (n, d) of `word` under `perturbation` with 2 <= |d| <= skipLimit whose letters all lie in the
// strand and spell the word, in (n, d) order, with extents and domains of minimality. Precondition: the word has at
// least 3 letters.
std::vector<Els> findFamilyReference(std::string_view strand, std::string_view word, int skipLimit,
                                     Perturbation perturbation);

} // namespace zelvor::wrr
