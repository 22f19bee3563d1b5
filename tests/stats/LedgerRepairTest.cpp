// An append cut short leaves a torn last line: the next append moves its bytes to a file beside the ledger, records
// the repair and goes on with the chain. A whole entry lacking only its line feed is kept. Anything else that does
// not verify is refused with the file untouched.

#include "platform/Sha256.h"
#include "stats/Ledger.h"
#include "tests/stats/LedgerSamples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using namespace fixtures;

class TornLedger : public LedgerFolder
{
protected:
    // Three good lines; returns the line a fourth entry would add, with its line feed.
    std::string writeThreeAndNextLine()
    {
        for (const LedgerEntry& entry : {termEntry("dios", 0.5), matrixEntry(), controlEntry()})
            EXPECT_EQ(appendLedgerEntry(file(), entry).status, LedgerStatus::Ok);
        const fs::path scratch = file("scratch.jsonl");
        fs::copy_file(file(), scratch);
        EXPECT_EQ(appendLedgerEntry(scratch, termEntry("ley", 1)).status, LedgerStatus::Ok);
        const std::string line = readBytes(scratch).substr(fs::file_size(file()));
        fs::remove(scratch);
        return line;
    }

    // The files in the folder besides the ledger.
    std::vector<std::string> filesBeside() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
            if (entry.path() != file())
                names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// Every length a cut can leave of the last line, from its first byte to all of it but the line feed.
TEST_F(TornLedger, EveryTornTailIsMovedBesideTheLedgerAndTheChainGoesOn)
{
    const std::string good = [&] {
        const std::string next = writeThreeAndNextLine();
        EXPECT_EQ(next.back(), '\n');
        return next;
    }();
    const std::string verified = readBytes(file());
    for (size_t kept = 1; kept < good.size(); ++kept) {
        SCOPED_TRACE("the last line cut to " + std::to_string(kept) + " bytes");
        const std::string torn = good.substr(0, kept);
        const bool whole = kept == good.size() - 1;
        writeBytes(file(), verified + torn);

        const LedgerCheck read = readLedger(file());
        ASSERT_EQ(read.status, LedgerStatus::Ok) << read.message;
        ASSERT_EQ(read.entries.size(), whole ? 4u : 3u);
        EXPECT_EQ(read.tornTail, whole ? "" : torn);
        EXPECT_EQ(read.lastLineUnterminated, whole);

        const LedgerCheck appended = appendLedgerEntry(file(), termEntry("luz", 0.25));
        ASSERT_EQ(appended.status, LedgerStatus::Ok) << appended.message;
        const LedgerCheck after = readLedger(file());
        ASSERT_EQ(after.status, LedgerStatus::Ok) << after.message;
        EXPECT_TRUE(after.tornTail.empty());
        EXPECT_FALSE(after.lastLineUnterminated);
        EXPECT_EQ(after.entries.back().terms, std::vector<std::string>{"luz"});
        EXPECT_EQ(readBytes(file()).substr(0, verified.size()), verified) << "a verified line was changed";
        if (whole) {
            // Kept as it is: the line feed is added, nothing moved.
            EXPECT_FALSE(appended.repaired);
            EXPECT_EQ(after.entries.size(), 5u);
            EXPECT_EQ(readBytes(file()).substr(0, good.size() + verified.size()), verified + good);
            EXPECT_TRUE(filesBeside().empty());
        } else {
            ASSERT_TRUE(appended.repaired);
            ASSERT_EQ(after.entries.size(), 5u);
            const LedgerEntry& repair = after.entries[3];
            EXPECT_EQ(repair.kind, TrialKind::Reparacion);
            EXPECT_FALSE(isTrial(repair));
            ASSERT_TRUE(repair.repair);
            EXPECT_EQ(repair.repair->movedTo, "ensayos.jsonl.cortado-1");
            EXPECT_EQ(repair.repair->movedBytes, static_cast<long long>(kept));
            EXPECT_EQ(repair.repair->movedSha256, sha256Hex(torn));
            EXPECT_EQ(filesBeside(), std::vector<std::string>{"ensayos.jsonl.cortado-1"});
            EXPECT_EQ(readBytes(file("ensayos.jsonl.cortado-1")), torn);
            fs::remove(file("ensayos.jsonl.cortado-1"));
        }
    }
}

TEST_F(TornLedger, ARepairEntryIsALineOfItsOwnKind)
{
    LedgerEntry repair;
    repair.time = "2024-06-11T09:30:05Z";
    repair.kind = TrialKind::Reparacion;
    repair.repair = LedgerRepair{"ensayos.jsonl.cortado-2", 17, sha256Hex("x")};
    EXPECT_EQ(ledgerLine(repair, noDigest()),
              R"({"time":"2024-06-11T09:30:05Z","kind":"reparacion","moved_to":"ensayos.jsonl.cortado-2",)"
              R"("moved_bytes":17,"moved_sha256":")" +
                  sha256Hex("x") + R"(","prev":")" + noDigest() + R"("})");
    ASSERT_EQ(appendLedgerEntries(file(), {repair, termEntry("dios", 0.5)}).status, LedgerStatus::Ok);
    const LedgerCheck check = readLedger(file());
    ASSERT_EQ(check.status, LedgerStatus::Ok) << check.message;
    ASSERT_EQ(check.entries.size(), 2u);
    EXPECT_EQ(check.entries[0].kind, TrialKind::Reparacion);
    EXPECT_EQ(check.entries[0].repair->movedTo, "ensayos.jsonl.cortado-2");
    EXPECT_EQ(check.entries[0].repair->movedBytes, 17);
    EXPECT_TRUE(isTrial(check.entries[1]));

    // A repair entry without what was moved is no entry.
    std::string bytes = readBytes(file());
    bytes.replace(bytes.find(R"("moved_bytes":17,)"), 17, "");
    writeBytes(file(), bytes);
    EXPECT_EQ(readLedger(file()).status, LedgerStatus::BadLine);
}

