#include "MatrixProximity.h"

#include "engine/Matrix.h"
#include "engine/OrderedBlocks.h"
#include "engine/SecondarySearch.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>

namespace zelvor {

namespace {

constexpr unsigned char kNoLine = 0xff;
// No cell is farther than this from the primary column (column 55 is 28 columns from column 27).
constexpr int kFarthest = kMatrixColumns;
constexpr int kScoreBlock = 32; // matrices per unit of work in scoreAll

using NoThrow =
    boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>>;

bool validFormLength(size_t length)
{
    return length >= static_cast<size_t>(kMinFormLength) && length <= static_cast<size_t>(kMaxTermLength);
}

// The cells of a matrix grouped by byte, each group increasing: the positions of a letter without a scan.
class CellIndex
{
public:
    explicit CellIndex(std::string_view matrix)
    {
        std::array<uint16_t, 257> next{};
        for (char c : matrix)
            ++next[static_cast<size_t>(static_cast<unsigned char>(c)) + 1];
        for (size_t byte = 1; byte < next.size(); ++byte)
            next[byte] = static_cast<uint16_t>(next[byte] + next[byte - 1]);
        m_start = next;
        for (size_t i = 0; i < matrix.size(); ++i)
            m_cells[next[static_cast<unsigned char>(matrix[i])]++] = static_cast<uint16_t>(i + 1);
    }

    // The 1-based cells holding `byte`, increasing.
    std::span<const uint16_t> of(char byte) const
    {
        const auto b = static_cast<unsigned char>(byte);
        return {m_cells.data() + m_start[b], static_cast<size_t>(m_start[b + 1u] - m_start[b])};
    }

private:
    std::array<uint16_t, 257> m_start;
    std::array<uint16_t, kMatrixCells> m_cells;
};

} // namespace

// Every line (s, t) a secondary search could consider for a term of one length, letters ignored: 1 <= s,
// 1 <= t <= 1399, s + (L-1)·t <= 1400, and the straight-line test passes; with its distance δ, the smallest
// Chebyshev distance between its cells and the primary term's cells, and the number of lines within each distance.
class LineShape
{
public:
    LineShape(int termLength, int primaryLength) : m_span(termLength - 1), m_largestStep((kMatrixCells - 1) / m_span)
    {
        const std::array<unsigned char, kMatrixCells + 1> cellDistance = cellDistances(primaryLength);
        m_distances.assign(static_cast<size_t>(m_largestStep) * kMatrixCells, kNoLine);
        std::array<long long, kFarthest + 1> lines{};
        for (int t = 1; t <= m_largestStep; ++t) {
            for (int s = 1; s + m_span * t <= kMatrixCells; ++s) {
                if (!Mira_Lineal(s, t, termLength))
                    continue;
                unsigned char nearest = kNoLine;
                for (int k = 0; k <= m_span; ++k)
                    nearest = std::min(nearest, cellDistance[static_cast<size_t>(s + k * t)]);
                m_distances[index(s, t)] = nearest;
                ++lines[nearest];
            }
        }
        for (size_t r = 0; r < m_within.size(); ++r)
            m_within[r] = lines[r] + (r > 0 ? m_within[r - 1] : 0);
    }

    int span() const { return m_span; }
    // δ of the line (s, t), or kNoLine when it fails the straight-line test. Precondition: s >= 1, t >= 1,
    // s + span·t <= 1400.
    unsigned char distance(int s, int t) const { return m_distances[index(s, t)]; }
    // The lines whose δ is at most `r`.
    long long linesWithin(int r) const { return m_within[static_cast<size_t>(std::min(r, kFarthest))]; }

private:
    // Primary cells: column 27 of rows A .. A + L₁ - 1. The nearest of them to a cell is in its row when the row is
    // among those, else at the nearer end.
    static std::array<unsigned char, kMatrixCells + 1> cellDistances(int primaryLength)
    {
        const int firstRow = rowsAbove(primaryLength);
        const int lastRow = firstRow + primaryLength - 1;
        std::array<unsigned char, kMatrixCells + 1> distances{};
        for (int cell = 1; cell <= kMatrixCells; ++cell) {
            const int row = (cell - 1) / kMatrixColumns;
            const int column = (cell - 1) % kMatrixColumns;
            const int rowGap = row < firstRow ? firstRow - row : row > lastRow ? row - lastRow : 0;
            distances[static_cast<size_t>(cell)] =
                static_cast<unsigned char>(std::max(std::abs(column - kCentreColumn), rowGap));
        }
        return distances;
    }

    static size_t index(int s, int t) { return static_cast<size_t>(t - 1) * kMatrixCells + static_cast<size_t>(s - 1); }

