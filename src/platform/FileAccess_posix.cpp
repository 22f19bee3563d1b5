/*
 * Asks access() for write permission, judged by the process's real user and group.
 */
#include "platform/FileAccess.h"

#include <unistd.h>

namespace zelvor {

bool mayWrite(const std::filesystem::path& path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

} // namespace zelvor
