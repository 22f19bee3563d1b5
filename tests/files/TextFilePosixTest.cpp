// Reading and saving files on POSIX systems: modes, the umask, owners, hard and symbolic links, fifos, sockets and
// devices, a write cut short by the file size limit, and the errno values behind each Spanish reason.

#include "engine/Strand.h"
#include "files/TextFile.h"
#include "platform/FileError.h"
#include "tests/files/FileFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <system_error>

namespace zelvor {

// Defined here for POSIX: an effective user id of zero is the superuser, whom the kernel's
// permission checks do not stop, so tests that expect a permission failure cannot rely on one when
// this is true.
bool fixtures::bypassesPermissions()
{
    return ::geteuid() == 0;
}

namespace {

namespace fs = std::filesystem;
using fixtures::contents;
using fixtures::FailureCase;
using fixtures::ForeignCase;
using fixtures::ForeignTargetTest;
using fixtures::put;
using fixtures::SaveFailureTest;
using fixtures::TemporaryFolder;

// stat follows links, so this is the mode of the final file; the 07777 mask drops the file-type
// bits and keeps the permission, setuid, setgid and sticky bits. A failed stat is reported without
// stopping the test, and the zeroed struct then yields 0.
mode_t modeOf(const fs::path& file)
{
    struct stat info = {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// The umask can only be read by setting it, so this sets it to zero and at once puts the old value
// back.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool runningAsRoot()
{
    return fixtures::bypassesPermissions();
}

} // namespace

// ---- What stands at the path -------------------------------------------------------------------------------

bool isLinkTo(const fs::path& link, const fs::path& target)
{
    // Compares the text stored in the link, not the path it resolves to, so a relative target such
    // as "sub" must match exactly as it was created.
    return fs::is_symlink(link) && fs::read_symlink(link) == target;
}

// Each case gives a name, the Spanish phrase for the kind of object, a lambda that makes that
// object at the path, and a lambda that tells whether it still stands there. symlink_status is
// used so that a link put in place of a fifo or socket does not pass the check.
const ForeignCase kPosixForeignCases[] = {
    {"Fifo", "una tuber\u00eda", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     [](const fs::path& at) { return fs::is_fifo(fs::symlink_status(at)); }},
    {"Socket", "un socket",
     [](const fs::path& at) {
         // bind creates the socket file at the path, and that file stays after the descriptor is
         // closed, which is all the case needs.
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // sun_path is a fixed array; strict less-than leaves room for the terminating NUL so that
         // strcpy stays inside it.
         ASSERT_LT(at.string().size(), sizeof(address.sun_path));
         std::strcpy(address.sun_path, at.c_str());
         ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
         ::close(fd);
     },
     [](const fs::path& at) { return fs::is_socket(fs::symlink_status(at)); }},
    // Through a link, so that a faulty writer replaces the link and never the machine's own device.
    {"LinkToADevice", "un dispositivo", [](const fs::path& at) { fs::create_symlink("/dev/null", at); },
     [](const fs::path& at) { return isLinkTo(at, "/dev/null") && fs::is_character_file("/dev/null"); }},
    {"LinkToAFolder", "una carpeta",
     [](const fs::path& at) {
         // The link text "sub" is relative, so it resolves against the link's own folder; the
         // check then requires that folder to stay empty, meaning nothing was written into it.
         fs::create_directory(at.parent_path() / "sub");
         fs::create_symlink("sub", at);
     },
     [](const fs::path& at) { return isLinkTo(at, "sub") && fs::is_empty(at.parent_path() / "sub"); }},
};

// The generator turns each case's name into the test name, so names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(PosixObjects, ForeignTargetTest, ::testing::ValuesIn(kPosixForeignCases),
                         [](const auto& info) { return info.param.name; });

// ---- Links ---------------------------------------------------------------------------------------------------

struct LinkCase
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> links; // name, where it points (relative to the folder)
    std::string saved;                                      // the name given to the writer
    std::string holder;                                     // the file that must receive the text
    // When false, the save itself must create the holder by following a dangling link.
    bool holderExists;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const LinkCase& c)
{
    return out << c.name;
}

class LinkTest : public ::testing::TestWithParam<LinkCase>
{};

TEST_P(LinkTest, WritesThroughToTheFinalFileAndKeepsTheLinks)
{
    const LinkCase& c = GetParam();
    TemporaryFolder folder;
    // Every case gets "datos", so IntoASubfolder has its target folder; it is also always among
    // the expected names.
    fs::create_directory(folder / "datos");
    if (c.holderExists)
        put(folder / c.holder, "viejo\r\n");
    for (const auto& [name, to] : c.links)
        fs::create_symlink(to == "@absolute" ? folder / c.holder : fs::path(to), folder / name);
    // saveLines ends each line with CRLF, so {"nuevo"} becomes "nuevo\r\n".
    ASSERT_TRUE(saveLines(folder / c.saved, {"nuevo"}).ok());
    EXPECT_EQ(contents(folder / c.holder), "nuevo\r\n");
    for (const auto& [name, to] : c.links)
        EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
    // Nothing else appeared: the links stay links and no temporary file is left.
    std::vector<std::string> expected = {"datos"};
    // A holder inside "datos" is not a direct entry of the folder, so it is left out of the list.
    if (c.holder.find('/') == std::string::npos)
        expected.push_back(c.holder);
    for (const auto& link : c.links)
        expected.push_back(link.first);
    // folder.names() is compared as a sorted list; for TwoHops the expectation becomes a, b,
    // datos, real.txt.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.names(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, LinkTest,
    ::testing::Values(LinkCase{"Relative", {{"enlace", "real.txt"}}, "enlace", "real.txt", true},
                      LinkCase{"Absolute", {{"enlace", "@absolute"}}, "enlace", "real.txt", true},
                      LinkCase{"IntoASubfolder", {{"enlace", "datos/real.txt"}}, "enlace", "datos/real.txt", true},
                      LinkCase{"TwoHops", {{"a", "b"}, {"b", "real.txt"}}, "a", "real.txt", true},
                      LinkCase{"DanglingCreatesItsTarget", {{"enlace", "nuevo.txt"}}, "enlace", "nuevo.txt", false}),
    [](const auto& info) { return info.param.name; });

// a points to b and b to a, so the path never resolves; the save must fail without creating
// anything or replacing either link.
TEST(TextFile, RefusesALinkLoop)
{
    TemporaryFolder folder;
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    const FileResult result = saveLines(folder / "a", {"x"});
    EXPECT_EQ(result.status, FileStatus::Other);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"a", "b"}));
}

