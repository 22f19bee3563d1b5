#pragma once

// Runs zelvor-cli in the test's own process, as its command line would, and keeps what it printed.

#include "cli/CliRun.h"
#include "platform/Process.h"
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zelvor::cli {

struct CliRun
{
    int exitCode = 0;
    std::string out;
    std::string err;
};

// The folder of this test executable, beside which the build placed Datos/Biblia.Toh and Datos/Palabras.Toh.
inline std::filesystem::path testFolder()
{
    return programFolder(nullptr);
}

inline CliRun cli(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = runCli(arguments, testFolder(), out, err);
    return {code, out.str(), err.str()};
}

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// A test of files a run reads and writes, in a folder of its own.
class CliFiles : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const char* name) const { return (folder / name).string(); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zelvor-cli-" + std::to_string(currentProcessId()));
};

} // namespace zelvor::cli
