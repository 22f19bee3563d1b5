#pragma once

#include <filesystem>

namespace zelvor {

// The program's folder in the user's data folder, where it keeps what the user makes with it: the ledger of
// trials and the texts the user adds ("Textos" inside it). $XDG_DATA_HOME/zelvor, or ~/.local/share/zelvor, here;
// %LOCALAPPDATA%\zelvor on Windows. Empty when the system names no such folder (no home at all). Nothing is
// created.
std::filesystem::path userDataFolder();

// The folder of the user's own texts: userDataFolder()/Textos (empty when there is no data folder).
std::filesystem::path userTextsFolder();

} // namespace zelvor
