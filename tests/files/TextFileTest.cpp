// Reading and saving files, as every system does it: whole files written and read back, the refusal of what is not a
// regular file, the reasons of a failed save and the bound of a read. What only one system has (modes, owners, links
// and fifos here; attributes and files held open on Windows) is tested beside: TextFilePosixTest.cpp,
// TextFileWindowsTest.cpp.

#include "files/TextFile.h"
#include "engine/Strand.h"
#include "platform/Utf8Path.h"
#include "tests/files/FileFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace zelvor {

namespace {

namespace fs = std::filesystem;
using fixtures::contents;
using fixtures::FailureCase;
using fixtures::ForeignCase;
using fixtures::ForeignTargetTest;
using fixtures::put;
using fixtures::SaveFailureTest;
using fixtures::TemporaryFolder;

} // namespace

TEST(TextFile, WritesEveryLineWithCrLfAndReplacesTheOldFile)
{
    TemporaryFolder folder;
    const auto file = folder / "informe.txt";
    // The first write creates the file, so the second one has to replace an existing file instead
    // of creating a new one.
    ASSERT_TRUE(writeLines(file, {"uno", "dos"}, nullptr));
    ASSERT_TRUE(writeLines(file, {"G\xE9nesis", " "}, nullptr));
    // Each line, including the one holding only a space, ends in CR LF. The byte above 0x7F is
    // written unchanged, and nothing of the first write's lines remains.
    EXPECT_EQ(readBytes(file), "G\xE9nesis\r\n \r\n");
    // A single entry in the folder shows that the replacement left no extra file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(TextFile, WritesBytesExactlyAsGiven)
{
    TemporaryFolder folder;
    const auto file = folder.path() / "datos.csv";
    ASSERT_TRUE(writeLines(file, {"antiguo", "texto"}, nullptr));
    // The length 14 is given explicitly because the literal holds an embedded NUL, and the string
    // would otherwise stop there. Lone LF, CR LF and a lone CR are mixed in so that any
    // line-ending translation would change the bytes read back.
    const std::string bytes("a,b\nc\r\n\"d\r\"\0\xC3\x91", 14);
    ASSERT_TRUE(writeBytes(file, bytes, nullptr));
    EXPECT_EQ(readBytes(file), bytes);
    // An empty write must truncate the file to zero bytes, not keep the previous content.
    ASSERT_TRUE(writeBytes(file, "", nullptr));
    EXPECT_EQ(readBytes(file), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(TextFile, AFailedWriteLeavesNothingBehind)
{
    TemporaryFolder folder;
    std::string reason;
    // The parent folder does not exist, so the write fails and has to fill in the reason.
    EXPECT_FALSE(writeLines(folder.path() / "no" / "existe.txt", {"x"}, &reason));
    EXPECT_FALSE(reason.empty());
    // A target that cannot be replaced keeps what it was.
    const auto blocked = folder.path() / "carpeta";
    // The target is a non-empty folder. The nested "dentro" lets the test tell that the folder was
    // neither replaced nor emptied.
    fs::create_directories(blocked / "dentro");
    EXPECT_FALSE(writeLines(blocked, {"x"}, &reason));
    EXPECT_TRUE(fs::is_directory(blocked / "dentro"));
    // Only "carpeta" remains, so neither failed write left a partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(TextFile, SplitsAtAnyLineBreak)
{
    // CR LF counts as one break, not two, while a lone LF and a lone CR each break a line too.
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A trailing break adds no empty last element, but an empty line between two breaks is kept.
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextFile, ReadsNothingFromAMissingFile)
{
    // For a path that does not exist, the one-argument readBytes gives an empty optional.
    EXPECT_FALSE(readBytes("/no/existe").has_value());
}

// A name in Spanish and Hebrew letters, given as the program's UTF-8 strings are: the file gets that name, not the
// bytes read in another code page.
TEST(TextFile, SavesAndReadsUnderANameInAnyAlphabet)
{
    TemporaryFolder folder;
    const std::string name = "G\u00e9nesis-\u05d1\u05e8\u05d0\u05e9\u05d9\u05ea.txt";
    const fs::path file = folder.path() / pathFromUtf8(name);
    // saveLines reports through a FileResult instead of a bool, and ok() tells success.
    ASSERT_TRUE(saveLines(file, {"uno"}).ok());
    EXPECT_EQ(readBytes(file), "uno\r\n");
    // Reading the only entry's name back through utf8FromPath must give the same UTF-8 bytes, so
    // both conversions agree.
    EXPECT_EQ(utf8FromPath(fs::directory_iterator(folder.path())->path().filename()), name);
}

// ---- What stands at the path -------------------------------------------------------------------------------

TEST_P(ForeignTargetTest, IsRefusedAndLeftAsItWas)
{
    TemporaryFolder folder;
    const fs::path target = folder / "x";
    // make builds this case's kind of object at the path.
    GetParam().make(target);
    // The listing is taken before the save so that any file the save leaves behind shows up as a
    // difference.
    const std::vector<std::string> before = folder.names();
    const FileResult result = saveLines(target, {"uno"});
    EXPECT_EQ(result.status, FileStatus::NotRegularFile);
    // The message must contain the fixed phrase followed by the case's kind, for example "una
    // carpeta" for the Folder case. Streaming the message shows the whole text when the check
    // fails.
    EXPECT_NE(result.message.find("no es un fichero corriente, sino " + GetParam().kind), std::string::npos)
        << result.message;
    // untouched checks that the object at the path is still what make built.
    EXPECT_TRUE(GetParam().untouched(target));
    EXPECT_EQ(folder.names(), before);
}

TEST_P(ForeignTargetTest, IsNotReadEither)
{
    TemporaryFolder folder;
    const fs::path target = folder / "x";
    GetParam().make(target);
    // A fifo with no writer would block a plain open for ever.
    const ReadResult read = readFile(target, kMatricesFileMaxBytes);
    // The refusal has to come from the type check, with the bound given only because readFile
    // requires one.
    EXPECT_EQ(read.result.status, FileStatus::NotRegularFile);
    EXPECT_NE(read.result.message.find(GetParam().kind), std::string::npos) << read.result.message;
}

// Each case gives the test name, the kind text expected in messages, a maker and a check. The
// check uses symlink_status, so a link in place of the folder would not pass.
const ForeignCase kFolderCase[] = {
    {"Folder", "una carpeta", [](const fs::path& at) { fs::create_directory(at); },
     [](const fs::path& at) { return fs::is_directory(fs::symlink_status(at)); }},
};

// The generator uses each case's name as the test suffix, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Objects, ForeignTargetTest, ::testing::ValuesIn(kFolderCase),
                         [](const auto& info) { return info.param.name; });

// ---- Why a save failed ---------------------------------------------------------------------------------------

TEST_P(SaveFailureTest, NamesTheRealReason)
{
    const FailureCase& c = GetParam();
    // Cases marked needsNonRoot are skipped when the fixture says permission checks do not apply
    // to this process.
    if (c.needsNonRoot && fixtures::bypassesPermissions())
        GTEST_SKIP() << "permissions do not bind the superuser";
    fixtures::TemporaryFolder folder;
    // target builds the path from the fresh folder, so a case can point below it or, like
    // EmptyName, ignore it.
    const fs::path target = c.target(folder);
    const FileResult result = saveLines(target, {"x"});
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.message, c.message);
    std::string reason;
    // writeLines must report exactly the text saveLines gives as its message, so both entry points
    // map failures the same way.
    EXPECT_FALSE(writeLines(target, {"x"}, &reason));
    EXPECT_EQ(reason, c.message);
}

INSTANTIATE_TEST_SUITE_P(Reasons, SaveFailureTest,
                         ::testing::Values(FailureCase{"FolderMissing",
                                                       [](const TemporaryFolder& f) { return f / "no" / "x.txt"; },
                                                       FileStatus::FolderMissing, "la carpeta no existe"},
                                           FailureCase{"EmptyName", [](const TemporaryFolder&) { return fs::path(); },
                                                       FileStatus::Other, "no se ha dado nombre de fichero"}),
                         [](const auto& info) { return info.param.name; });

// ---- Reading -------------------------------------------------------------------------------------------------

struct SizeCase
{
    std::string name;
    // Bytes of 'a' written to the file before it is read.
    std::size_t size;
    // Limit passed to readFile; a file exactly at the limit is accepted.
    std::uintmax_t bound;
    FileStatus status;
    std::string message;
};

// Printing only the name keeps gtest's parameter output readable.
std::ostream& operator<<(std::ostream& out, const SizeCase& c)
{
    return out << c.name;
}

class ReadBoundTest : public ::testing::TestWithParam<SizeCase>
{};

TEST_P(ReadBoundTest, RefusesAFileAboveTheCallersBound)
{
    const SizeCase& c = GetParam();
    TemporaryFolder folder;
    put(folder / "f", std::string(c.size, 'a'));
    const ReadResult read = readFile(folder / "f", c.bound);
    EXPECT_EQ(read.result.status, c.status);
    EXPECT_EQ(read.result.message, c.message);
    // A refused read carries no bytes, and an accepted one carries the whole file.
    EXPECT_EQ(read.bytes.size(), read.result.ok() ? c.size : 0u);
}

// Empty and AtTheBound are accepted. OneByteOver (11 against 10) is refused with the limit written
// in bytes, while one byte over kMatricesFileMaxBytes is refused with the limit written as "1
// MiB".
INSTANTIATE_TEST_SUITE_P(Sizes, ReadBoundTest,
                         ::testing::Values(SizeCase{"Empty", 0, 10, FileStatus::Ok, ""},
                                           SizeCase{"AtTheBound", 10, 10, FileStatus::Ok, ""},
                                           SizeCase{"OneByteOver", 11, 10, FileStatus::TooLarge,
                                                    "el fichero es demasiado grande (m\u00e1s de 10 bytes)"},
                                           SizeCase{"OverTheMatricesBound", kMatricesFileMaxBytes + 1,
                                                    kMatricesFileMaxBytes, FileStatus::TooLarge,
                                                    "el fichero es demasiado grande (m\u00e1s de 1 MiB)"}),
                         [](const auto& info) { return info.param.name; });

TEST(TextFile, ReadingSaysWhyItFailed)
{
    std::string reason;
    // The three-argument readBytes fills reason on failure. On reading, a path whose folder is
    // also missing is still reported as a missing file.
    EXPECT_FALSE(readBytes("/no/existe", kMatricesFileMaxBytes, &reason).has_value());
    EXPECT_EQ(reason, "el fichero no existe");
}

} // namespace zelvor
