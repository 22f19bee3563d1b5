#include "FastProximity.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zelvor::wrr {

namespace {

// squaredRowDistance with the division replaced by a multiplication by 1 / h. The quotient delta · (1 / h) is off by
// far less than one (delta < 2^29), so its truncation is floor(delta / h) or one less, which the carry mends.
inline long long squaredRowDistance(long long delta, long long rowLength, double inverseRow)
{
    long long rows = static_cast<long long>(static_cast<double>(delta) * inverseRow);
    long long columns = delta - rows * rowLength;
    const long long carry = columns >= rowLength ? 1 : 0;
    rows += carry;
    columns -= carry * rowLength;
    const long long straight = rows * rows + columns * columns;
    const long long round = (rows + 1) * (rows + 1) + (rowLength - columns) * (rowLength - columns);
    return std::min(straight, round);
}

// (floor(sqrt(squared)) + 1) · rowLength.
inline long long reach(long long squared, long long rowLength)
{
    long long root = static_cast<long long>(std::sqrt(static_cast<double>(squared)));
    while (root * root > squared)
        --root;
    while ((root + 1) * (root + 1) <= squared)
        ++root;
    return (root + 1) * rowLength;
}

} // namespace

ProximityEls prepareEls(const Els& els)
{
    assert(els.minimal);
    ProximityEls prepared;
    prepared.start = els.start;
    prepared.skip = els.skip;
    prepared.domainLow = els.domainLow;
    prepared.domainHigh = els.domainHigh;
    for (int rowLength : rowLengths(els.skip)) {
        if (rowLength < kShortestRow)
            continue;
        const size_t at = static_cast<size_t>(prepared.rowCount++);
        prepared.rows[at] = rowLength;
        prepared.inverseRows[at] = 1.0 / rowLength;
        prepared.ownSquares[at] = wrr::squaredRowDistance(std::abs(els.skip), rowLength);
    }
    return prepared;
}

FastProximity::FastProximity(int lengthA, int lengthB, int strandLength)
    : m_lengthA(lengthA), m_lengthB(lengthB), m_strandLength(strandLength),
      m_deltas(static_cast<size_t>(lengthA) * static_cast<size_t>(lengthB))
{
    assert(lengthA >= 1 && lengthB >= 1 && strandLength >= 1);
}

// Two positions Δ apart lie at least Δ div h rows apart, at a squared distance of at least (Δ div h)²: once a distance
// `closest` is known, only pairs of letters less than (floor(sqrt(closest)) + 1)·h apart can come closer. Starting
// from the nearest pair keeps that reach short, so most pairs cost one comparison.
long long FastProximity::closestLetters(int rowLength, double inverseRow) const
{
    long long closest = squaredRowDistance(m_nearest, rowLength, inverseRow);
    long long limit = reach(closest, rowLength);
    for (long long delta : m_deltas) {
        if (delta >= limit)
            continue;
        const long long distance = squaredRowDistance(delta, rowLength, inverseRow);
        if (distance < closest) {
            closest = distance;
            limit = reach(closest, rowLength);
        }
    }
    return closest;
}

// Adds 1 / δ_h for the row lengths of `rowsFrom` (one of the pair), in order, to the running sum.
void FastProximity::addRows(const ProximityEls& rowsFrom, int otherSkip, double& sum) const
{
    for (int r = 0; r < rowsFrom.rowCount; ++r) {
        const size_t at = static_cast<size_t>(r);
        const int rowLength = rowsFrom.rows[at];
        const double inverseRow = rowsFrom.inverseRows[at];
        const long long delta = rowsFrom.ownSquares[at] +
                                squaredRowDistance(std::abs(otherSkip), rowLength, inverseRow) +
                                closestLetters(rowLength, inverseRow);
        sum += 1.0 / static_cast<double>(delta);
    }
}

double FastProximity::sigma(const ProximityEls& a, const ProximityEls& b)
{
    size_t at = 0;
    for (int i = 0; i < m_lengthA; ++i) {
        const long long letterA = a.start + static_cast<long long>(i) * a.skip;
        for (int j = 0; j < m_lengthB; ++j)
            m_deltas[at++] = std::llabs(letterA - (b.start + static_cast<long long>(j) * b.skip));
    }
    m_nearest = *std::min_element(m_deltas.begin(), m_deltas.end());
    // One running sum, a's row lengths first: the order of the reference, so the rounding is the same.
    double sum = 0;
    addRows(a, b.skip, sum);
    addRows(b, a.skip, sum);
    return sum;
}

double FastProximity::omega(std::span<const ProximityEls> a, std::span<const ProximityEls> b)
{
    double omega = 0;
    for (const ProximityEls& e : a) {
        for (const ProximityEls& f : b) {
            const int overlap = std::min(e.domainHigh, f.domainHigh) - std::max(e.domainLow, f.domainLow);
            if (overlap > 0)
                omega += static_cast<double>(overlap) / m_strandLength * sigma(e, f);
        }
    }
    return omega;
}

} // namespace zelvor::wrr
