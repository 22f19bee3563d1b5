// The ledger leaves the folder earlier versions kept it in (named after the window's caption) for the program's
// own folder, once and whole.

#include "trials/LedgerFolderMove.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zelvor {
namespace {

namespace fs = std::filesystem;

// Each test gets its own root, named from gtest's random seed and the test's name. SetUp first
// removes anything an earlier run left there and then creates only the earlier folder.
class LedgerFolderMoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() /
                 ("ledger-move-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(earlier());
    }
    void TearDown() override { fs::remove_all(m_root); }

    // The earlier folder's name has spaces and dots, as a window caption can. now() is not created
    // in SetUp, so tests can see whether the move creates it.
    fs::path earlier() const { return m_root / "Zelvor.  v.3.1"; }
    fs::path now() const { return m_root / "zelvor"; }

    // Both helpers use binary mode, so the contents compared are exactly the bytes written.
    static void write(const fs::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    fs::path m_root;
};

// Two files with different contents are moved and then compared in full. A second call finds no
// earlier folder and moves nothing.
TEST_F(LedgerFolderMoveTest, MovesEveryFileWholeAndRemovesTheEarlierFolder)
{
    write(earlier() / "aaaa.jsonl", "{\"a\":1}\n{\"a\":2}\n");
    write(earlier() / "aaaa-2.jsonl", "{\"b\":1}\n");
    const LedgerFolderMove move = moveLedgerFolder(earlier(), now());
    EXPECT_TRUE(move.error.empty()) << move.error;
    EXPECT_EQ(move.moved.size(), 2u);
    EXPECT_TRUE(move.leftBehind.empty());
    EXPECT_EQ(read(now() / "aaaa.jsonl"), "{\"a\":1}\n{\"a\":2}\n");
    EXPECT_EQ(read(now() / "aaaa-2.jsonl"), "{\"b\":1}\n");
    EXPECT_FALSE(fs::exists(earlier()));
    // Once moved, there is nothing to move again.
    EXPECT_TRUE(moveLedgerFolder(earlier(), now()).moved.empty());
}

// aaaa.jsonl exists in both folders. The new copy is kept, the old copy stays where it was and is
// reported in leftBehind, bbbb.jsonl still moves, and the earlier folder remains because it is not
// empty.
TEST_F(LedgerFolderMoveTest, ANameTheNewFolderHoldsIsLeftWhereItIsAndBothStayWhole)
{
    fs::create_directories(now());
    write(now() / "aaaa.jsonl", "new\n");
    write(earlier() / "aaaa.jsonl", "old\n");
    write(earlier() / "bbbb.jsonl", "other\n");
    const LedgerFolderMove move = moveLedgerFolder(earlier(), now());
    EXPECT_TRUE(move.error.empty()) << move.error;
    ASSERT_EQ(move.leftBehind.size(), 1u);
    EXPECT_EQ(move.leftBehind.front().filename(), "aaaa.jsonl");
    EXPECT_EQ(read(now() / "aaaa.jsonl"), "new\n");
    EXPECT_EQ(read(earlier() / "aaaa.jsonl"), "old\n");
    EXPECT_EQ(read(now() / "bbbb.jsonl"), "other\n");
    EXPECT_TRUE(fs::exists(earlier()));
}

// With no earlier folder nothing is moved and the new folder is not created either. With the same
// path given for both folders, nothing is reported and the existing file is left untouched.
TEST_F(LedgerFolderMoveTest, NothingHappensWithoutAnEarlierFolderOrWhenItIsTheSame)
{
    fs::remove_all(earlier());
    EXPECT_TRUE(moveLedgerFolder(earlier(), now()).moved.empty());
    EXPECT_FALSE(fs::exists(now()));
    fs::create_directories(now());
    write(now() / "aaaa.jsonl", "kept\n");
    const LedgerFolderMove same = moveLedgerFolder(now(), now());
    EXPECT_TRUE(same.moved.empty() && same.leftBehind.empty() && same.error.empty());
    EXPECT_EQ(read(now() / "aaaa.jsonl"), "kept\n");
}

} // namespace
} // namespace zelvor
