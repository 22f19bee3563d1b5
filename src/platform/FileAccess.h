#pragma once

// What this process may do with a file, as the system's permissions say (its user, groups and access lists), before
// trying it.

#include <filesystem>

namespace zelvor {

// Whether this process may write to `path` (a file, or a folder to make files in). False when it does not exist.
bool mayWrite(const std::filesystem::path& path);

} // namespace zelvor
