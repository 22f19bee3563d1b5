#include "platform/Process.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

TEST(Process, KeepsWhatTheProgramWritesAndPassesArgumentsUntouched)
{
    // Quotes, semicolons and dollars reach the program as they are: no shell reads them.
    const ProcessResult result = runProcess({"printf", "%s|%s", "a b; echo x", "$HOME"}, 1024);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.output, "a b; echo x|$HOME");
}

TEST(Process, KeepsTheErrorOutputApart)
{
    const ProcessResult result = runProcess({"ls", "/no/such/folder/anywhere"}, 1024);
    EXPECT_EQ(result.status, ProcessStatus::ExitCode);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.output.empty());
    EXPECT_FALSE(result.errorOutput.empty());
    EXPECT_NE(result.message.find("código"), std::string::npos);
}

TEST(Process, NamesAProgramThatIsNotThere)
{
    const ProcessResult result = runProcess({"zelvor-no-such-program"}, 1024);
    EXPECT_EQ(result.status, ProcessStatus::NotFound);
    EXPECT_NE(result.message.find("zelvor-no-such-program"), std::string::npos);
}

TEST(Process, EndsAProgramThatWritesPastTheBound)
{
    const ProcessResult result = runProcess({"yes"}, 100000);
    EXPECT_EQ(result.status, ProcessStatus::TooMuch);
}

TEST(Process, GivesTheProgramNoInput)
{
    // cat reads its standard input to the end: /dev/null ends at once.
    const ProcessResult result = runProcess({"cat"}, 1024);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(result.output.empty());
}

} // namespace
} // namespace zelvor
