/*
 * Counts the slots (p, d) whose letters at a fixed skip spell the term or its reverse, by two
 * routes that must agree. The reference walks every skip and every start, comparing letter by
 * letter. The tuned route turns the query into scan passes, lets a PrimaryPlan split them into
 * blocks scanned on several threads, and adds the block counts in block order, so a cancel leaves
 * the sum of the blocks merged so far.
 */
#include "OccurrenceCount.h"

#include "engine/MergeTail.h"
#include "engine/OrderedBlocks.h"
#include "engine/PrimaryPlan.h"
#include "stats/TermStatistics.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>

namespace zelvor {

namespace {

// The forms to count, each over every start position: the scan itself keeps the last letter inside the strand. A
// palindrome under "Completa" is counted in one pass: the reverse pass would find the same slots again.
std::vector<ScanPass> countPasses(const CountQuery& query)
{
    const int n = static_cast<int>(query.strand.size());
    const bool palindrome = isPalindrome(query.term);
    std::vector<ScanPass> passes;
    // Directa and Completa take the forward pass; Inversa and a non-palindromic Completa take the
    // reversed form, so Completa gives one pass for "aba" and two for "abc".
    if (query.direction != Direction::Inversa)
        passes.push_back({false, std::string(query.term), 1, n});
    if (query.direction == Direction::Inversa || (query.direction == Direction::Completa && !palindrome))
        passes.push_back({true, std::string(query.term.rbegin(), query.term.rend()), 1, n});
    return passes;
}

// Whether the slot at 0-based start p with skip d spells `form`.
bool spells(std::string_view strand, std::string_view form, long long p, long long d)
{
    // Callers keep p + (L - 1)·d below the strand's size, so every index read here is in range.
    for (size_t k = 0; k < form.size(); ++k) {
        if (strand[static_cast<size_t>(p + static_cast<long long>(k) * d)] != form[k])
            return false;
    }
    return true;
}

} // namespace

CountResult countOccurrencesReference(const CountQuery& query)
{
    assert(query.minSkip >= 1);
    if (query.term.size() < 2)
        return {CountStatus::TermTooShort, 0};
    const long long n = static_cast<long long>(query.strand.size());
    const long long span = static_cast<long long>(query.term.size()) - 1;
    const std::string reversed(query.term.rbegin(), query.term.rend());
    const bool forward = query.direction != Direction::Inversa;
    const bool backward = query.direction != Direction::Directa;
    // span is L - 1, at least 1 after the length check. Worked: N = 10, L = 3 gives span 2 and
    // largest min(D - 1, 4) = 4; at d = 2 the starts 0..5 fit, since 5 + 2·2 = 9 is the last
    // index.
    const long long largest = std::min<long long>(static_cast<long long>(query.maxDistance) - 1, (n - 1) / span);
    long long count = 0;
    for (long long d = query.minSkip; d <= largest; ++d) {
        for (long long p = 0; p + span * d < n; ++p) {
            // A slot that matches both ways still counts once, which is how a palindrome under
            // Completa is counted once per slot.
            if ((forward && spells(query.strand, query.term, p, d)) ||
                (backward && spells(query.strand, reversed, p, d)))
                ++count;
        }
    }
    return {CountStatus::Counted, count};
}

CountResult countOccurrencesTuned(const CountQuery& query, SearchProgress* progress, const PrimaryTuning& tuning)
{
    assert(query.minSkip >= 1);
    const int n = static_cast<int>(query.strand.size());
    if (query.term.size() < 2)
        return {CountStatus::TermTooShort, 0};
    if (query.term.size() > static_cast<size_t>(kMaxScanTermLength) || n == 0)
        return countOccurrencesReference(query);
    // Unlike the reference, the skip is not bounded here by (N - 1)/(L - 1): the scan itself keeps
    // the last letter inside the strand.
    const long long maxSkip = std::min<long long>(static_cast<long long>(query.maxDistance) - 1, n);
    if (maxSkip < query.minSkip)
        return {CountStatus::Counted, 0};

    const PrimaryPlan plan(query.strand, countPasses(query), query.minSkip, maxSkip, tuning);
    const std::vector<ScanBlock>& blocks = plan.blocks();
    if (progress)
        progress->maximum.store(static_cast<int>(plan.passes().size()) * n, std::memory_order_relaxed);
    const std::atomic<bool>* cancel = progress ? &progress->cancel : nullptr;
    auto compute = [&](int index, const std::atomic<bool>& stop) -> std::optional<long long> {
        HitKeys counter = HitKeys::counter();
        // A scan that returns false (stopped or cancelled) yields no count for the block instead
        // of a partial one.
        if (!plan.scan(blocks[static_cast<size_t>(index)], counter, stop, cancel))
            return std::nullopt;
        return counter.count();
    };
    CountResult result;
    bool cancelled = false;
    int position = 0; // start positions of the blocks merged, over all passes
    const MergeTail tail(progress, tuning.afterBlock);
    auto merge = [&](int index, long long count) {
        const ScanBlock& block = blocks[static_cast<size_t>(index)];
        result.count += count;
        position += block.last - block.first + 1;
        return tail.goOn(index + 1, position, result.count, false, cancelled);
    };
    const int blockCount = static_cast<int>(blocks.size());
    const int merged = mergeBlocksInOrder<long long>(blockCount, plan.threads(), compute, merge);
    if (MergeTail::cancelledAtEnd(merged, blockCount, false, cancelled))
        result.status = CountStatus::Cancelled;
    return result;
}

CountResult countOccurrences(const CountQuery& query, SearchProgress* progress, int threads)
{
    PrimaryTuning tuning;
    tuning.threads = threads;
    return countOccurrencesTuned(query, progress, tuning);
}

} // namespace zelvor
