// Several programs writing to one ledger at once: real processes (ledger_writer, built for these tests) started
// together append their entries, and every entry is in the ledger once, chained; a program holding the ledger's lock
// makes an append give up after its wait, and let in once it lets go.

#include "stats/Ledger.h"
#include "tests/stats/LedgerSamples.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using namespace fixtures;

// A started ledger_writer.
class Writer : public ChildProcess
{
public:
    explicit Writer(const std::vector<std::string>& arguments, bool piped = false)
        : ChildProcess(ZELVOR_LEDGER_WRITER, arguments, piped)
    {}
};

class LedgerWriters : public LedgerFolder
{};

// As a batch script starting many runs with `xargs -P` does; several rounds, each on the ledger the last one left.
// Each writer waits for the lock as long as it takes: what is checked is that no entry is lost, not how long the
// others kept it (the next test bounds the wait), and a loaded or slowed-down machine (ThreadSanitizer) can make
// twelve writers queue for longer than the program's wait.
TEST_F(LedgerWriters, ManyProcessesAppendingAtOnceLoseNoEntry)
{
    constexpr int kRounds = 3;
    constexpr int kProcesses = 12;
    constexpr int kEach = 15;
    const std::string unboundedWait = std::to_string(std::chrono::milliseconds(std::chrono::hours(1)).count());
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<Writer>> writers;
        for (int w = 0; w < kProcesses; ++w) {
            const std::string tag = "r" + std::to_string(round) + "w" + std::to_string(w);
            writers.push_back(std::make_unique<Writer>(
                std::vector<std::string>{"append", file().string(), tag, std::to_string(kEach), unboundedWait}));
            ASSERT_TRUE(writers.back()->started());
        }
        for (auto& writer : writers)
            EXPECT_EQ(writer->finish(), 0) << "a writer failed in round " << round;

        const LedgerCheck check = readLedger(file());
        ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message << " (line " << check.badLine << ")";
        EXPECT_TRUE(check.tornTail.empty());
        std::map<std::pair<std::string, long long>, int> seen;
        for (const LedgerEntry& entry : check.entries)
            ++seen[{entry.terms.at(0), entry.matrix.value_or(0)}];
        EXPECT_EQ(check.entries.size(), static_cast<size_t>((round + 1) * kProcesses * kEach));
        for (int r = 0; r <= round; ++r) {
            for (int w = 0; w < kProcesses; ++w) {
                for (int i = 1; i <= kEach; ++i)
                    EXPECT_EQ((seen[{"r" + std::to_string(r) + "w" + std::to_string(w), i}]), 1)
                        << "round " << r << ", writer " << w << ", entry " << i;
            }
        }
    }
}

// The wait is bounded: while another process holds the lock the append gives up, writing nothing; then it gets in.
TEST_F(LedgerWriters, AnAppendGivesUpWhileAnotherProcessHoldsTheLock)
{
    ASSERT_EQ(appendLedgerEntry(file(), termEntry("dios", 0.5)).status, LedgerStatus::Ok);
    const std::string before = readBytes(file());
    Writer holder({"hold", file().string()}, true);
    ASSERT_TRUE(holder.started());
    ASSERT_EQ(holder.firstLine(), "held");

    const LedgerCheck refused = appendLedgerEntry(file(), termEntry("luz", 0.25), std::chrono::milliseconds(100));
    EXPECT_EQ(refused.status, LedgerStatus::Busy);
    EXPECT_FALSE(refused.message.empty());
    EXPECT_EQ(readBytes(file()), before);

    holder.closeStdin();
    EXPECT_EQ(holder.finish(), 0);
    const LedgerCheck appended = appendLedgerEntry(file(), termEntry("luz", 0.25), std::chrono::milliseconds(100));
    EXPECT_EQ(appended.status, LedgerStatus::Ok) << appended.message;
    EXPECT_EQ(readLedger(file()).entries.size(), 2u);
}

} // namespace
} // namespace zelvor
