// What only POSIX systems can set up: a save through a link to a device (/dev/full), and a run that cannot get the
// memory it needs under an address space limit (setrlimit) set in a child process.

#include "files/TextFile.h"
#include "tests/cli/CliDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvor::cli {

struct SaveFailure
{
    const char* name;
    const char* file;   // under the test's folder
    const char* reason; // the end of the one message line
};

class CliSaveFailures : public CliFiles, public ::testing::WithParamInterface<SaveFailure>
{};

TEST_P(CliSaveFailures, NameTheRealReasonAndChangeNothing)
{
    // Through a link, so that a faulty writer replaces the link and never the machine's own device.
    std::filesystem::create_symlink("/dev/full", folder / "lleno");
    const CliRun run = cli({"MOISES", "--distancia", "100", "--guardar", path(GetParam().file)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.err.ends_with(std::string(GetParam().reason) + ".\n")) << run.err;
    EXPECT_EQ(std::filesystem::read_symlink(folder / "lleno"), "/dev/full");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Reasons, CliSaveFailures,
                         ::testing::Values(SaveFailure{"LinkToADevice", "lleno",
                                                       "no es un fichero corriente, sino un dispositivo"},
                                           SaveFailure{"FolderMissing", "no/existe.amtz", "la carpeta no existe"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Former bug: running out of memory ended zelvor-cli with an uncaught std::bad_alloc, an abort instead of a message.
TEST_F(CliFiles, RunningOutOfMemoryEndsWithAMessageAndWritesNothing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit allows";
#endif
    // A corpus within the bound that the run cannot hold under the limit set below.
    std::ofstream(path("grande.toh")).flush();
    std::filesystem::resize_file(path("grande.toh"), 200 << 20);
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(output[0]);
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (64 << 20);
        const rlimit bound{limit, limit};
        ::setrlimit(RLIMIT_AS, &bound);
        const CliRun run = cli({"--corpus", path("grande.toh"), "ABC", "--guardar", path("a.amtz")});
        const std::string report = std::to_string(run.exitCode) + " " + run.err;
        [[maybe_unused]] const ssize_t written = ::write(output[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(output[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(got));
    ::close(output[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not end by itself";
    EXPECT_EQ(report, "2 zelvor-cli: no hay memoria suficiente para esta ejecución.\n");
    EXPECT_FALSE(std::filesystem::exists(path("a.amtz")));
}

} // namespace zelvor::cli
