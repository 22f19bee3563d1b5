#pragma once

#include "platform/FileResult.h"

#include <filesystem>
#include <string_view>

namespace zelvor {

// Replaces the contents of `file` with `bytes` so that a failure never leaves a half-written file and never
// loses the old contents.
//
// - A symbolic link is followed to the file it finally names (which may not exist yet); the link stays.
// - A folder, device, fifo or socket at the path is refused and left alone, as is an existing file the user
//   may not write.
// - The bytes go to a temporary file ".zelvor-XXXXXX" created exclusively in the target's folder, written,
//   flushed to the disk and closed, then put in the target's place in one step.
//   POSIX: renamed over the target, and the folder synced after the rename; the new file takes an existing
//   target's mode, owner and group.
//   Windows: ReplaceFileW over an existing target, which keeps its attributes (hidden, archive, ...), access
//   lists and creation time; MoveFileExW (written through) to a new name. A target another program holds open
//   without letting others replace it is refused as InUse ("el fichero está abierto en otro programa"), and a
//   read-only one as NoPermission.
// - A target with other hard links, or (POSIX) one whose owner and group this user cannot give to a new file, is
//   written in place instead, so that every name of it sees the new contents and it stays whose it was. Its
//   old contents are first copied to a temporary file, which puts them back if writing fails and is removed
//   afterwards.
//
// Returns Ok, or the reason of the first failure; the target then keeps its old contents (only a failure to
// sync the folder comes after the new contents are in place).
FileResult writeFileSafely(const std::filesystem::path& file, std::string_view bytes);

} // namespace zelvor
