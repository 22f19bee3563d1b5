// runProcess() on Windows, with a small program of the tests' own (process_child.exe) in place of the standard
// tools POSIX systems have.

#include "platform/Process.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

const std::string kChild = ZELVOR_PROCESS_CHILD;

TEST(ProcessWindows, KeepsWhatTheProgramWritesAndPassesArgumentsUntouched)
{
    // Spaces, quotes, backslashes, percent signs and letters outside any code page reach the program as they are.
    const std::vector<std::string> arguments = {"a b; echo x",   "%PATH%", "di \"hola\"",
                                                "C:\\carpeta\\", "",       "\u05ea\u05d5\u05e8\u05d4"};
    std::vector<std::string> run = {kChild, "eco"};
    run.insert(run.end(), arguments.begin(), arguments.end());
    const ProcessResult result = runProcess(run, 1024);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.output, "a b; echo x|%PATH%|di \"hola\"|C:\\carpeta\\||\u05ea\u05d5\u05e8\u05d4");
}

TEST(ProcessWindows, KeepsTheErrorOutputApart)
{
    const ProcessResult result = runProcess({kChild, "error"}, 1024);
    EXPECT_EQ(result.status, ProcessStatus::ExitCode);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.output.empty());
    EXPECT_EQ(result.errorOutput, "algo fue mal\n");
    EXPECT_NE(result.message.find("c\u00f3digo 3"), std::string::npos);
}

TEST(ProcessWindows, NamesAProgramThatIsNotThere)
{
    const ProcessResult result = runProcess({"zelvor-no-such-program"}, 1024);
    EXPECT_EQ(result.status, ProcessStatus::NotFound);
    EXPECT_NE(result.message.find("zelvor-no-such-program"), std::string::npos);
}

TEST(ProcessWindows, RefusesABatchFile)
{
    // cmd.exe would read its arguments as commands.
    const ProcessResult result = runProcess({"lista.bat", "& del *"}, 1024);
    EXPECT_EQ(result.status, ProcessStatus::Failed);
}

TEST(ProcessWindows, EndsAProgramThatWritesPastTheBound)
{
    const ProcessResult result = runProcess({kChild, "sinfin"}, 100000);
    EXPECT_EQ(result.status, ProcessStatus::TooMuch);
}

TEST(ProcessWindows, GivesTheProgramNoInput)
{
    const ProcessResult result = runProcess({kChild, "entrada"}, 1024);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(result.output.empty());
}

} // namespace
} // namespace zelvor
