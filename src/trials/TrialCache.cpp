#include "TrialCache.h"

#include "platform/Sha256.h"
#include "stats/RunStatistics.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace zelvor {

namespace {

// How often a thread waiting for another's count looks at its own cancel and passes the progress on.
constexpr std::chrono::milliseconds kWaitPoll{20};

bool sameStrand(const std::weak_ptr<const Strand>& kept, const std::shared_ptr<const Strand>& strand)
{
    return !kept.owner_before(strand) && !strand.owner_before(kept);
}

} // namespace

std::string TrialCache::strandDigest(const std::shared_ptr<const Strand>& strand)
{
    assert(strand);
    const std::lock_guard<std::mutex> guard(m_lock);
    // A strand that is gone can never be asked for again: its control block outlives it only while it is kept here.
    std::erase_if(m_digests, [](const Digest& kept) { return kept.strand.expired(); });
    const auto found = std::find_if(m_digests.begin(), m_digests.end(),
                                    [&strand](const Digest& kept) { return sameStrand(kept.strand, strand); });
    if (found != m_digests.end())
        return found->digest;
    std::string digest = sha256Hex(strand->text());
    ++m_strandsHashed;
    m_digests.push_back({strand, digest});
    return digest;
}

std::shared_ptr<const RunSnapshot> TrialCache::snapshot(const SearchModel& model)
{
    return std::make_shared<const RunSnapshot>(runSnapshot(model, strandDigest(model.sharedResultsStrand())));
}

std::optional<TermStatistics> TrialCache::termStatistics(const RunSnapshot& run, int minSkip, SearchProgress* progress)
{
    const CountKey key{run.strandDigest, run.primaryForm, run.maxDistance, run.direction, minSkip};
    std::unique_lock<std::mutex> lock(m_lock);
    for (auto found = m_counts.find(key); found != m_counts.end(); found = m_counts.find(key)) {
        const Count& count = found->second;
        if (count.figures)
            return count.figures;
        // Another thread counts the same: its count will do.
        if (progress) {
            if (progress->cancelRequested())
                return std::nullopt;
            if (count.counter) {
                progress->maximum.store(count.counter->maximum.load());
                progress->position.store(count.counter->position.load());
            }
        }
        m_counted.wait_for(lock, kWaitPoll);
    }
    m_counts[key].counter = progress;
    ++m_countsMade;
    lock.unlock();
    std::optional<TermStatistics> figures;
    try {
        figures = countedTermStatistics(countQuery(run, minSkip), progress);
    } catch (...) {
        keep(key, std::nullopt);
        throw;
    }
    keep(key, figures);
    return figures;
}

// The end of a count: its figures kept, or its place freed for the next to count again.
void TrialCache::keep(const CountKey& key, const std::optional<TermStatistics>& figures)
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (!figures) {
            m_counts.erase(key);
        } else {
            Count& count = m_counts[key];
            count.figures = figures;
            count.counter = nullptr;
            m_order.push_back(key);
            while (m_order.size() > kMaxCounts) {
                m_counts.erase(m_order.front());
                m_order.pop_front();
            }
        }
    }
    m_counted.notify_all();
}

int TrialCache::countsMade() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_countsMade;
}

int TrialCache::strandsHashed() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_strandsHashed;
}

} // namespace zelvor
