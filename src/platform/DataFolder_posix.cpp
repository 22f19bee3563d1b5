#include "DataFolder.h"

#include <cstdlib>

namespace zelvor {

std::filesystem::path userDataFolder()
{
    // The XDG base directory rule: a relative value is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "zelvor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zelvor";
    return {};
}

std::filesystem::path userTextsFolder()
{
    const std::filesystem::path data = userDataFolder();
    return data.empty() ? data : data / "Textos";
}

} // namespace zelvor
