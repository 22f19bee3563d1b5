// The fast primary search. Each pass is cut into blocks of consecutive start positions; the blocks are scanned on
// every core (see PrimaryScan.h) and merged strictly in order, so the result is the hit list of the straightforward
// loop, the 5000 cap falls on the same hit, and a cancel keeps whole blocks of start positions.

#include "OrderedBlocks.h"
#include "PrimaryScan.h"
#include "SearchTuning.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace zelvor {

namespace {

// Work, in 512-skip steps, that makes a block worth its scheduling and short enough for a quick cancel.
constexpr double kBlockWork = 30000.0;
constexpr int kSmallestBlock = 1024;
constexpr int kLargestBlock = 1 << 16;
// Planes are built for the rarest letters until fewer than kEmptyEnough of kPlaneSkips skips are expected to pass
// them; the other letters are checked on those few.
constexpr double kPlaneSkips = 512.0;
constexpr double kEmptyEnough = 0.15;
// How much more an anchor costs when it is not the first letter (its hits must be sorted, and its skips are split
// over several blocks).
constexpr double kLaterAnchorCost = 1.15;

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

using PlaneKey = std::tuple<unsigned char, int, bool>; // letter, stride, backward

// A plane is built by the first thread that needs it; the others wait for it.
class LazyPlanes
{
public:
    LazyPlanes(std::string_view strand, std::vector<PlaneKey> keys, bool bitExtract)
        : m_strand(strand), m_keys(std::move(keys)), m_slots(m_keys.size()), m_bitExtract(bitExtract)
    {}

    // The planes of `indices`, built by this thread or another one.
    std::vector<const SkipPlane*> get(const std::vector<size_t>& indices)
    {
        for (size_t index : indices) {
            Slot& slot = m_slots[index];
            int unbuilt = kUnbuilt;
            if (slot.state.compare_exchange_strong(unbuilt, kBuilding, std::memory_order_acq_rel)) {
                const auto& [letter, stride, backward] = m_keys[index];
                slot.plane = std::make_unique<SkipPlane>(m_strand, letter, stride, backward, m_bitExtract);
                slot.state.store(kReady, std::memory_order_release);
                slot.state.notify_all();
            }
        }
        std::vector<const SkipPlane*> planes;
        for (size_t index : indices) {
            Slot& slot = m_slots[index];
            for (int state = slot.state.load(std::memory_order_acquire); state != kReady;
                 state = slot.state.load(std::memory_order_acquire))
                slot.state.wait(state, std::memory_order_acquire);
            planes.push_back(slot.plane.get());
        }
        return planes;
    }

private:
    static constexpr int kUnbuilt = 0;
    static constexpr int kBuilding = 1;
    static constexpr int kReady = 2;
    struct Slot
    {
        std::atomic<int> state{kUnbuilt};
        std::unique_ptr<SkipPlane> plane;
    };

