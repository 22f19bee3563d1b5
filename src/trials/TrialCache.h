#pragma once

// What the trials compute once and share between everyone who shows or records them: the SHA-256 of each strand and
// the count of each term. A search's own trial counts its term; the statistics window opened afterwards, or a control
// run of the same count, takes that count instead of counting again, and waits for it when it is still being made.
// Safe to use from several threads at once.

#include "engine/SearchModel.h"
#include "engine/SearchProgress.h"
#include "engine/SearchSettings.h"
#include "engine/Strand.h"
#include "stats/TermStatistics.h"
#include "trials/RunSnapshot.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zelvor {

class TrialCache
{
public:
    // The SHA-256 (hex) of `strand`: hashed the first time it is asked for, then kept while the strand lives.
    // Precondition: strand not null.
    std::string strandDigest(const std::shared_ptr<const Strand>& strand);

    // The run in `model` as its trials read it, with its strand's digest from strandDigest(). Preconditions: as
    // runSnapshot.
    std::shared_ptr<const RunSnapshot> snapshot(const SearchModel& model);

    // X, S, P, E, X/E and the Poisson tail of the run's primary term from `minSkip` (countedTermStatistics on every
    // core), counted once per strand, term, D, direction and d_min and then kept. When another thread is counting
    // the same, this waits for its count, showing its progress in `progress`, and counts itself only if that count
    // was cancelled. `progress` may be null. Nothing when cancelled through `progress`.
    // Preconditions: as countOccurrences (minSkip >= 1), a primary form of at least 2 bytes.
    std::optional<TermStatistics> termStatistics(const RunSnapshot& run, int minSkip, SearchProgress* progress);

    // How many counts were made, and strands hashed, rather than taken from here (for the tests and benchmarks).
    int countsMade() const;
    int strandsHashed() const;

    // Counts kept at most; the oldest go first.
    static constexpr size_t kMaxCounts = 256;

private:
    struct CountKey
    {
        std::string strandDigest;
        std::string form;
        int maxDistance = 0;
        Direction direction = Direction::Completa;
        int minSkip = 0;
        auto operator<=>(const CountKey&) const = default;
    };
    struct Count
    {
        std::optional<TermStatistics> figures; // once counted; empty while a thread counts
        SearchProgress* counter = nullptr;     // while counting: the progress of the thread that counts, or null
    };
    struct Digest
    {
        std::weak_ptr<const Strand> strand;
        std::string digest;
    };

    void keep(const CountKey& key, const std::optional<TermStatistics>& figures);

    mutable std::mutex m_lock;
    std::condition_variable m_counted; // a count ended, whether it gave figures or not
    std::map<CountKey, Count> m_counts;
    std::deque<CountKey> m_order; // the kept counts, oldest first
    std::vector<Digest> m_digests;
    int m_countsMade = 0;
    int m_strandsHashed = 0;
};

} // namespace zelvor
