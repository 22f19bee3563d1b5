#pragma once

// The ledger entry of each kind of trial, as the windowed program and zelvor-cli both write it (Ledger.h lists the
// fields). Their time is left for the ledger to stamp, their session for the program that appends them.
//
//   kind       statistic     d_min            value                      p          also
//   termino    "X"           the count's      X                          Poisson p
//   matriz     "score"       1                -log10 p_M                 p_M        p_charged, hits, matrix
//   control    "X"           the count's      X on the real strand       Monte Carlo p  control, control_runs, seed
//   control    "best_score"  1                the judged matrix's score  Monte Carlo p  hits, matrix, control, ...
//   experimento "c"          2                c(w, w') of a pair         c          d_formula
//   experimento "P_min"      2                the least of P1..P4        4 x the least rank / (R + 1), or of P1..P4
//                                                                                   d_formula, list_sha256,
//                                                                                   permutations, seed
//
// A count's d_min is the one it was counted from: kCountMinSkip unless the user chose another. A score's is 1, the
// smallest skip of the primary search whose hits the matrices are cut around.

#include "stats/Ledger.h"
#include "stats/MatrixProximity.h"
#include "stats/TermStatistics.h"
#include "trials/RunSnapshot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvor {

// The d_min of a term's count unless the user chooses another: skip 1 is the open text, whose words are not chance.
inline constexpr int kCountMinSkip = 2;
// The d_min of every trial of a matrix's score.
inline constexpr int kScoreMinSkip = 1;

// What a trial measured, as its entry's "statistic" names it.
enum class TrialStatistic
{
    Count,     // "X": a term's count
    Score,     // "score": one matrix's -log10 p_M
    BestScore, // "best_score": a matrix's score ranked among the best score of each control text's matrices
};

// "X", "score", "best_score".
const char* statisticName(TrialStatistic statistic);
// The statistic an entry names; nothing for a name this version does not write (or a repair entry).
std::optional<TrialStatistic> entryStatistic(const LedgerEntry& entry);

// The primary term's count from `minSkip`: statistic "X", its Poisson p.
LedgerEntry termEntry(const RunSnapshot& run, int minSkip, const TermStatistics& statistics);

// Matrix `matrixIndex` (0-based) of the current list with its proximity: statistic "score", p_M, the value charged
// for choosing it among H hits and its "Mtz.." number. Precondition: matrixIndex in the list.
LedgerEntry matrixEntry(const RunSnapshot& run, size_t matrixIndex, const MatrixProximity& proximity);

// The fields every entry of the run's primary search shares: the strand, the primary form first among the terms, the
// direction, D and the transformation.
LedgerEntry runEntry(const RunSnapshot& run, TrialKind kind);

// The primary form followed by the secondary ones.
std::vector<std::string> allTerms(const RunSnapshot& run);

// What every entry of a word-pair experiment records of how it was made.
struct ExperimentTrial
{
    std::string strandDigest; // SHA-256 of the strand whose letters were read
    std::string dFormula;     // "impresa" or "original"
    int maxDistance = 1;      // the largest D(w) of its words
};

// Four values of an experiment, P1..P4 (or their ranks), NaN where one is undefined.
using ExperimentFour = std::array<double, 4>;

// A list's permutation test, as its entry records it.
struct PermutationTrial
{
    long long runs = 0; // R
    uint64_t seed = 0;
    ExperimentFour relativeRanks{}; // rank / (R + 1) of P1..P4
};

// One pair of words: statistic "c", its value and p the corrected distance `c` (NaN when undefined), the two words
// (entry keys) as its terms. Direction "Completa", d_min 2, transformation "Normal".
LedgerEntry pairExperimentEntry(const ExperimentTrial& trial, std::string word1, std::string word2, double c);

// A list of pairs: statistic "P_min", its value the least of `statistics` (P1..P4), its p charged for the four: 4
// times the least relative rank of `permutations` when they ran, else 4 times the least P, at most 1 (NaN when none
// is defined). No terms; the list's SHA-256, and R and the seed when permuted.
LedgerEntry listExperimentEntry(const ExperimentTrial& trial, const std::string& listSha256,
                                const ExperimentFour& statistics, const std::optional<PermutationTrial>& permutations);

} // namespace zelvor
