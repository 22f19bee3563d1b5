#pragma once

// The statistics of the present run, taken from the model's values: the primary term's count against chance and the
// proximity of the run's matrices. What the statistics window and zelvor-cli show comes from here; the trials they
// record are made in src/trials.

#include "engine/SearchModel.h"
#include "engine/SecondarySearch.h"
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

// X, S, P, E, X/E and the Poisson tail of the term of `query` over its strand, counted on `threads` threads
// (countOccurrences). Nothing when the count was cancelled through `progress` (which may be null). Preconditions: as
// countOccurrences, and a term of at least 2 bytes.
std::optional<TermStatistics> countedTermStatistics(const CountQuery& query, SearchProgress* progress, int threads = 0);

// countedTermStatistics() of the last primary search's term (primaryCountQuery).
std::optional<TermStatistics> primaryTermStatistics(const SearchModel& model, int minSkip, SearchProgress* progress,
                                                    int threads = 0);

// The terms of slots 2..10 that hold one, in slot order, with the direction each was searched with.
std::vector<ProximityTerm> secondaryTerms(const SearchModel& model);
// The same terms as the secondary searches that put them there (their direction and rule, the primary form's length).
std::vector<SecondaryQuery> secondaryQueries(const SearchModel& model);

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

// The SHA-256 (hex) of the strand the results were found in: the ledger file's name and every entry's strand. It
// hashes the whole strand on every call; the trials keep it per strand (TrialCache).
std::string resultsStrandDigest(const SearchModel& model);

} // namespace zelvor