// ---- What the file keeps -------------------------------------------------------------------------------------

class ModeTest : public ::testing::TestWithParam<mode_t>
{};

// chmod sets the exact mode whatever the umask is, so a replacement file that took its mode from
// the umask would show a different value.
TEST_P(ModeTest, AReplacedFileKeepsItsMode)
{
    TemporaryFolder folder;
    const fs::path file = folder / "privado.amtz";
    put(file, "viejo");
    ASSERT_EQ(::chmod(file.c_str(), GetParam()), 0);
    ASSERT_TRUE(saveLines(file, {"nuevo"}).ok());
    EXPECT_EQ(modeOf(file), GetParam());
    EXPECT_EQ(contents(file), "nuevo\r\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTest, ::testing::Values(0600, 0640, 0644, 0664, 0755));

// With a umask of 022, for example, 0666 & ~022 gives 0644.
TEST(TextFile, ANewFileFollowsTheUmask)
{
    TemporaryFolder folder;
    const fs::path file = folder / "nuevo.txt";
    ASSERT_TRUE(saveLines(file, {"x"}).ok());
    EXPECT_EQ(modeOf(file), 0666 & ~currentUmask());
}

// Both names share one inode, so the chmod on uno.txt also shows through dos.txt; the save through
// dos.txt must reach that same inode, which equivalent then confirms, and leave no third entry.
TEST(TextFile, EveryNameOfAHardLinkedFileSeesTheNewText)
{
    TemporaryFolder folder;
    put(folder / "uno.txt", "viejo y largo\r\n");
    fs::create_hard_link(folder / "uno.txt", folder / "dos.txt");
    ASSERT_EQ(::chmod((folder / "uno.txt").c_str(), 0600), 0);
    ASSERT_TRUE(saveLines(folder / "dos.txt", {"nuevo"}).ok());
    EXPECT_EQ(contents(folder / "uno.txt"), "nuevo\r\n");
    EXPECT_TRUE(fs::equivalent(folder / "uno.txt", folder / "dos.txt"));
    EXPECT_EQ(modeOf(folder / "dos.txt"), 0600u);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"dos.txt", "uno.txt"}));
}

