#pragma once

// Runs zelvor-cli in the test's own process, as its command line would, and keeps what it printed.

#include "cli/CliRun.h"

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
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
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

} // namespace zelvor::cli
