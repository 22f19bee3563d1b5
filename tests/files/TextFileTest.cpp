#include "TextFile.h"

#include <gtest/gtest.h>

namespace zelvor {

namespace {

class TemporaryFolder
{
public:
    TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / ("zelvor-files-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

TEST(TextFile, WritesEveryLineWithCrLfAndReplacesTheOldFile)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "informe.txt";
    ASSERT_TRUE(writeLines(file, {"uno", "dos"}, nullptr));
    ASSERT_TRUE(writeLines(file, {"G\xE9nesis", " "}, nullptr));
    EXPECT_EQ(readBytes(file), "G\xE9nesis\r\n \r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(TextFile, WritesBytesExactlyAsGiven)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "datos.csv";
    ASSERT_TRUE(writeLines(file, {"antiguo", "texto"}, nullptr));
    const std::string bytes("a,b\nc\r\n\"d\r\"\0\xC3\x91", 14);
    ASSERT_TRUE(writeBytes(file, bytes, nullptr));
    EXPECT_EQ(readBytes(file), bytes);
    ASSERT_TRUE(writeBytes(file, "", nullptr));
    EXPECT_EQ(readBytes(file), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(TextFile, AFailedWriteLeavesNothingBehind)
{
    TemporaryFolder folder;
    std::string reason;
    EXPECT_FALSE(writeLines(folder.path() / "no" / "existe.txt", {"x"}, &reason));
    EXPECT_FALSE(reason.empty());
    // A target that cannot be replaced keeps what it was.
    const auto blocked = folder.path() / "carpeta";
    std::filesystem::create_directories(blocked / "dentro");
    EXPECT_FALSE(writeLines(blocked, {"x"}, &reason));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "dentro"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(TextFile, SplitsAtAnyLineBreak)
{
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextFile, ReadsNothingFromAMissingFile)
{
    EXPECT_FALSE(readBytes("/no/existe").has_value());
}

} // namespace zelvor