// Another user's file that this user may write (and whose folder it may write) is written in place: a new
// file would belong to this user.
TEST(TextFile, AFileOfAnotherOwnerStaysTheirs)
{
    // Only the superuser can hand the work to another user, so the file stays root's while the
    // child writes it.
    if (!runningAsRoot())
        GTEST_SKIP() << "making a file of another owner needs the superuser";
    TemporaryFolder folder;
    const fs::path file = folder / "ajeno.txt";
    put(file, "viejo");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const uid_t nobody = 65534;
    // Only the child gives up its ids, so the parent stays root and can still inspect and remove
    // the folder.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // setgid comes first because once setuid has dropped root, changing the group would be
        // refused. _exit skips the parent's exit handlers in the child, and the exit code carries
        // both the drop and the save.
        const bool dropped = ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
        ::_exit(dropped && saveLines(file, {"nuevo"}).ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    struct stat info = {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Owner still uid 0 and mode 0666 show the file was written in place rather than replaced by
    // one the child created.
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_EQ(contents(file), "nuevo\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"ajeno.txt"});
}

TEST(TextFile, SavesUnderTheLongestNameTheFileSystemTakes)
{
    TemporaryFolder folder;
    // One byte more is refused as too long (the NameTooLong case uses 256), so the save succeeds
    // only if nothing it creates needs a longer name; the names check shows no other entry is
    // left.
    const std::string longest(255, 'n');
    ASSERT_TRUE(saveLines(folder / longest, {"x"}).ok());
    EXPECT_EQ(contents(folder / longest), "x\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{longest});
}

// ---- Why a save failed ---------------------------------------------------------------------------------------

// Makes writes beyond `bytes` fail with EFBIG for the life of the object, as a full disk would.
class FileSizeLimit
{
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
    // process. The hard maximum is kept so that the destructor can restore the old soft limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order: limit first, then the signal disposition.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

class WriteFailureTest : public ::testing::TestWithParam<bool>
{};

TEST_P(WriteFailureTest, KeepsTheOldTextAndSaysWhy)
{
    // false replaces the file by rename; true gives it a second name, so it is written in place.
    const bool hardLinked = GetParam();
    TemporaryFolder folder;
    const fs::path file = folder / "informe.txt";
    put(file, "viejo\r\n");
    if (hardLinked)
        fs::create_hard_link(file, folder / "otro.txt");
    const std::vector<std::string> before = folder.names();
    FileResult result;
    {
        // 1000 lines of 70 bytes plus CRLF come to 72000 bytes, far past 4096. The block ends the
        // limit before contents and names are read back.
        const FileSizeLimit limit(4096);
        result = saveLines(file, std::vector<std::string>(1000, std::string(70, 'x')));
    }
    EXPECT_EQ(result.status, FileStatus::Other);
    // The reason is the Spanish action text with the system's own text for EFBIG in parentheses.
    EXPECT_EQ(result.message, "no se pudo escribir (" + std::generic_category().message(EFBIG) + ")");
    EXPECT_EQ(contents(file), "viejo\r\n");
    EXPECT_EQ(folder.names(), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, WriteFailureTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WrittenInPlace" : "ReplacedByRename"; });

INSTANTIATE_TEST_SUITE_P(
    PosixReasons, SaveFailureTest,
    ::testing::Values(FailureCase{"PathThroughAFile",
                                  [](const TemporaryFolder& f) {
                                      // A regular file used as a folder makes the path fail, which
                                      // must be reported as a missing folder.
                                      put(f / "fichero", "");
                                      return f / "fichero" / "x.txt";
                                  },
                                  FileStatus::FolderMissing, "una parte de la ruta no es una carpeta"},
                      FailureCase{"NameTooLong", [](const TemporaryFolder& f) { return f / std::string(256, 'n'); },
                                  FileStatus::NameTooLong, "el nombre del fichero es demasiado largo"},
                      FailureCase{"FolderNotWritable",
                                  [](const TemporaryFolder& f) {
                                      fs::create_directory(f / "cerrada");
                                      // Read and search only, so the folder can be entered but
                                      // nothing can be created in it.
                                      fs::permissions(f / "cerrada", fs::perms::owner_read | fs::perms::owner_exec);
                                      return f / "cerrada" / "x.txt";
                                  },
                                  FileStatus::NoPermission, "no hay permiso de escritura", true},
                      FailureCase{"ReadOnlyFile",
                                  [](const TemporaryFolder& f) {
                                      put(f / "solo.txt", "viejo");
                                      // Only the owner read bit is left, so the file cannot be
                                      // opened for writing.
                                      fs::permissions(f / "solo.txt", fs::perms::owner_read);
                                      return f / "solo.txt";
                                  },
                                  FileStatus::NoPermission, "no hay permiso de escritura", true}),
    [](const auto& info) { return info.param.name; });

struct ErrnoCase
{
    int error;
    FileAction action;
    FileStatus status;
    std::string message;
};

// Prints the number, since EIO appears twice and the message alone may be long.
std::ostream& operator<<(std::ostream& out, const ErrnoCase& c)
{
    return out << "errno " << c.error;
}

class ErrnoTest : public ::testing::TestWithParam<ErrnoCase>
{};

// Disk full, quota and read-only disks cannot be set up by a test; their texts are checked here.
TEST_P(ErrnoTest, BecomesASpanishReason)
{
    // fileFailure maps an errno and the action to a status and message; EIO gives "no se pudo
    // escribir (...)" when writing and "no se pudo leer (...)" when reading.
    const FileResult result = fileFailure(GetParam().error, GetParam().action);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrnoTest,
    ::testing::Values(ErrnoCase{ENOSPC, FileAction::Writing, FileStatus::DiskFull, "el disco est\u00e1 lleno"},
                      ErrnoCase{EDQUOT, FileAction::Writing, FileStatus::DiskFull,
                                "se ha agotado la cuota de disco del usuario"},
                      ErrnoCase{EROFS, FileAction::Writing, FileStatus::ReadOnly, "el disco es de solo lectura"},
                      ErrnoCase{EPERM, FileAction::Writing, FileStatus::NoPermission, "no hay permiso de escritura"},
                      ErrnoCase{EACCES, FileAction::Reading, FileStatus::NoPermission, "no hay permiso de lectura"},
                      ErrnoCase{ENOENT, FileAction::Reading, FileStatus::FileMissing, "el fichero no existe"},
                      ErrnoCase{EISDIR, FileAction::Writing, FileStatus::NotRegularFile,
                                "no es un fichero corriente, sino una carpeta"},
                      ErrnoCase{EIO, FileAction::Writing, FileStatus::Other,
                                "no se pudo escribir (" + std::generic_category().message(EIO) + ")"},
                      ErrnoCase{EIO, FileAction::Reading, FileStatus::Other,
                                "no se pudo leer (" + std::generic_category().message(EIO) + ")"}));

// An endless device is refused from its type, not read until the bound.
TEST(TextFile, RefusesAnEndlessDeviceFromItsType)
{
    // /dev/zero never ends, so the status must come from its type as a character device, before
    // any reading up to kCorpusFileMaxBytes.
    EXPECT_EQ(readFile("/dev/zero", kCorpusFileMaxBytes).result.status, FileStatus::NotRegularFile);
}

} // namespace zelvor