    int m_span;
    int m_largestStep;
    std::vector<unsigned char> m_distances;
    std::array<long long, kFarthest + 1> m_within{};
};

namespace {

// The smallest δ among the lines that spell `form` read forward, or `nearest` when none is nearer. Start cells come
// from the first letter's cells, steps from the second letter's.
int nearestReading(std::string_view form, const LineShape& shape, const CellIndex& cells, std::string_view matrix,
                   int nearest)
{
    const int span = shape.span();
    const std::span<const uint16_t> firsts = cells.of(form[0]);
    const std::span<const uint16_t> seconds = cells.of(form[1]);
    size_t after = 0; // the first second-letter cell after s
    for (const uint16_t s : firsts) {
        if (s + span > kMatrixCells)
            break;
        while (after < seconds.size() && seconds[after] <= s)
            ++after;
        for (size_t i = after; i < seconds.size(); ++i) {
            const int t = seconds[i] - s;
            if (s + span * t > kMatrixCells)
                break;
            int k = 2;
            while (k <= span && matrix[static_cast<size_t>(s + k * t - 1)] == form[static_cast<size_t>(k)])
                ++k;
            if (k <= span)
                continue;
            nearest = std::min<int>(nearest, shape.distance(s, t));
            if (nearest == 0)
                return 0;
        }
    }
    return nearest;
}

} // namespace

ProximityScorer::ProximityScorer(int primaryFormLength, std::vector<ProximityTerm> terms, const ByteCounts& counts,
                                 long long n)
    : m_terms(std::move(terms))
{
    if (m_terms.empty())
        m_status = ProximityStatus::NoTerms;
    else if (!validFormLength(static_cast<size_t>(std::max(primaryFormLength, 0))))
        m_status = ProximityStatus::WrongPrimaryLength;
    else if (!std::all_of(m_terms.begin(), m_terms.end(),
                          [](const ProximityTerm& term) { return validFormLength(term.form.size()); }))
        m_status = ProximityStatus::WrongTermLength;
    if (m_status != ProximityStatus::Scored)
        return;
    std::map<size_t, std::shared_ptr<const LineShape>> byLength;
    for (const ProximityTerm& term : m_terms) {
        std::shared_ptr<const LineShape>& shape = byLength[term.form.size()];
        if (!shape)
            shape = std::make_shared<const LineShape>(static_cast<int>(term.form.size()), primaryFormLength);
        m_shapes.push_back(shape);
        m_probabilities.push_back(slotProbability(counts, n, term.form));
    }
}

ProximityResult ProximityScorer::score(std::string_view matrix) const
{
    if (m_status != ProximityStatus::Scored)
        return {m_status, {}};
    if (matrix.size() != static_cast<size_t>(kMatrixCells))
        return {ProximityStatus::WrongMatrixSize, {}};
    const CellIndex cells(matrix);
    ProximityResult result;
    std::vector<double> pValues;
    for (size_t j = 0; j < m_terms.size(); ++j) {
        const ProximityTerm& term = m_terms[j];
        const LineShape& shape = *m_shapes[j];
        const bool palindrome = isPalindrome(term.form);
        const std::string reversed(term.form.rbegin(), term.form.rend());
        // A palindrome's reversed reading lies on the same lines: one pass finds its nearest.
        int nearest = kNoLine;
        if (term.direction != Direction::Inversa)
            nearest = nearestReading(term.form, shape, cells, matrix, nearest);
        if (term.direction == Direction::Inversa || (term.direction == Direction::Completa && !palindrome))
            nearest = nearestReading(reversed, shape, cells, matrix, nearest);
        TermProximity proximity;
        if (nearest != kNoLine) {
            const long long readingsPerLine = term.direction == Direction::Completa && !palindrome ? 2 : 1;
            proximity.found = true;
            proximity.distance = nearest;
            proximity.readings = readingsPerLine * shape.linesWithin(nearest);
            proximity.lambda = static_cast<double>(proximity.readings) * m_probabilities[j];
            proximity.p = -std::expm1(-proximity.lambda);
        }
        pValues.push_back(proximity.p);
        result.proximity.terms.push_back(proximity);
    }
    double fisher = 0;
    for (double p : pValues)
        fisher -= 2.0 * std::log(p);
    result.proximity.fisher = fisher;
    result.proximity.p = fisherCombined(pValues);
    result.proximity.score = result.proximity.p >= 1.0 ? 0.0 : -std::log10(result.proximity.p);
    return result;
}

std::vector<ProximityResult> ProximityScorer::scoreAll(std::span<const std::string> matrices, int threads) const
{
    std::vector<ProximityResult> results(matrices.size());
    const int count = static_cast<int>(matrices.size());
    const int blocks = (count + kScoreBlock - 1) / kScoreBlock;
    runOnThreads(blocks, searchThreads(threads), [&](int block) {
        const int last = std::min(count, (block + 1) * kScoreBlock);
        for (int i = block * kScoreBlock; i < last; ++i)
            results[static_cast<size_t>(i)] = score(matrices[static_cast<size_t>(i)]);
    });
    return results;
}

double fisherCombined(std::span<const double> pValues)
{
    double fisher = 0;
    for (double p : pValues)
        fisher -= 2.0 * std::log(p);
    if (std::isinf(fisher))
        return 0.0;
    return boost::math::gamma_q(static_cast<double>(pValues.size()), fisher / 2.0, NoThrow());
}

double chargedPValue(double pM, long long hits)
{
    return -std::expm1(static_cast<double>(hits) * std::log1p(-pM));
}

} // namespace zelvor
