#pragma once

// The planning of the fast primary scan, shared by the primary search (which keeps the first 5000 hits) and the
// count of all occurrences (which keeps only their number): for each pass, the anchor letter, the bit planes of
// the rarest other letters and the letters checked one by one; the blocks of start positions the threads take;
// and the scan of one block.

#include "engine/PrimaryScan.h"
#include "engine/SearchTuning.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zelvor {

// How often each byte occurs in a text.
using LetterCounts = std::array<long long, 256>;
LetterCounts countLetters(std::string_view text);

// One pass of a scan: the letters searched and the 1-based start positions tried.
struct ScanPass
{
    bool reverse = false;
    std::string form;
    int first = 1; // inclusive
    int last = 0;  // inclusive
};

// A block of consecutive start positions of one pass, the unit of work of one thread.
struct ScanBlock
{
    int pass = 0;
    int first = 1; // 1-based, inclusive
    int last = 0;
};

class PrimaryPlan
{
public:
    // Plans `passes` over `strand` for the skips minSkip..maxSkip. Preconditions: the strand is not empty, every
    // form has 2..kMaxScanTermLength letters, minSkip >= 1. Planes are built later, by the first block that needs
    // them. `strand` must outlive the plan.
    PrimaryPlan(std::string_view strand, std::vector<ScanPass> passes, long long minSkip, long long maxSkip,
                const PrimaryTuning& tuning);
    ~PrimaryPlan();
    PrimaryPlan(const PrimaryPlan&) = delete;
    PrimaryPlan& operator=(const PrimaryPlan&) = delete;

    const std::vector<ScanPass>& passes() const { return m_passes; }
    // Every pass's start positions cut into blocks, pass after pass, each in order.
    const std::vector<ScanBlock>& blocks() const { return m_blocks; }
    const LetterCounts& letterCounts() const { return m_counts; }
    int threads() const { return m_threads; }
    // Whether a pass anchors on its first letter, so that its hits come in (start, skip) order.
    bool anchorIsFirst(int pass) const { return m_plans[static_cast<size_t>(pass)].plan.anchor == 0; }

    // Scans `block` into `keys` (any thread; planes are shared). Returns false when `stop` or `cancel` (may be
    // null) was seen: `keys` is then incomplete.
    bool scan(const ScanBlock& block, HitKeys& keys, const std::atomic<bool>& stop,
              const std::atomic<bool>* cancel) const;

private:
    class LazyPlanes;
    using PlaneKey = std::tuple<unsigned char, int, bool>; // letter, stride, backward

    struct PassPlan
    {
        ScanPlan plan;                    // without its planes
        std::vector<size_t> planeIndices; // into m_planes
    };

    void planPass(const ScanPass& pass, long long minSkip, long long maxSkip, ScanKernel kernel,
                  const PrimaryTuning& tuning);
    void planPlanesAndChecks(const ScanPass& pass, PassPlan& planned);
    const std::vector<int>& anchorPositions(unsigned char letter);
    void cutBlocks(int pass, const ScanPass& scanPass, const ScanPlan& plan, int requestedSize);
    double share(unsigned char letter) const;

    std::string_view m_strand;
    std::vector<ScanPass> m_passes;
    std::vector<PassPlan> m_plans;
    std::vector<ScanBlock> m_blocks;
    LetterCounts m_counts{};
    int m_threads = 1;
    std::map<PlaneKey, size_t> m_planeIndex;
    std::vector<PlaneKey> m_planeKeys;
    std::map<unsigned char, std::vector<int>> m_anchorPositions;
    std::unique_ptr<LazyPlanes> m_planes;
};

} // namespace zelvor
