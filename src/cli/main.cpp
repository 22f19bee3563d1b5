#include "cli/CliRun.h"

#include <filesystem>
#include <iostream>

namespace {

std::filesystem::path programFolder(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return zelvor::cli::runCli(arguments, programFolder(argv[0]), std::cout, std::cerr);
}
