#pragma once

// How compactly a matrix holds its secondary terms around the primary one, against chance. For each secondary term
// j: ρ_j, the smallest Chebyshev distance between a line spelling the term and the primary term's cells; n_j, the
// readings of all lines of the term's length at most ρ_j away; λ_j = n_j·P(T_j) with P of the term over the
// strand; p_j = 1 - e^(-λ_j). The matrix combines the p_j by Fisher's method into p_M; its score is -log10 p_M.

#include "engine/SearchSettings.h"
#include "stats/TermStatistics.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// The lines of one term length around the primary term (defined where it is used).
class LineShape;

// A secondary term as it was searched.
struct ProximityTerm
{
    std::string form; // the search form, Windows-1252 bytes
    Direction direction = Direction::Completa;
};

struct TermProximity
{
    bool found = false;     // the matrix holds at least one line spelling the term
    int distance = -1;      // ρ: the smallest distance of such a line; -1 when none
    long long readings = 0; // n: readings of the lines of the term's length within ρ (0 when none)
    double lambda = 0;      // λ = n·P(T)
    double p = 1;           // 1 - e^(-λ), computed as -expm1(-λ); 1 when the term does not occur
};
// A matrix can show one strand position in two cells (its rows overlap when the skip is below 56), so a term can
// occur in it although the strand holds fewer copies of a letter than the term needs. P(T) is then 0, and so are
// λ and p: no permutation of the strand can spell the term at distinct positions. The score becomes infinite
// rather than pretending the reading means nothing; with the shipped corpus this needs a term with more than 17
// k's, so it stays a corner of tiny test strands.

struct MatrixProximity
{
    std::vector<TermProximity> terms; // in the order of the scorer's terms
    double fisher = 0;                // F = -2·sum of ln p_j; +infinity when some p_j is 0
    double p = 1;                     // p_M = P(χ² with 2m degrees of freedom >= F)
    double score = 0;                 // -log10 p_M: higher is more compact than chance; +infinity when p_M is 0
};

enum class ProximityStatus
{
    Scored,
    NoTerms,            // m = 0: there is no score
    WrongMatrixSize,    // the matrix text is not 1400 characters
    WrongPrimaryLength, // the primary form is not 3..20 letters
    WrongTermLength,    // a secondary form is not 3..20 letters
};

struct ProximityResult
{
    ProximityStatus status = ProximityStatus::Scored;
    MatrixProximity proximity; // meaningful only when Scored
};

// Scores the matrices of one list against one set of secondary terms. Setting up precomputes, for every term
// length, the distance of each line a secondary search could consider and the cumulative count of lines by
// distance, so that a matrix costs only the search for its occurrences.
class ProximityScorer
{
public:
    // `primaryFormLength`: L₁, the length of the primary search form (it places the primary cells); `terms`: the
    // secondary terms T₁…T_m in slot order; `counts` and `n`: the strand's byte counts and length, for P(T_j).
    // Invalid lengths or m = 0 are reported by status() and by every score.
    ProximityScorer(int primaryFormLength, std::vector<ProximityTerm> terms, const ByteCounts& counts, long long n);

    // Scored when the scorer is ready; otherwise why every score fails.
    ProximityStatus status() const { return m_status; }
    const std::vector<ProximityTerm>& terms() const { return m_terms; }
    // P(T_j) of each term, from the strand's counts.
    const std::vector<double>& probabilities() const { return m_probabilities; }

    // The proximity of one matrix text (1400 cells, row after row). Safe to call from several threads at once.
    ProximityResult score(std::string_view matrix) const;
    // Every matrix of a list, on `threads` threads (0: one per hardware thread, at most 8), in list order.
    std::vector<ProximityResult> scoreAll(std::span<const std::string> matrices, int threads = 0) const;

private:
    ProximityStatus m_status = ProximityStatus::Scored;
    std::vector<ProximityTerm> m_terms;
    std::vector<double> m_probabilities;
    std::vector<std::shared_ptr<const LineShape>> m_shapes; // of each term (terms of one length share theirs)
};

// Fisher's method: p_M = e^(-F/2)·sum over i < m of (F/2)^i / i! for F = -2·sum of ln p_j (the upper regularised
// gamma function Q(m, F/2)). Preconditions: m >= 1, every p_j in [0, 1].
double fisherCombined(std::span<const double> pValues);

// The value charged for a matrix picked out of `hits` primary hits: 1 - (1 - p_M)^H, computed as
// -expm1(H·log1p(-p_M)) so that a tiny p_M keeps its precision. Preconditions: pM in [0, 1], hits >= 1.
double chargedPValue(double pM, long long hits);

} // namespace zelvor
