// The fast primary search. Each pass is cut into blocks of consecutive start positions; the blocks are scanned on
// every core (see PrimaryScan.h and PrimaryPlan.h) and merged strictly in order, so the result is the hit list of
// the straightforward loop, the 5000 cap falls on the same hit, and a cancel keeps whole blocks of start positions.

#include "engine/MergeTail.h"
#include "engine/OrderedBlocks.h"
#include "engine/PrimaryPlan.h"
#include "engine/SearchTuning.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zelvor {

namespace {

// The position the straightforward loop reports after trying start position p of a pass.
int reportedAfter(Direction direction, int n, bool reversePass, int p)
{
    if (!reversePass) {
        if (direction == Direction::Inversa)
            return 1;
        if (direction == Direction::Completa && p + 1 >= n)
            return p + 2; // the loop switched to the reverse pass: position 1 plus the forward positions
        return p + 1;
    }
    const int offset = direction == Direction::Completa ? std::max(n, 2) : 0;
    return p + 1 + offset;
}

// The passes of the straightforward loop and the start positions each tries. The forward pass of "Inversa" is its
// last position alone, where nothing can be found: it is left out.
std::vector<ScanPass> planPasses(const PrimaryQuery& query)
{
    const int n = static_cast<int>(query.strand.size());
    std::vector<ScanPass> passes;
    if (query.direction != Direction::Inversa)
        passes.push_back(
            {false, std::string(query.term), 1, query.direction == Direction::Directa ? n : std::max(1, n - 1)});
    if (query.direction != Direction::Directa)
        passes.push_back({true, std::string(query.term.rbegin(), query.term.rend()), 1, n});
    return passes;
}

} // namespace

PrimaryResult primarySearchTuned(const PrimaryQuery& query, SearchProgress* progress, const PrimaryTuning& tuning)
{
    const int n = static_cast<int>(query.strand.size());
    if (query.term.size() < 3 || query.term.size() > static_cast<size_t>(kMaxScanTermLength) || n == 0)
        return primarySearchReference(query, progress);

    PrimaryResult result;
    const Direction direction = query.direction;
    if (progress)
        progress->maximum.store(direction == Direction::Completa ? 2 * n : n, std::memory_order_relaxed);
    const long long maxSkip = std::min<long long>(static_cast<long long>(query.maxDistance) - 1, n);
    const PrimaryPlan plan(query.strand, planPasses(query), 1, maxSkip, tuning);
    const std::vector<ScanBlock>& blocks = plan.blocks();

    const std::atomic<bool>* cancel = progress ? &progress->cancel : nullptr;
    const MergeTail tail(progress, tuning.afterBlock);
    auto compute = [&](int index, const std::atomic<bool>& stop) -> std::optional<std::vector<uint64_t>> {
        const ScanBlock& block = blocks[static_cast<size_t>(index)];
        HitKeys keys(static_cast<size_t>(kMaxHits), plan.anchorIsFirst(block.pass));
        if (!plan.scan(block, keys, stop, cancel))
            return std::nullopt;
        return keys.finish();
    };
    auto merge = [&](int index, std::vector<uint64_t>&& keys) {
        const ScanBlock& block = blocks[static_cast<size_t>(index)];
        const bool reverse = plan.passes()[static_cast<size_t>(block.pass)].reverse;
        result.capped = tail.keepUpToCap(result.hits, keys, [&](uint64_t key) {
            return Hit{reverse, HitKeys::startOf(key) + 1, HitKeys::skipOf(key)};
        });
        // The straightforward loop stops right after the start position of the 5000th hit.
        const int lastTried = result.capped ? result.hits.back().start : block.last;
        return tail.goOn(index + 1, reportedAfter(direction, n, reverse, lastTried),
                         static_cast<long long>(result.hits.size()), result.capped, result.cancelled);
    };
    const int blockCount = static_cast<int>(blocks.size());
    const int merged = mergeBlocksInOrder<std::vector<uint64_t>>(blockCount, plan.threads(), compute, merge);
    result.cancelled = MergeTail::cancelledAtEnd(merged, blockCount, result.capped, result.cancelled);
    return result;
}

PrimaryResult primarySearch(const PrimaryQuery& query, SearchProgress* progress)
{
    return primarySearchTuned(query, progress, {});
}

} // namespace zelvor