// A power cut can leave zeros where the bytes of an append were to go; a file that is nothing but a torn line
// keeps nothing but the repair.
TEST_F(TornLedger, ZerosAndAWholeFileOfTornBytesAreMovedToo)
{
    writeThreeAndNextLine();
    const std::string verified = readBytes(file());
    writeBytes(file(), verified + std::string(300, '\0'));
    const LedgerCheck zeros = appendLedgerEntry(file(), termEntry("luz", 0.25));
    ASSERT_EQ(zeros.status, LedgerStatus::Ok) << zeros.message;
    ASSERT_TRUE(zeros.repaired);
    EXPECT_EQ(zeros.repaired->movedBytes, 300);

    writeBytes(file("solo.jsonl"), R"({"time":"2024-06-11T09:3)");
    const LedgerCheck alone = appendLedgerEntry(file("solo.jsonl"), termEntry("luz", 0.25));
    ASSERT_EQ(alone.status, LedgerStatus::Ok) << alone.message;
    const LedgerCheck check = readLedger(file("solo.jsonl"));
    ASSERT_EQ(check.entries.size(), 2u);
    EXPECT_EQ(check.entries[0].kind, TrialKind::Reparacion);
    EXPECT_EQ(check.entries[0].prev, noDigest());
    EXPECT_EQ(readBytes(file("solo.jsonl.cortado-1")), R"({"time":"2024-06-11T09:3)");
}

// A second repair does not overwrite the bytes the first one moved.
TEST_F(TornLedger, EachRepairTakesAFreeName)
{
    writeThreeAndNextLine();
    for (int repair = 1; repair <= 2; ++repair) {
        std::ofstream(file(), std::ios::app | std::ios::binary) << "{\"time\":" << repair;
        const LedgerCheck appended = appendLedgerEntry(file(), termEntry("luz", 0.25));
        ASSERT_EQ(appended.status, LedgerStatus::Ok) << appended.message;
        EXPECT_EQ(appended.repaired->movedTo, "ensayos.jsonl.cortado-" + std::to_string(repair));
    }
    EXPECT_EQ(readBytes(file("ensayos.jsonl.cortado-1")), "{\"time\":1");
    EXPECT_EQ(readBytes(file("ensayos.jsonl.cortado-2")), "{\"time\":2");
    EXPECT_EQ(readLedger(file()).entries.size(), 7u);
}

// A torn tail does not excuse damage before it: refused as today, every byte kept, nothing moved.
TEST_F(TornLedger, AnEditedMiddleLineIsRefusedEvenWithATornTail)
{
    const std::string next = writeThreeAndNextLine();
    std::string bytes = readBytes(file());
    bytes.replace(bytes.find("\"value\":0.30000000000000004"), 27, "\"value\":0.3");
    bytes += next.substr(0, next.size() / 2);
    writeBytes(file(), bytes);

    const LedgerCheck refused = appendLedgerEntry(file(), termEntry("luz", 0.25));
    EXPECT_EQ(refused.status, LedgerStatus::BrokenChain);
    EXPECT_EQ(refused.badLine, 3);
    EXPECT_FALSE(refused.repaired);
    EXPECT_EQ(readBytes(file()), bytes);
    EXPECT_TRUE(filesBeside().empty());
}

} // namespace
} // namespace zelvor
