// Reading and saving files on Windows: attributes kept by a replacement, read-only and open files, hard links,
// devices, and the system's error codes behind each Spanish reason.

#include "files/TextFile.h"
#include "platform/FileError.h"
#include "tests/files/FileFixtures.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>

namespace zelvor {

// On Windows the fixture reports that permissions always bind, so no SaveFailureTest case is
// skipped here.
bool fixtures::bypassesPermissions()
{
    return false;
}

namespace {

namespace fs = std::filesystem;
using fixtures::contents;
using fixtures::put;
using fixtures::TemporaryFolder;

// Returns the raw attribute mask of the file, read through its wide-character path.
DWORD attributesOf(const fs::path& file)
{
    return ::GetFileAttributesW(file.c_str());
}

TEST(TextFileWindows, AReplacedFileKeepsItsAttributes)
{
    TemporaryFolder folder;
    const fs::path file = folder / "oculto.txt";
    put(file, "viejo");
    // Hidden and archive are set on the old file so the test can see whether the replacement
    // carries them over.
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(saveLines(file, {"nuevo"}).ok());
    EXPECT_EQ(contents(file), "nuevo\r\n");
    // Only the hidden bit is checked; the archive bit is not asserted.
    EXPECT_TRUE(attributesOf(file) & FILE_ATTRIBUTE_HIDDEN);
    // The folder must hold only the file, with no temporary copy left by the replacement.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"oculto.txt"});
}

TEST(TextFileWindows, ARefusedReadOnlyFileKeepsItsText)
{
    TemporaryFolder folder;
    const fs::path file = folder / "solo.txt";
    put(file, "viejo");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const FileResult result = saveLines(file, {"nuevo"});
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The read-only attribute maps to NoPermission, not to the ReadOnly status, which the code
    // table gives to a write-protected disk.
    EXPECT_EQ(result.status, FileStatus::NoPermission);
    EXPECT_EQ(result.message, "no hay permiso de escritura");
    EXPECT_EQ(contents(file), "viejo");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"solo.txt"});
}

// Another program holding the file open without letting others replace it (as some editors and spreadsheets do).
TEST(TextFileWindows, AFileAnotherProgramHoldsIsRefusedAsInUse)
{
    TemporaryFolder folder;
    const fs::path file = folder / "abierto.txt";
    put(file, "viejo");
    // The file is opened sharing only reading, so other handles may read it but not write or
    // delete it, and a replacement has to fail.
    const HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const FileResult result = saveLines(file, {"nuevo"});
    ::CloseHandle(held);
    EXPECT_EQ(result.status, FileStatus::InUse);
    EXPECT_EQ(result.message, "el fichero est\u00e1 abierto en otro programa");
    EXPECT_EQ(contents(file), "viejo");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"abierto.txt"});
}

TEST(TextFileWindows, EveryNameOfAHardLinkedFileSeesTheNewText)
{
    TemporaryFolder folder;
    put(folder / "uno.txt", "viejo");
    // dos.txt becomes a second name for the same file data.
    ASSERT_TRUE(::CreateHardLinkW((folder / "dos.txt").c_str(), (folder / "uno.txt").c_str(), nullptr));
    ASSERT_TRUE(saveLines(folder / "uno.txt", {"nuevo"}).ok());
    // The new text must reach the existing file's data; a new file swapped in under uno.txt would
    // leave dos.txt with the old text.
    EXPECT_EQ(contents(folder / "dos.txt"), "nuevo\r\n");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"dos.txt", "uno.txt"}));
}

TEST(TextFileWindows, RefusesADeviceFromItsType)
{
    // NUL opens like a file, so only its reported type tells it apart from a regular file.
    EXPECT_EQ(readFile(L"NUL", kCorpusFileMaxBytes).result.status, FileStatus::NotRegularFile);
}

struct CodeCase
{
    // System error code handed to fileFailure.
    DWORD error;
    // Whether the failure came while reading or writing. The same code can map differently, as
    // ERROR_PATH_NOT_FOUND does for folder and file.
    FileAction action;
    FileStatus status;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const CodeCase& c)
{
    // Names each case by its code in gtest's output.
    return out << "error " << c.error;
}

class CodeTest : public ::testing::TestWithParam<CodeCase>
{};

// Disk full, quota and write-protected disks cannot be set up by a test; their texts are checked here.
TEST_P(CodeTest, BecomesASpanishReason)
{
    // fileFailure takes an int, so the DWORD is cast.
    const FileResult result = fileFailure(static_cast<int>(GetParam().error), GetParam().action);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.message, GetParam().message);
}

// Quota exhaustion shares the DiskFull status but has its own text. Sharing and lock violations
// both become InUse with the same message.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeTest,
    ::testing::Values(
        CodeCase{ERROR_DISK_FULL, FileAction::Writing, FileStatus::DiskFull, "el disco est\u00e1 lleno"},
        CodeCase{ERROR_HANDLE_DISK_FULL, FileAction::Writing, FileStatus::DiskFull, "el disco est\u00e1 lleno"},
        CodeCase{1295 /* ERROR_DISK_QUOTA_EXCEEDED */, FileAction::Writing, FileStatus::DiskFull,
                 "se ha agotado la cuota de disco del usuario"},
        CodeCase{ERROR_WRITE_PROTECT, FileAction::Writing, FileStatus::ReadOnly, "el disco es de solo lectura"},
        CodeCase{ERROR_ACCESS_DENIED, FileAction::Reading, FileStatus::NoPermission, "no hay permiso de lectura"},
        CodeCase{ERROR_PATH_NOT_FOUND, FileAction::Writing, FileStatus::FolderMissing, "la carpeta no existe"},
        CodeCase{ERROR_PATH_NOT_FOUND, FileAction::Reading, FileStatus::FileMissing, "el fichero no existe"},
        CodeCase{ERROR_FILENAME_EXCED_RANGE, FileAction::Writing, FileStatus::NameTooLong,
                 "el nombre del fichero es demasiado largo"},
        CodeCase{ERROR_SHARING_VIOLATION, FileAction::Writing, FileStatus::InUse,
                 "el fichero est\u00e1 abierto en otro programa"},
        CodeCase{ERROR_LOCK_VIOLATION, FileAction::Writing, FileStatus::InUse,
                 "el fichero est\u00e1 abierto en otro programa"}));

TEST(TextFileWindows, AnUnknownCodeKeepsTheSystemsOwnText)
{
    // ERROR_CRC is not in the table above, so it falls through to Other.
    const FileResult result = fileFailure(ERROR_CRC, FileAction::Writing);
    EXPECT_EQ(result.status, FileStatus::Other);
    // rfind at position 0 checks that the message starts with the prefix.
    EXPECT_EQ(result.message.rfind("no se pudo escribir (", 0), 0u) << result.message;
    // A message longer than the empty parentheses proves that some system text sits inside them.
    EXPECT_GT(result.message.size(), std::string("no se pudo escribir ()").size());
}

} // namespace
} // namespace zelvor
