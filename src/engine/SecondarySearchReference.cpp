/*
 * Runs the secondary search by plain enumeration: each start cell holding the term's first letter
 * is paired with each later cell holding its second letter, which fixes the step, and matchesAt
 * and Mira_Lineal decide whether that makes a candidate. tryStart either keeps the first candidate
 * or passes each one to weigh; scanMatrix drives the forward and reversed passes and polls for a
 * cancel after every start cell; secondarySearchReference keeps one hit per matrix.
 */
#include "engine/SecondarySearch.h"

#include "engine/Matrix.h"

#include <string_view>

namespace zelvor {

namespace {

constexpr int kMaximumStep = 1400;

// Per-matrix state of the two shortest rules.
struct BestCandidate
{
    // Above every possible step, so the first centred candidate is always taken.
    int limit = 9999;
    bool have = false;
    bool verticalTaken = false;
    MatrixHit hit;
};

// A candidate is centred when any one of its cells lies in the band, or in the column where cell %
// kMatrixColumns equals kCentreColumn + 1.
bool isCentred(int start, int step, int length, const CentreBand& band)
{
    for (int k = 0; k < length; ++k) {
        const int cell = start + k * step;
        if (cell % kMatrixColumns == kCentreColumn + 1 || (cell >= band.first && cell <= band.last))
            return true;
    }
    return false;
}

// Weighs a candidate under "Más Corta." / "Más Corta Centrada": the shortest step wins, a later one wins ties,
// and a vertical one (step 56) holds its place against everything but step 1 and other verticals. The fast search
// (SecondarySearch.cpp) has its own copy on purpose: this loop is what the differential test holds it to, so the
// two must not share a mistake.
void weigh(BestCandidate& best, const MatrixHit& candidate, int length, const CentreBand& band)
{
    if (candidate.step == kMatrixColumns)
        best.limit = 9999;
    // Example, all centred: step 30 is taken with limit 30; a vertical 56 reopens the limit, is
    // taken and leaves limit 1; step 10 is then refused; step 1 replaces the vertical.
    if (candidate.step <= best.limit && isCentred(candidate.start, candidate.step, length, band)) {
        if (candidate.step == kMatrixColumns)
            best.verticalTaken = true;
        best.limit = candidate.step;
        best.hit = candidate;
        best.have = true;
        if (best.verticalTaken)
            best.limit = 1;
    } else if (best.verticalTaken) {
        best.limit = 1;
    }
}

struct MatrixScan
{
    std::string_view matrix;
    const SecondaryQuery& query;
    CentreBand band;
    int index;
    BestCandidate best;
    bool firstTaken = false;
};

bool matchesAt(std::string_view s, std::string_view term, int start, int step)
{
    const int n = static_cast<int>(s.size());
    // Letters 0 and 1 were matched by the caller; a cell past the end fails before it is read.
    for (size_t k = 2; k < term.size(); ++k) {
        const int cell = start + static_cast<int>(k) * step;
        if (cell > n || s[static_cast<size_t>(cell - 1)] != term[k])
            return false;
    }
    return true;
}

// Tries start cell s with every step; returns true when "Primera Coincidencia" took a candidate.
bool tryStart(MatrixScan& scan, std::string_view term, int s, bool reverse)
{
    const std::string_view m = scan.matrix;
    const int n = static_cast<int>(m.size());
    if (s < 1 || s > n || m[static_cast<size_t>(s - 1)] != term[0])
        return false;
    const int length = static_cast<int>(term.size());
    for (int j = s + 1; j <= n; ++j) {
        if (m[static_cast<size_t>(j - 1)] != term[1])
            continue;
        const int t = j - s;
        // j only grows, so once the step reaches kMaximumStep or the third letter falls past the
        // end, no later j can fit either.
        if (t >= kMaximumStep || j + t > n)
            break;
        if (!matchesAt(m, term, s, t) || !Mira_Lineal(s, t, length))
            continue;
        const MatrixHit candidate{scan.index, reverse, s, t};
        if (scan.query.rule == SecondaryRule::PrimeraCoincidencia) {
            scan.best.hit = candidate;
            scan.firstTaken = true;
            return true;
        }
        weigh(scan.best, candidate, length, scan.band);
    }
    return false;
}

// Scans one matrix in one or two passes. Returns false when a cancel was seen.
bool scanMatrix(MatrixScan& scan, const std::string& reversed, SearchProgress* progress)
{
    const int n = static_cast<int>(scan.matrix.size());
    std::string_view term = scan.query.term;
    bool lastPass = scan.query.direction == Direction::Directa;
    bool reverse = false;
    int position = scan.query.direction == Direction::Inversa && n >= 1 ? n : 1;
    while (position <= n) {
        if (tryStart(scan, term, position, reverse))
            return true;
        ++position;
        // No second letter can follow start n, so switching to the reversed term here loses
        // nothing; under Inversa the forward pass is start n alone.
        if (position >= n && !lastPass) {
            term = reversed;
            reverse = true;
            position = 1;
            lastPass = true;
            // The reversed pass keeps the forward pass's best hit and limit but drops the vertical
            // hold.
            scan.best.verticalTaken = false;
        }
        if (progress && progress->cancelRequested())
            return false;
    }
    return true;
}

} // namespace

bool Mira_Lineal(int start, int step, int termLength)
{
    int b = start % kMatrixColumns;
    const int a = (start + step) % kMatrixColumns;
    if (b == 0 && a != 0)
        b = kMatrixColumns;
    for (int k = 2; k < termLength; ++k) {
        const int e = (start + k * step) % kMatrixColumns;
        // Example: start 55, step 2 gives b 55 and a 1; the third letter's column 3 is past a, so
        // the run wrapped and fails. Start 10, step 2 gives columns 10, 12, 14 and passes.
        const bool passes = a > b ? (e >= a || e == 0) : !(e > a || (b > 0 && e == 0));
        if (!passes)
            return false;
    }
    return true;
}

CentreBand centreBand(SecondaryRule rule, int primaryFormLength)
{
    if (rule != SecondaryRule::MasCortaCentrada)
        return {1, kMatrixCells};
    const int above = rowsAbove(primaryFormLength);
    // Example: 3 rows above and a 5-letter form give cells 169 to 448.
    return {kMatrixColumns * above + 1, kMatrixColumns * (above + primaryFormLength)};
}

SecondaryResult secondarySearchReference(const LineList& matrices, const SecondaryQuery& query,
                                         SearchProgress* progress)
{
    SecondaryResult result;
    if (query.term.size() < 2)
        return result;
    const std::string reversed(query.term.rbegin(), query.term.rend());
    const CentreBand band = centreBand(query.rule, query.primaryFormLength);
    if (progress)
        progress->maximum.store(matrices.count(), std::memory_order_relaxed);
    // i reaches count(), the empty line after the last matrix, which scanMatrix skips because n is
    // 0; the loop also stops at kMaxHits hits.
    for (int i = 0; i <= matrices.count() && result.hits.size() < static_cast<size_t>(kMaxHits); ++i) {
        MatrixScan scan{matrices.line(i), query, band, i, {}, false};
        const bool completed = scanMatrix(scan, reversed, progress);
        if (scan.firstTaken || scan.best.have)
            result.hits.push_back(scan.best.hit);
        if (progress)
            progress->report(i + 1, static_cast<int>(result.hits.size()));
        if (!completed) {
            result.cancelled = true;
            break;
        }
    }
    result.capped = result.hits.size() >= static_cast<size_t>(kMaxHits);
    return result;
}

} // namespace zelvor
