#include "PrimaryPlan.h"

#include "engine/OrderedBlocks.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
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
void appendBlocks(std::vector<ScanBlock>& blocks, int pass, int first, int last, int size)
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

// Four interleaved tallies, so that runs of one letter do not wait on the same counter.
LetterCounts countLetters(std::string_view text)
{
    std::array<std::array<uint32_t, 256>, 4> parts{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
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

// A plane is built by the first thread that needs it; the others wait for it. The wait is a condition variable's,
// not std::atomic::wait: where the system has no futex (Windows), GCC 12's atomic wait can miss a notification and
// sleep for ever.
class PrimaryPlan::LazyPlanes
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
                {
                    const std::lock_guard lock(m_readyMutex);
                    slot.state.store(kReady, std::memory_order_release);
                }
                m_ready.notify_all();
            }
        }
        std::vector<const SkipPlane*> planes;
        for (size_t index : indices) {
            Slot& slot = m_slots[index];
            if (slot.state.load(std::memory_order_acquire) != kReady) {
                std::unique_lock lock(m_readyMutex);
                m_ready.wait(lock, [&slot] { return slot.state.load(std::memory_order_acquire) == kReady; });
            }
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
    std::mutex m_readyMutex; // held while a slot becomes ready, so that no waiter misses it
    std::condition_variable m_ready;
};

PrimaryPlan::PrimaryPlan(std::string_view strand, std::vector<ScanPass> passes, long long minSkip, long long maxSkip,
                         const PrimaryTuning& tuning)
    : m_strand(strand), m_passes(std::move(passes)), m_counts(countLetters(strand)),
      m_threads(searchThreads(tuning.threads))
{
    assert(!strand.empty() && minSkip >= 1);
    const ScanKernel kernel = tuning.kernel == ScanKernel::Automatic || !scanKernelAvailable(tuning.kernel)
                                  ? bestScanKernel()
                                  : tuning.kernel;
    for (const ScanPass& pass : m_passes)
        planPass(pass, minSkip, maxSkip, kernel, tuning);
    // The portable kernel builds its planes in plain C++ too.
    m_planes = std::make_unique<LazyPlanes>(strand, std::move(m_planeKeys), kernel != ScanKernel::Portable);
}

PrimaryPlan::~PrimaryPlan() = default;

double PrimaryPlan::share(unsigned char letter) const
{
    return static_cast<double>(m_counts[letter]) / static_cast<double>(m_strand.size());
}

void PrimaryPlan::planPass(const ScanPass& pass, long long minSkip, long long maxSkip, ScanKernel kernel,
                           const PrimaryTuning& tuning)
{
    assert(pass.form.size() >= 2 && pass.form.size() <= static_cast<size_t>(kMaxScanTermLength));
    PassPlan& planned = m_plans.emplace_back();
    ScanPlan& plan = planned.plan;
    plan.strand = m_strand;
    plan.termLength = static_cast<int>(pass.form.size());
    plan.anchor = chooseAnchor(pass.form, m_counts, tuning.anchorIndex);
    plan.minSkip = minSkip;
    plan.maxSkip = maxSkip;
    plan.kernel = kernel;
    plan.group = tuning.group;
    planPlanesAndChecks(pass, planned);
    plan.anchorPositions = &anchorPositions(static_cast<unsigned char>(pass.form[static_cast<size_t>(plan.anchor)]));
    cutBlocks(static_cast<int>(m_plans.size()) - 1, pass, plan, tuning.blockSize);
}

// The letters other than the anchor, rarest first: the rarest get planes until a 512-skip step is expected to be
// empty, the others are checked letter by letter.
void PrimaryPlan::planPlanesAndChecks(const ScanPass& pass, PassPlan& planned)
{
    ScanPlan& plan = planned.plan;
    const auto letterAt = [&](int m) { return static_cast<unsigned char>(pass.form[static_cast<size_t>(m)]); };
    std::vector<int> others;
    for (int m = 0; m < plan.termLength; ++m) {
        if (m != plan.anchor)
            others.push_back(m);
    }
    std::stable_sort(others.begin(), others.end(), [&](int x, int y) {
        return std::pair(m_counts[letterAt(x)], std::abs(x - plan.anchor)) <
               std::pair(m_counts[letterAt(y)], std::abs(y - plan.anchor));
    });
    double expected = kPlaneSkips;
    for (int m : others) {
        if (plan.shares.empty() || expected > kEmptyEnough) {
            const PlaneKey key{letterAt(m), std::abs(m - plan.anchor), m < plan.anchor};
            const auto [found, added] = m_planeIndex.emplace(key, m_planeKeys.size());
            if (added)
                m_planeKeys.push_back(key);
            planned.planeIndices.push_back(found->second);
            plan.shares.push_back(share(letterAt(m)));
            expected *= share(letterAt(m));
        } else {
            plan.checks.push_back({letterAt(m), m - plan.anchor});
        }
    }
}

const std::vector<int>& PrimaryPlan::anchorPositions(unsigned char letter)
{
    auto found = m_anchorPositions.find(letter);
    if (found == m_anchorPositions.end())
        found = m_anchorPositions.emplace(letter, positionsOf(m_strand, letter, m_counts[letter])).first;
    return found->second;
}

// Blocks of about kBlockWork steps: every start position costs its share of anchors times its skips.
void PrimaryPlan::cutBlocks(int pass, const ScanPass& scanPass, const ScanPlan& plan, int requestedSize)
{
    const long long n = static_cast<long long>(m_strand.size());
    const unsigned char anchorLetter = static_cast<unsigned char>(scanPass.form[static_cast<size_t>(plan.anchor)]);
    const double skips =
        static_cast<double>(std::max<long long>(1, std::min<long long>(plan.maxSkip, n / (plan.termLength - 1))));
    const double workPerPosition = share(anchorLetter) * (skips / kPlaneSkips + 1.0) + 1e-3;
    const int size =
        static_cast<int>(std::clamp(kBlockWork / workPerPosition, double{kSmallestBlock}, double{kLargestBlock}));
    appendBlocks(m_blocks, pass, scanPass.first, scanPass.last, requestedSize > 0 ? requestedSize : size);
}

bool PrimaryPlan::scan(const ScanBlock& block, HitKeys& keys, const std::atomic<bool>& stop,
                       const std::atomic<bool>* cancel) const
{
    const PassPlan& planned = m_plans[static_cast<size_t>(block.pass)];
    ScanPlan plan = planned.plan;
    plan.planes = m_planes->get(planned.planeIndices);
    return scanBlock(plan, block.first - 1, block.last, keys, stop, cancel);
}

} // namespace zelvor
