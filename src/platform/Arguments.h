#pragma once

#include <string>
#include <vector>

namespace zelvor {

// The program's arguments after its own name, in UTF-8. POSIX: argv as given. Windows: argv holds them in the ANSI
// code page, which loses every letter outside it, so they are read again from the wide command line
// (CommandLineToArgvW) and `argv` is used only for its count when that fails. Preconditions: `argc` and `argv` are
// main's.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace zelvor
