// The hits a running search hands over through its progress are, batch after batch, exactly its result: in order,
// capped where the result is capped, cut where a cancel cuts it.

#include "engine/PrimarySearch.h"
#include "engine/SearchTuning.h"
#include "engine/SecondarySearch.h"
#include "tests/support/TestStrands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace zelvor {
namespace {

// Runs `search` with the feed on while another thread takes batches as a window would; returns every batch
// joined, the rest taken after the search included.
template <class Hit, class Result>
std::vector<Hit> fedWhile(SearchProgress& progress, std::vector<Hit> (HitFeed::*take)(),
                          const std::function<Result()>& search, Result& result)
{
    // The feed starts switched on before the search runs, because the
    // HitFeed.StaysEmptyUnlessTurnedOn test shows that a feed never enabled hands over nothing.
    progress.feed.enable();
    std::vector<Hit> taken;
    std::atomic<bool> done{false};
    // The watcher keeps taking and appending batches until the search returns. Only the watcher
    // touches taken until join(), so the two threads never write to it at the same time.
    std::thread watcher([&] {
        while (!done.load()) {
            const std::vector<Hit> batch = (progress.feed.*take)();
            taken.insert(taken.end(), batch.begin(), batch.end());
            std::this_thread::yield();
        }
    });
    result = search();
    // The done flag is raised only after search() has returned. That way the watcher's last pass
    // can still catch hits handed over near the end.
    done.store(true);
    watcher.join();
    // A final take collects whatever arrived after the watcher's last take. Without it, fed could
    // be shorter than result.hits and the equality checks would fail by chance.
    const std::vector<Hit> rest = (progress.feed.*take)();
    taken.insert(taken.end(), rest.begin(), rest.end());
    return taken;
}

struct FeedCase
{
    const char* name;
    const char* letters;
    const char* term;
    int cancelAfterBlock; // 0: no cancel
};

class PrimaryFeed : public testing::TestWithParam<FeedCase>
{};

TEST_P(PrimaryFeed, HandsOverTheResultInOrder)
{
    // The Capped row draws from only two letters, so its term recurs far more often than in the
    // eight-letter rows, against the 1000 limit passed below.
    const std::string strand = fixtures::randomStrand(100, 9, GetParam().letters);
    SearchProgress progress;
    PrimaryTuning tuning;
    // A small block size splits the search into many blocks. This gives the watcher many batches
    // to race with and lets the Cancelled row stop part-way, after block 12.
    tuning.blockSize = 64;
    // The callback is given a count of merged blocks. When that count equals the row's
    // cancelAfterBlock, it raises the cancel flag, so the result and the feed must both stop at
    // the same point.
    tuning.afterBlock = [&](int merged) {
        if (merged == GetParam().cancelAfterBlock)
            progress.cancel.store(true);
    };
    PrimaryResult result;
    const std::vector<Hit> fed = fedWhile<Hit, PrimaryResult>(
        progress, &HitFeed::takeHits,
        [&] {
            return primarySearchTuned({strand, GetParam().term, 1000, Direction::Completa}, &progress, tuning);
        },
        result);
    // This guards against the equality below passing trivially with two empty vectors.
    EXPECT_FALSE(result.hits.empty());
    EXPECT_EQ(fed, result.hits);
}

INSTANTIATE_TEST_SUITE_P(Table, PrimaryFeed,
                         testing::Values(FeedCase{"Uncapped", "abcdefgh", "abca", 0},
                                         FeedCase{"Capped", "ab", "abab", 0},
                                         FeedCase{"Cancelled", "abcdefgh", "abca", 12}),
                         [](const testing::TestParamInfo<FeedCase>& info) { return info.param.name; });

TEST(SecondaryFeed, HandsOverTheResultInOrder)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i)
        texts.push_back(fixtures::randomStrand(60, static_cast<unsigned>(i), "abcd").substr(0, 1400));
    const LineList matrices(texts);
    SearchProgress progress;
    SecondaryTuning tuning;
    // With 300 texts and blocks of 8, the search hands over many batches.
    tuning.blockSize = 8;
    SecondaryResult result;
    const std::vector<MatrixHit> fed = fedWhile<MatrixHit, SecondaryResult>(
        progress, &HitFeed::takeMatrixHits,
        [&] {
            return secondarySearchTuned(matrices, {"abcda", Direction::Completa, SecondaryRule::MasCorta, 4}, &progress,
                                        tuning);
        },
        result);
    EXPECT_FALSE(result.hits.empty());
    EXPECT_EQ(fed, result.hits);
}

TEST(HitFeed, StaysEmptyUnlessTurnedOn)
{
    const std::string strand = fixtures::randomStrand(50, 3, "abc");
    SearchProgress progress;
    const PrimaryResult result = primarySearch({strand, "abc", 100, Direction::Completa}, &progress);
    ASSERT_FALSE(result.hits.empty());
    // The search found hits, yet the feed holds none because it was never enabled.
    EXPECT_TRUE(progress.feed.takeHits().empty());
}

} // namespace
} // namespace zelvor
