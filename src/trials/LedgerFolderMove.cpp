/*
 * Moves every file of an old ledger folder into a new one, one file at a time, and reports what
 * was moved, what was skipped and why it stopped. moveFile tries a plain rename first and, across
 * file systems, copies to a temporary name before renaming and removing the source.
 */
#include "LedgerFolderMove.h"

#include <system_error>

namespace zelvor {

namespace fs = std::filesystem;

namespace {

// A file moved to `target`: renamed when it can be, else copied under a temporary name, renamed into place and only
// then removed from where it was.
std::error_code moveFile(const fs::path& file, const fs::path& target)
{
    std::error_code error;
    fs::rename(file, target, error);
    // Returns on success or on any rename failure other than a cross-device link. Only that one
    // case falls through to copying.
    if (!error || error != std::errc::cross_device_link)
        return error;
    const fs::path partial = target.parent_path() / (target.filename().string() + ".moviendo");
    error.clear();
    // Copying under a temporary name means the target name appears only once the copy is complete.
    fs::copy_file(file, partial, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(partial, target, error);
    if (error) {
        // A separate error_code keeps the cleanup's outcome from replacing the copy or rename
        // error that is returned.
        std::error_code ignored;
        fs::remove(partial, ignored);
        return error;
    }
    fs::remove(file, error);
    return error;
}

} // namespace

LedgerFolderMove moveLedgerFolder(const fs::path& from, const fs::path& to)
{
    LedgerFolderMove result;
    std::error_code error;
    if (!fs::is_directory(from, error) || (fs::exists(to, error) && fs::equivalent(from, to, error)))
        return result;
    fs::create_directories(to, error);
    if (error) {
        result.error = error.message();
        return result;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path target = to / entry.path().filename();
        // An existing target is never overwritten. The source stays in `from` and is listed
        // instead.
        if (fs::exists(target, error)) {
            result.leftBehind.push_back(entry.path());
            continue;
        }
        if (const std::error_code failed = moveFile(entry.path(), target)) {
            result.error = failed.message();
            return result;
        }
        result.moved.push_back(target);
    }
    if (error) {
        result.error = error.message();
        return result;
    }
    // Runs only after a full pass with no error. Anything left behind keeps the old folder in
    // place.
    if (fs::is_empty(from, error))
        fs::remove(from, error);
    return result;
}

} // namespace zelvor
