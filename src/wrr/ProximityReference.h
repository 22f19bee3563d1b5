#pragma once

// σ and Ω computed plainly from their definitions: the reference that the fast proximity is proven against.

#include "wrr/Els.h"

#include <vector>

namespace zelvor::wrr {

// σ(e, e') = sum over the row lengths h of both skips (h_1..h_10 of e's skip, then of e''s; lengths below 2
// skipped) of 1 / δ_h, where δ_h = f² + f'² + l²: the squared cylinder distances of |d|, of |d'| and the smallest one
// over the k·k' pairs of letters (unperturbed positions). Preconditions: lengths >= 1, |skips| >= 2.
double sigmaReference(const Els& a, int lengthA, const Els& b, int lengthB);

// Ω = sum over e in `a` and e' in `b` of ω(e, e')·σ(e, e'), ω = (the overlap of their domains) / L, summed with e
// in the outer loop in family order, e' in the inner. 0 when either family is empty. Precondition: the domains were
// assigned (assignDomains) for a strand of L >= 1 letters.
double omegaReference(const std::vector<Els>& a, int lengthA, const std::vector<Els>& b, int lengthB, int strandLength);

} // namespace zelvor::wrr
