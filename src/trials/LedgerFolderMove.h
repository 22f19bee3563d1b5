#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zelvor {

// What moving the ledger files of an older folder did.
struct LedgerFolderMove
{
    std::vector<std::filesystem::path> moved;      // the files now in the new folder
    std::vector<std::filesystem::path> leftBehind; // files the new folder already had a file of the same name for
    std::string error;                             // why the move stopped, in English; empty when it did not
};

// Moves every file of `from` (the folder earlier versions kept the ledger in) into `to`, once: each file is renamed
// whole, or copied whole and then removed where `from` lies on another file system; a name `to` already holds is
// left where it is, both files untouched. `from` is removed when nothing is left in it. Nothing happens when `from`
// does not exist or is `to`. Failure: the move stops at the file that failed, with the reason; what was moved stays
// moved, what was not stays in `from`, and no file is ever lost or half-written under its own name.
LedgerFolderMove moveLedgerFolder(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace zelvor
