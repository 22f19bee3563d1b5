/*
 * Takes the folder of /proc/self/exe's target, otherwise argv0's folder made absolute, or empty
 * when argv0 is null.
 */
#include "platform/ProgramFolder.h"

namespace zelvor {

std::filesystem::path programFolder(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    if (!argv0)
        return {};
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace zelvor
