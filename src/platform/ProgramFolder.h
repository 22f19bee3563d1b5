#pragma once

#include <filesystem>

namespace zelvor {

// The folder of the running program's executable, where its data (Datos/, ApliGraf/) lies: symbolic links resolved
// (/proc/self/exe here, GetModuleFileNameW on Windows). `argv0`, the program's own first argument, is used only
// where the system cannot name the executable: its folder, made absolute. Empty when neither names one.
std::filesystem::path programFolder(const char* argv0);

} // namespace zelvor
