// The files' part of the platform layer: durable appends, new files and truncations, and the lock between open files
// (the lock between processes is tested with the ledger's writers, tests/stats/LedgerWritersTest.cpp).

#include "platform/DurableFile.h"
#include "platform/FileAccess.h"
#include "platform/FileLock.h"
#include "tests/stats/LedgerSamples.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using fixtures::readBytes;

class PlatformFiles : public fixtures::LedgerFolder
{};

TEST_F(PlatformFiles, DurableWritesAppendCreateAndCut)
{
    EXPECT_EQ(appendDurably(file("a.txt"), "uno\n").status, DurableStatus::Ok);
    EXPECT_EQ(appendDurably(file("a.txt"), "dos\n").status, DurableStatus::Ok);
    EXPECT_EQ(readBytes(file("a.txt")), "uno\ndos\n");

    EXPECT_EQ(createDurably(file("b.txt"), "nuevo").status, DurableStatus::Ok);
    EXPECT_EQ(readBytes(file("b.txt")), "nuevo");
    EXPECT_EQ(createDurably(file("b.txt"), "otro").status, DurableStatus::Exists);
    EXPECT_EQ(readBytes(file("b.txt")), "nuevo");

    EXPECT_EQ(truncateDurably(file("a.txt"), 4).status, DurableStatus::Ok);
    EXPECT_EQ(readBytes(file("a.txt")), "uno\n");
}

TEST_F(PlatformFiles, WritesWhereNoFileCanBeFail)
{
    const fs::path nowhere = file("no-existe") / "a.txt";
    const DurableResult append = appendDurably(nowhere, "x");
    EXPECT_EQ(append.status, DurableStatus::Failed);
    EXPECT_FALSE(append.message.empty());
    EXPECT_EQ(createDurably(nowhere, "x").status, DurableStatus::Failed);
    EXPECT_EQ(truncateDurably(nowhere, 0).status, DurableStatus::Failed);
    EXPECT_FALSE(mayWrite(nowhere));
    EXPECT_TRUE(mayWrite(m_folder));
}

// Two open files of the same process exclude each other too: the window's ledger thread and a test, say.
TEST_F(PlatformFiles, ALockKeepsOutASecondUntilReleased)
{
    {
        const FileLock first(file(), std::chrono::milliseconds(0));
        ASSERT_EQ(first.status(), FileLockStatus::Held);
        EXPECT_TRUE(fs::exists(file())) << "the lock makes the file it locks";
        const FileLock second(file(), std::chrono::milliseconds(50));
        EXPECT_EQ(second.status(), FileLockStatus::Busy);
    }
    const FileLock again(file(), std::chrono::milliseconds(0));
    EXPECT_TRUE(again.held());

    const FileLock nowhere(file("no-existe") / "a.txt", std::chrono::milliseconds(0));
    EXPECT_EQ(nowhere.status(), FileLockStatus::Failed);
    EXPECT_FALSE(nowhere.message().empty());
}

} // namespace
} // namespace zelvor