    std::string_view m_strand;
    std::vector<PlaneKey> m_keys;
    std::vector<Slot> m_slots;
    bool m_bitExtract;
};

struct Pass
{
    bool reverse = false;
    std::string form; // the letters searched in this pass
    int first = 1;    // start positions, 1-based, inclusive
    int last = 0;
    ScanPlan plan;                    // without its planes
    std::vector<size_t> planeIndices; // into the planes of the search
};

struct Block
{
    int pass = 0;
    int first = 1; // 1-based, inclusive
    int last = 0;
};

using LetterCounts = std::array<long long, 256>;

// Four interleaved tallies, so that runs of one letter do not wait on the same counter.
LetterCounts countLetters(std::string_view strand)
{
    std::array<std::array<uint32_t, 256>, 4> parts{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(strand.data());
    const size_t n = strand.size();
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++parts[0][bytes[i]];
        ++parts[1][bytes[i + 1]];
        ++parts[2][bytes[i + 2]];
        ++parts[3][bytes[i + 3]];
    }
    for (; i < n; ++i)
        ++parts[0][bytes[i]];
    LetterCounts counts{};
    for (size_t letter = 0; letter < 256; ++letter)
        counts[letter] =
            static_cast<long long>(parts[0][letter]) + parts[1][letter] + parts[2][letter] + parts[3][letter];
    return counts;
}

std::vector<int> positionsOf(std::string_view strand, unsigned char letter, long long count)
{
    std::vector<int> positions;
    positions.reserve(static_cast<size_t>(count));
    const char* begin = strand.data();
    const char* end = begin + strand.size();
    for (const char* p = begin; p < end;) {
        const void* found = std::memchr(p, letter, static_cast<size_t>(end - p));
        if (!found)
            break;
        const char* at = static_cast<const char*>(found);
        positions.push_back(static_cast<int>(at - begin));
        p = at + 1;
    }
    return positions;
}

// The anchor: the letter with the fewest positions to visit, the first letter winning near ties because it finds
// hits in order (a block can then stop at the cap, and no sorting is needed).
int chooseAnchor(std::string_view form, const LetterCounts& counts, int requested)
{
    const int length = static_cast<int>(form.size());
    if (requested >= 0)
        return std::min(requested, length - 1);
    const auto cost = [&](int k) {
        const double visits = static_cast<double>(counts[static_cast<unsigned char>(form[static_cast<size_t>(k)])]);
        return k == 0 ? visits : visits * kLaterAnchorCost;
    };
    int best = 0;
    for (int k = 1; k < length; ++k) {
        if (cost(k) < cost(best))
            best = k;
    }
    return best;
}

// Blocks of one pass: the first ones small, so that a search reaching the 5000 cap early does little extra work,
// then `size` positions each.
void appendBlocks(std::vector<Block>& blocks, int pass, int first, int last, int size)
{
    int length = std::max(size / 8, 1);
    for (int start = first; start <= last;) {
        const int end = static_cast<int>(std::min<long long>(last, static_cast<long long>(start) + length - 1));
        blocks.push_back({pass, start, end});
        start = end + 1;
        length = std::min(length * 2, size);
    }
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

    const LetterCounts counts = countLetters(query.strand);
    const auto share = [&](unsigned char letter) { return static_cast<double>(counts[letter]) / n; };
    const long long maxSkip = std::min<long long>(static_cast<long long>(query.maxDistance) - 1, n);
    const int threads = searchThreads(tuning.threads);
    const ScanKernel kernel = tuning.kernel == ScanKernel::Automatic || !scanKernelAvailable(tuning.kernel)
                                  ? bestScanKernel()
                                  : tuning.kernel;

    // The forward pass of "Inversa" is its last position alone, where nothing can be found: it is left out.
    std::vector<Pass> passes;
    if (direction != Direction::Inversa) {
        Pass& pass = passes.emplace_back();
        pass.form = std::string(query.term);
        pass.last = direction == Direction::Directa ? n : std::max(1, n - 1);
    }
    if (direction != Direction::Directa) {
        Pass& pass = passes.emplace_back();
        pass.reverse = true;
        pass.form = std::string(query.term.rbegin(), query.term.rend());
        pass.last = n;
    }

    std::map<PlaneKey, size_t> planeIndex;
    std::vector<PlaneKey> planeKeys;
    std::map<unsigned char, std::vector<int>> anchorPositions;
    std::vector<Block> blocks;
    for (size_t index = 0; index < passes.size(); ++index) {
        Pass& pass = passes[index];
        const int length = static_cast<int>(pass.form.size());
        const auto letterAt = [&](int m) { return static_cast<unsigned char>(pass.form[static_cast<size_t>(m)]); };
        ScanPlan& plan = pass.plan;
        plan.strand = query.strand;
        plan.termLength = length;
        plan.anchor = chooseAnchor(pass.form, counts, tuning.anchorIndex);
        plan.maxSkip = maxSkip;
        plan.kernel = kernel;
        plan.group = tuning.group;

        // The other letters, rarest first. The rarest get planes until a 512-skip step is expected to be empty.
        std::vector<int> others;
        for (int m = 0; m < length; ++m) {
            if (m != plan.anchor)
                others.push_back(m);
        }
        std::stable_sort(others.begin(), others.end(), [&](int x, int y) {
            return std::pair(counts[letterAt(x)], std::abs(x - plan.anchor)) <
                   std::pair(counts[letterAt(y)], std::abs(y - plan.anchor));
        });
        double expected = kPlaneSkips;
        for (int m : others) {
            if (plan.shares.empty() || expected > kEmptyEnough) {
                const PlaneKey key{letterAt(m), std::abs(m - plan.anchor), m < plan.anchor};
                const auto [found, added] = planeIndex.emplace(key, planeKeys.size());
                if (added)
                    planeKeys.push_back(key);
                pass.planeIndices.push_back(found->second);
                plan.shares.push_back(share(letterAt(m)));
                expected *= share(letterAt(m));
            } else {
                plan.checks.push_back({letterAt(m), m - plan.anchor});
            }
        }

        const unsigned char anchorLetter = letterAt(plan.anchor);
        auto found = anchorPositions.find(anchorLetter);
        if (found == anchorPositions.end())
            found = anchorPositions.emplace(anchorLetter, positionsOf(query.strand, anchorLetter, counts[anchorLetter]))
                        .first;
        plan.anchorPositions = &found->second;

        // Blocks of about kBlockWork steps: every start position costs its share of anchors times its skips.
        const double skips =
            static_cast<double>(std::max<long long>(1, std::min<long long>(maxSkip, n / (length - 1))));
        const double workPerPosition = share(anchorLetter) * (skips / kPlaneSkips + 1.0) + 1e-3;
        const int size =
            static_cast<int>(std::clamp(kBlockWork / workPerPosition, double{kSmallestBlock}, double{kLargestBlock}));
        appendBlocks(blocks, static_cast<int>(index), pass.first, pass.last,
                     tuning.blockSize > 0 ? tuning.blockSize : size);
    }
    // The portable kernel builds its planes in plain C++ too.
    LazyPlanes planes(query.strand, std::move(planeKeys), kernel != ScanKernel::Portable);

    const std::atomic<bool>* cancel = progress ? &progress->cancel : nullptr;
    auto compute = [&](int index, const std::atomic<bool>& stop) -> std::optional<std::vector<uint64_t>> {
        const Block& block = blocks[static_cast<size_t>(index)];
        const Pass& pass = passes[static_cast<size_t>(block.pass)];
        ScanPlan plan = pass.plan;
        plan.planes = planes.get(pass.planeIndices);
        HitKeys keys(static_cast<size_t>(kMaxHits), plan.anchor == 0);
        if (!scanBlock(plan, block.first - 1, block.last, keys, stop, cancel))
            return std::nullopt;
        return keys.finish();
    };
    auto merge = [&](int index, std::vector<uint64_t>&& keys) {
        const Block& block = blocks[static_cast<size_t>(index)];
        const bool reverse = passes[static_cast<size_t>(block.pass)].reverse;
        for (uint64_t key : keys) {
            if (result.hits.size() >= static_cast<size_t>(kMaxHits))
                break;
            result.hits.push_back({reverse, HitKeys::startOf(key) + 1, HitKeys::skipOf(key)});
        }
        result.capped = result.hits.size() >= static_cast<size_t>(kMaxHits);
        // The straightforward loop stops right after the start position of the 5000th hit.
        const int lastTried = result.capped ? result.hits.back().start : block.last;
        if (progress)
            progress->report(reportedAfter(direction, n, reverse, lastTried), static_cast<int>(result.hits.size()));
        if (tuning.afterBlock)
            tuning.afterBlock(index + 1);
        if (result.capped)
            return false;
        if (progress && progress->cancelRequested()) {
            result.cancelled = true;
            return false;
        }
        return true;
    };
    const int blockCount = static_cast<int>(blocks.size());
    const int merged = mergeBlocksInOrder<std::vector<uint64_t>>(blockCount, threads, compute, merge);
    if (merged < blockCount && !result.capped)
        result.cancelled = true;
    return result;
}

PrimaryResult primarySearch(const PrimaryQuery& query, SearchProgress* progress)
{
    return primarySearchTuned(query, progress, {});
}

} // namespace zelvor
