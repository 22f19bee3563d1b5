#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zelvor::texttool {

// Runs zelvor-texto: parses `arguments` (without the program name) and runs the command. importar reads the
// inputs (each at most 256 MiB), imports them, tells its progress on `err` and writes the text file whole or not at
// all; info prints the text file's figures as one JSON line on `out`. Messages go to `err`, in Spanish, with what
// came from outside (arguments, file contents) shown as cli::shownArgument shows it. Returns the
// exit code: 0, or 2 for bad arguments, an unreadable or malformed input (named with its line and reason), a damaged
// text file, a failed diatheke or a file that cannot be written (nothing is written then).
int runTextTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace zelvor::texttool
