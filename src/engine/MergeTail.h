#pragma once

// What the fast searches do after merging each block of work, as the straightforward loops do it after each start
// position or matrix: keep at most 5000 hits, report the progress, and stop at the cap or on a cancel.

#include "engine/SearchProgress.h"
#include "engine/SearchSettings.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <vector>

namespace zelvor {

class MergeTail
{
public:
    // `progress` may be null; `afterBlock` (may be empty) is the tuning's hook, called with the blocks merged.
    MergeTail(SearchProgress* progress, const std::function<void(int)>& afterBlock)
        : m_progress(progress), m_afterBlock(afterBlock)
    {}

    // Appends convert(item) for the items of `block` while `hits` holds fewer than kMaxHits, and hands the new
    // hits to the progress's feed. Returns whether the cap is reached.
    template <class Hit, class Item, class Convert>
    bool keepUpToCap(std::vector<Hit>& hits, const std::vector<Item>& block, Convert&& convert) const
    {
        const size_t before = hits.size();
        for (const Item& item : block) {
            if (hits.size() >= static_cast<size_t>(kMaxHits))
                break;
            hits.push_back(convert(item));
        }
        if (m_progress && hits.size() > before)
            m_progress->feed.add(hits.begin() + static_cast<std::ptrdiff_t>(before), hits.end());
        return hits.size() >= static_cast<size_t>(kMaxHits);
    }

    // Reports `position` and `found` after block `mergedBlocks` - 1 and calls the hook. Returns whether the run
    // goes on: not when `capped`, nor when a cancel was requested, which sets `cancelled`.
    bool goOn(int mergedBlocks, int position, long long found, bool capped, bool& cancelled) const
    {
        if (m_progress)
            m_progress->report(position, static_cast<int>(std::min<long long>(found, INT_MAX)));
        if (m_afterBlock)
            m_afterBlock(mergedBlocks);
        if (capped)
            return false;
        if (m_progress && m_progress->cancelRequested()) {
            cancelled = true;
            return false;
        }
        return true;
    }

    // After the run: a run that merged fewer than all its blocks without reaching the cap was cancelled (possibly
    // by a block that saw the cancel before its merge).
    static bool cancelledAtEnd(int merged, int blocks, bool capped, bool cancelled)
    {
        return cancelled || (merged < blocks && !capped);
    }

private:
    SearchProgress* m_progress;
    const std::function<void(int)>& m_afterBlock;
};

} // namespace zelvor
