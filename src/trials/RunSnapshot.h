#pragma once

// What the trials of a run read from it, copied out of the model into a small value that worker threads share: the
// strand the results were found in (shared, never copied) with its digest, the primary search's term and settings,
// the secondary terms, H and the current list of matrices. A worker job holds this instead of a copy of the model.

#include "engine/Hits.h"
#include "engine/SearchModel.h"
#include "engine/SearchSettings.h"
#include "engine/SecondarySearch.h"
#include "engine/Strand.h"
#include "stats/ControlStatistics.h"
#include "stats/MatrixProximity.h"
#include "stats/OccurrenceCount.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zelvor {

struct RunSnapshot
{
    std::shared_ptr<const Strand> strand; // the strand the results were found in
    std::string strandDigest;             // its SHA-256, 64 hex digits
    std::string primaryForm;              // the primary search's form
    int maxDistance = 0;                  // its D
    Direction direction = Direction::Completa;
    TermType transformation = TermType::Normal;
    bool joined = true;
    std::vector<SecondaryQuery> secondaries; // the terms of slots 2..10 that hold one, in slot order
    long long hits = 0;                      // H: the primary hits the matrices are picked from
    std::vector<int> matrices;               // the current list: the 0-based primary hit index of each matrix
    std::vector<Hit> matrixHits;             // the primary hit of each matrix of the list
};

// The run in `model`, with `strandDigest` as its strand's digest (TrialCache keeps one per strand). Precondition: a
// primary search was run and no search is open; the call is made on the model's thread.
RunSnapshot runSnapshot(const SearchModel& model, std::string strandDigest);
// The same, hashing the strand itself.
RunSnapshot runSnapshot(const SearchModel& model);

// The primary term's count over the skips from `minSkip` on the run's strand. The query reads the snapshot's strand
// and form: it is valid while `run` lives.
CountQuery countQuery(const RunSnapshot& run, int minSkip);

// The secondary terms as the scorer takes them.
std::vector<ProximityTerm> proximityTerms(const RunSnapshot& run);
// A scorer of the run's matrices (its status says NoTerms when the run has no secondary term).
ProximityScorer proximityScorer(const RunSnapshot& run);

// The 1400-character text of matrix `index` (0-based) of the current list. Precondition: index in the list.
std::string matrixText(const RunSnapshot& run, size_t index);
// The texts of every matrix of the current list, in list order.
std::vector<std::string> matrixTexts(const RunSnapshot& run);
// The "Mtz.." number of matrix `index` of the list: the 1-based number of the primary hit it is cut around.
// Precondition: index in the list.
long long matrixNumber(const RunSnapshot& run, size_t index);

// What the best-of-H statistic repeats on each control text.
BestOfHSearches bestOfHSearches(const RunSnapshot& run);

} // namespace zelvor
