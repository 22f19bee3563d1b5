#pragma once

// Writes that survive a crash or a power cut once they have returned: the bytes are flushed from the system's
// caches to the disk (fsync), and so is the folder's entry for a file just made, without which the file itself
// could vanish.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zelvor {

enum class DurableStatus
{
    Ok,
    Exists, // createDurably(): the name is taken
    Failed, // message() says why
};

struct DurableResult
{
    DurableStatus status = DurableStatus::Ok;
    std::string message; // why it failed, in the system's words
};

// Appends `bytes` at the end of `file` (created when missing) and flushes them to the disk, with the folder's entry
// when the file was created or empty. Result: Ok once every byte is on the disk. Failure: Failed; some of the bytes
// may have been written (the caller cuts the file back with truncateDurably()).
DurableResult appendDurably(const std::filesystem::path& file, std::string_view bytes);

// Makes `file` holding `bytes`, flushed to the disk with the folder's entry. Failure: Exists when the name is
// already taken (nothing is touched), Failed when it could not be written (a partial file may be left).
DurableResult createDurably(const std::filesystem::path& file, std::string_view bytes);

// Cuts `file` to its first `size` bytes and flushes that to the disk. Failure: Failed.
DurableResult truncateDurably(const std::filesystem::path& file, std::uintmax_t size);

} // namespace zelvor
