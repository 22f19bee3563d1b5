/*
 * Runs the plain reference search. For each start position in pass order, tryStart filters on the
 * first letter, walks the later positions that hold the second letter to fix the skip, and leaves
 * the remaining letters to restMatches. The main loop swaps in the reversed term after the forward
 * pass, reports progress after every start position and checks for cancel only between start
 * positions.
 */
#include "engine/PrimarySearch.h"

#include <string>

namespace zelvor {

namespace {

// Whether the term matches at start p with skip d (the first two letters already checked).
bool restMatches(std::string_view s, std::string_view term, long long p, long long d)
{
    const long long n = static_cast<long long>(s.size());
    for (size_t k = 2; k < term.size(); ++k) {
        const long long position = p + static_cast<long long>(k) * d;
        // Positions are 1-based: with n=10, p=2, d=3 and four letters it tests 8, then 11, which
        // fails here.
        if (position > n || s[static_cast<size_t>(position - 1)] != term[k])
            return false;
    }
    return true;
}

// Tries every skip at start position p, appending hits while fewer than 5000 were found.
void tryStart(std::string_view s, std::string_view term, int p, int maxDistance, bool reverse, std::vector<Hit>& hits)
{
    const int n = static_cast<int>(s.size());
    if (p < 1 || p > n || s[static_cast<size_t>(p - 1)] != term[0])
        return;
    for (int j = p + 1; j <= n; ++j) {
        if (s[static_cast<size_t>(j - 1)] != term[1])
            continue;
        const int d = j - p;
        // d only grows with j, so once it reaches maxDistance or the third letter would fall past
        // the end, no later j can match.
        if (d >= maxDistance || p + 2LL * d > n)
            break;
        if (restMatches(s, term, p, d) && hits.size() < static_cast<size_t>(kMaxHits))
            hits.push_back({reverse, p, d});
    }
}

} // namespace

PrimaryResult primarySearchReference(const PrimaryQuery& query, SearchProgress* progress)
{
    PrimaryResult result;
    if (query.term.size() < 2)
        return result;
    const int n = static_cast<int>(query.strand.size());
    const std::string reversed(query.term.rbegin(), query.term.rend());
    std::string_view term = query.term;
    bool reversePending = query.direction != Direction::Directa;
    bool reverse = false;
    int offset = 0;
    int position = query.direction == Direction::Inversa ? n : 1;
    if (progress)
        progress->maximum.store(query.direction == Direction::Completa ? 2 * n : n, std::memory_order_relaxed);

    while (position <= n && result.hits.size() < static_cast<size_t>(kMaxHits)) {
        tryStart(query.strand, term, position, query.maxDistance, reverse, result.hits);
        ++position;
        // With "Completa" and n=100 the forward pass ends after start 99 and offset becomes 100,
        // so reverse progress reports from 101 on; "Inversa" tries only start n before switching.
        if (position >= n && reversePending) {
            reversePending = false;
            reverse = true;
            term = reversed;
            offset = query.direction == Direction::Completa ? position : 0;
            position = 1;
        }
        if (progress) {
            progress->report(position + offset, static_cast<int>(result.hits.size()));
            if (progress->cancelRequested()) {
                result.cancelled = true;
                break;
            }
        }
    }
    result.capped = result.hits.size() >= static_cast<size_t>(kMaxHits);
    return result;
}

} // namespace zelvor
