#include "files/TextFile.h"
#include "engine/Strand.h"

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
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>
#include <system_error>

namespace zelvor {

namespace {

namespace fs = std::filesystem;

class TemporaryFolder
{
public:
    TemporaryFolder() : m_path(fs::temp_directory_path() / ("zelvor-files-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TemporaryFolder()
    {
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_path);
    }
    const fs::path& path() const { return m_path; }
    fs::path operator/(const std::string& name) const { return m_path / name; }

    // The names in the folder, so that a test sees a temporary file left behind.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    fs::path m_path;
};

// Test files are made with the plain C library, so that a fault of the writer cannot hide in its own fixture.
bool writeFileBytes(const fs::path& file, const std::string& bytes)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

void put(const fs::path& file, const std::string& bytes)
{
    ASSERT_TRUE(writeFileBytes(file, bytes));
}

std::string contents(const fs::path& file)
{
    return readBytes(file, kCorpusFileMaxBytes).value_or("<unreadable>");
}

mode_t modeOf(const fs::path& file)
{
    struct stat info = {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace

TEST(TextFile, WritesEveryLineWithCrLfAndReplacesTheOldFile)
{
    TemporaryFolder folder;
    const auto file = folder / "informe.txt";
    ASSERT_TRUE(writeLines(file, {"uno", "dos"}, nullptr));
    ASSERT_TRUE(writeLines(file, {"G\xE9nesis", " "}, nullptr));
    EXPECT_EQ(readBytes(file), "G\xE9nesis\r\n \r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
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
    fs::create_directories(blocked / "dentro");
    EXPECT_FALSE(writeLines(blocked, {"x"}, &reason));
    EXPECT_TRUE(fs::is_directory(blocked / "dentro"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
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

// ---- What stands at the path -------------------------------------------------------------------------------

struct ForeignCase
{
    std::string name;
    std::string kind;                               // the word the reason must use
    std::function<void(const fs::path&)> make;      // puts the object at the path
    std::function<bool(const fs::path&)> untouched; // still the same object afterwards
};

std::ostream& operator<<(std::ostream& out, const ForeignCase& c)
{
    return out << c.name;
}

bool isLinkTo(const fs::path& link, const fs::path& target)
{
    return fs::is_symlink(link) && fs::read_symlink(link) == target;
}

const ForeignCase kForeignCases[] = {
    {"Folder", "una carpeta", [](const fs::path& at) { fs::create_directory(at); },
     [](const fs::path& at) { return fs::is_directory(fs::symlink_status(at)); }},
    {"Fifo", "una tuber\u00eda", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     [](const fs::path& at) { return fs::is_fifo(fs::symlink_status(at)); }},
    {"Socket", "un socket",
     [](const fs::path& at) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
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
         fs::create_directory(at.parent_path() / "sub");
         fs::create_symlink("sub", at);
     },
     [](const fs::path& at) { return isLinkTo(at, "sub") && fs::is_empty(at.parent_path() / "sub"); }},
};

class ForeignTargetTest : public ::testing::TestWithParam<ForeignCase>
{};

TEST_P(ForeignTargetTest, IsRefusedAndLeftAsItWas)
{
    TemporaryFolder folder;
    const fs::path target = folder / "x";
    GetParam().make(target);
    const std::vector<std::string> before = folder.names();
    const FileResult result = saveLines(target, {"uno"});
    EXPECT_EQ(result.status, FileStatus::NotRegularFile);
    EXPECT_NE(result.message.find("no es un fichero corriente, sino " + GetParam().kind), std::string::npos)
        << result.message;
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
    EXPECT_EQ(read.result.status, FileStatus::NotRegularFile);
    EXPECT_NE(read.result.message.find(GetParam().kind), std::string::npos) << read.result.message;
}

INSTANTIATE_TEST_SUITE_P(Objects, ForeignTargetTest, ::testing::ValuesIn(kForeignCases),
                         [](const auto& info) { return info.param.name; });

// ---- Links ---------------------------------------------------------------------------------------------------

struct LinkCase
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> links; // name, where it points (relative to the folder)
    std::string saved;                                      // the name given to the writer
    std::string holder;                                     // the file that must receive the text
    bool holderExists;
};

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
    fs::create_directory(folder / "datos");
    if (c.holderExists)
        put(folder / c.holder, "viejo\r\n");
    for (const auto& [name, to] : c.links)
        fs::create_symlink(to == "@absolute" ? folder / c.holder : fs::path(to), folder / name);
    ASSERT_TRUE(saveLines(folder / c.saved, {"nuevo"}).ok());
    EXPECT_EQ(contents(folder / c.holder), "nuevo\r\n");
    for (const auto& [name, to] : c.links)
        EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
    // Nothing else appeared: the links stay links and no temporary file is left.
    std::vector<std::string> expected = {"datos"};
    if (c.holder.find('/') == std::string::npos)
        expected.push_back(c.holder);
    for (const auto& link : c.links)
        expected.push_back(link.first);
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

TEST(TextFile, ANewFileFollowsTheUmask)
{
    TemporaryFolder folder;
    const fs::path file = folder / "nuevo.txt";
    ASSERT_TRUE(saveLines(file, {"x"}).ok());
    EXPECT_EQ(modeOf(file), 0666 & ~currentUmask());
}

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
    if (!runningAsRoot())
        GTEST_SKIP() << "making a file of another owner needs the superuser";
    TemporaryFolder folder;
    const fs::path file = folder / "ajeno.txt";
    put(file, "viejo");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const uid_t nobody = 65534;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool dropped = ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
        ::_exit(dropped && saveLines(file, {"nuevo"}).ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    struct stat info = {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_EQ(contents(file), "nuevo\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"ajeno.txt"});
}

TEST(TextFile, SavesUnderTheLongestNameTheFileSystemTakes)
{
    TemporaryFolder folder;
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
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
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
    const bool hardLinked = GetParam();
    TemporaryFolder folder;
    const fs::path file = folder / "informe.txt";
    put(file, "viejo\r\n");
    if (hardLinked)
        fs::create_hard_link(file, folder / "otro.txt");
    const std::vector<std::string> before = folder.names();
    FileResult result;
    {
        const FileSizeLimit limit(4096);
        result = saveLines(file, std::vector<std::string>(1000, std::string(70, 'x')));
    }
    EXPECT_EQ(result.status, FileStatus::Other);
    EXPECT_EQ(result.message, "no se pudo escribir (" + std::generic_category().message(EFBIG) + ")");
    EXPECT_EQ(contents(file), "viejo\r\n");
    EXPECT_EQ(folder.names(), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, WriteFailureTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WrittenInPlace" : "ReplacedByRename"; });

struct FailureCase
{
    std::string name;
    std::function<fs::path(const TemporaryFolder&)> target;
    FileStatus status;
    std::string message;
    bool needsNonRoot = false; // the superuser may write anywhere
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c)
{
    return out << c.name;
}

class SaveFailureTest : public ::testing::TestWithParam<FailureCase>
{};

TEST_P(SaveFailureTest, NamesTheRealReason)
{
    const FailureCase& c = GetParam();
    if (c.needsNonRoot && runningAsRoot())
        GTEST_SKIP() << "permissions do not bind the superuser";
    TemporaryFolder folder;
    const fs::path target = c.target(folder);
    const FileResult result = saveLines(target, {"x"});
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.message, c.message);
    std::string reason;
    EXPECT_FALSE(writeLines(target, {"x"}, &reason));
    EXPECT_EQ(reason, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, SaveFailureTest,
    ::testing::Values(FailureCase{"FolderMissing", [](const TemporaryFolder& f) { return f / "no" / "x.txt"; },
                                  FileStatus::FolderMissing, "la carpeta no existe"},
                      FailureCase{"PathThroughAFile",
                                  [](const TemporaryFolder& f) {
                                      put(f / "fichero", "");
                                      return f / "fichero" / "x.txt";
                                  },
                                  FileStatus::FolderMissing, "una parte de la ruta no es una carpeta"},
                      FailureCase{"NameTooLong", [](const TemporaryFolder& f) { return f / std::string(256, 'n'); },
                                  FileStatus::NameTooLong, "el nombre del fichero es demasiado largo"},
                      FailureCase{"EmptyName", [](const TemporaryFolder&) { return fs::path(); }, FileStatus::Other,
                                  "no se ha dado nombre de fichero"},
                      FailureCase{"FolderNotWritable",
                                  [](const TemporaryFolder& f) {
                                      fs::create_directory(f / "cerrada");
                                      fs::permissions(f / "cerrada", fs::perms::owner_read | fs::perms::owner_exec);
                                      return f / "cerrada" / "x.txt";
                                  },
                                  FileStatus::NoPermission, "no hay permiso de escritura", true},
                      FailureCase{"ReadOnlyFile",
                                  [](const TemporaryFolder& f) {
                                      put(f / "solo.txt", "viejo");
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

std::ostream& operator<<(std::ostream& out, const ErrnoCase& c)
{
    return out << "errno " << c.error;
}

class ErrnoTest : public ::testing::TestWithParam<ErrnoCase>
{};

// Disk full, quota and read-only disks cannot be set up by a test; their texts are checked here.
TEST_P(ErrnoTest, BecomesASpanishReason)
{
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

// ---- Reading -------------------------------------------------------------------------------------------------

struct SizeCase
{
    std::string name;
    std::size_t size;
    std::uintmax_t bound;
    FileStatus status;
    std::string message;
};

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
    EXPECT_EQ(read.bytes.size(), read.result.ok() ? c.size : 0u);
}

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
    EXPECT_FALSE(readBytes("/no/existe", kMatricesFileMaxBytes, &reason).has_value());
    EXPECT_EQ(reason, "el fichero no existe");
    // An endless device is refused from its type, not read until the bound.
    EXPECT_EQ(readFile("/dev/zero", kCorpusFileMaxBytes).result.status, FileStatus::NotRegularFile);
}

} // namespace zelvor
