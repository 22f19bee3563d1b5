#pragma once

#include "engine/Hits.h"
#include "engine/LineList.h"
#include "engine/SearchProgress.h"
#include "engine/SearchSettings.h"

#include <string>
#include <vector>

namespace zelvor {

struct SecondaryQuery
{
    std::string term; // the forward search form, at least 3 characters
    Direction direction = Direction::Completa;
    SecondaryRule rule = SecondaryRule::MasCorta;
    int primaryFormLength = 0; // length of the primary search form: it places the centre band
};

struct SecondaryResult
{
    std::vector<MatrixHit> hits; // at most one per matrix, in list order
    bool capped = false;         // stopped at the 5000th matrix
    bool cancelled = false;
};

// `Mira_Lineal`: whether the m letters at cells s, s + t, ... lie on one straight segment of the 56-column
// grid that does not leave it at one side and re-enter at the other.
bool Mira_Lineal(int start, int step, int termLength);

// The cells of the centre band of "Más Corta Centrada": the rows holding the primary term.
struct CentreBand
{
    int first = 1;
    int last = 1400;
};
CentreBand centreBand(SecondaryRule rule, int primaryFormLength);

// The straightforward secondary search: every matrix of `matrices` (and the empty line after the last), each
// start cell in order, the rule choosing at most one occurrence per matrix. Stops at 5000 matrices; a cancel
// ends the scan of the current matrix, keeps that matrix's best occurrence so far and ends the run.
SecondaryResult secondarySearchReference(const LineList& matrices, const SecondaryQuery& query,
                                         SearchProgress* progress);

// The search the program runs: the same result as the reference; a cancel is honoured between matrices.
SecondaryResult secondarySearch(const LineList& matrices, const SecondaryQuery& query, SearchProgress* progress);

} // namespace zelvor
