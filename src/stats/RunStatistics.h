#pragma once

// The statistics of the present run, taken from the model's values: the primary term's count against chance, the
// proximity of the run's matrices, and the ledger entries that record each of them as a trial. What the statistics
// window and zelvor-cli show comes from here.

#include "engine/SearchModel.h"
#include "stats/Ledger.h"
#include "stats/MatrixProximity.h"
#include "stats/OccurrenceCount.h"
#include "stats/TermStatistics.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelvor {

// The count of the last primary search's term (its search form, D and direction) over the skips from `minSkip`,
// on the strand it was found in. Precondition: a primary search was run.
CountQuery primaryCountQuery(const SearchModel& model, int minSkip);

// X, S, P, E, X/E and the Poisson tail of the last primary search's term. Nothing when the count was cancelled.
std::optional<TermStatistics> primaryTermStatistics(const SearchModel& model, int minSkip, SearchProgress* progress,
                                                    int threads = 0);

// The terms of slots 2..10 that hold one, in slot order, with the direction each was searched with.
std::vector<ProximityTerm> secondaryTerms(const SearchModel& model);

// A scorer of the run's matrices: the primary form's length, the secondary terms and the strand's byte counts.
ProximityScorer runProximityScorer(const SearchModel& model);

// The texts of the current matrices, in list order.
std::vector<std::string> currentMatrixTexts(const SearchModel& model);

// The proximity score of every current matrix, named by the 0-based index of its primary hit (as the matrix lists
// name them); empty when the run has no secondary term to score.
std::map<int, double> currentMatrixScores(const SearchModel& model, int threads = 0);
// The same scores as a look-up by primary hit index (nothing for a matrix without one); an empty function when the
// run has no secondary term.
std::function<std::optional<double>(int matrix)> currentMatrixScoreLookup(const SearchModel& model);

// H: the primary hits a matrix is picked from.
long long pickedFrom(const SearchModel& model);

// The SHA-256 (hex) of the strand the results were found in: the ledger file's name and every entry's strand.
std::string resultsStrandDigest(const SearchModel& model);

// Ledger entries of the present run's trials; their time is left for the ledger to stamp.
// A primary term's count: statistic "X", its Poisson p.
LedgerEntry termLedgerEntry(const SearchModel& model, int minSkip, const TermStatistics& statistics);
// A matrix's proximity: statistic "score", p_M and the value charged for choosing it among H hits.
LedgerEntry matrixLedgerEntry(const SearchModel& model, const MatrixProximity& proximity);

} // namespace zelvor
