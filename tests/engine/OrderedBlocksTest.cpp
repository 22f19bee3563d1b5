// The thread runs of the searches hand an exception thrown on any of their threads (an allocation failure, above
// all) to their caller, instead of ending the program.

#include "engine/OrderedBlocks.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>

namespace zelvor {

namespace {

struct FailureCase
{
    const char* name;
    int threads;
    int failingBlock;
    bool inMerge; // the merge throws rather than the computation
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class ThreadFailureTest : public ::testing::TestWithParam<FailureCase>
{};

constexpr int kBlocks = 64;

} // namespace

TEST_P(ThreadFailureTest, MergeInOrderRethrowsOnTheCallingThread)
{
    const FailureCase& c = GetParam();
    std::vector<int> mergedBlocks;
    const auto compute = [&](int block, const std::atomic<bool>&) -> std::optional<int> {
        if (!c.inMerge && block == c.failingBlock)
            throw std::bad_alloc();
        return block;
    };
    const auto merge = [&](int block, int output) {
        if (c.inMerge && block == c.failingBlock)
            throw std::bad_alloc();
        mergedBlocks.push_back(output);
        return true;
    };
    EXPECT_THROW(mergeBlocksInOrder<int>(kBlocks, c.threads, compute, merge), std::bad_alloc);
    // What was merged before the failure is a prefix of the blocks, in order.
    ASSERT_LE(mergedBlocks.size(), static_cast<size_t>(c.failingBlock));
    for (size_t i = 0; i < mergedBlocks.size(); ++i)
        EXPECT_EQ(mergedBlocks[i], static_cast<int>(i));
}

TEST_P(ThreadFailureTest, RunOnThreadsRethrowsOnTheCallingThread)
{
    const FailureCase& c = GetParam();
    const auto task = [&](int i) {
        if (i == c.failingBlock)
            throw std::runtime_error("tarea");
    };
    EXPECT_THROW(runOnThreads(kBlocks, c.threads, task), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Table, ThreadFailureTest,
                         ::testing::Values(FailureCase{"OneThreadFirstBlock", 1, 0, false},
                                           FailureCase{"OneThreadLaterBlock", 1, 9, false},
                                           FailureCase{"FourThreadsFirstBlock", 4, 0, false},
                                           FailureCase{"FourThreadsLaterBlock", 4, 17, false},
                                           FailureCase{"FourThreadsLastBlock", 4, kBlocks - 1, false},
                                           FailureCase{"FourThreadsInTheMerge", 4, 5, true},
                                           FailureCase{"OneThreadInTheMerge", 1, 5, true}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace zelvor
