#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace zelvor::cli {

// Runs the command line front end: parses `arguments` (without the program name), runs the searches on a fresh
// model and prints the asked lists to `out` in UTF-8: as text, one line each, or as CSV or JSON (--formato); the
// statistics as JSON. Messages go to `err`. Returns the exit code: 0, or 2 for bad input, an unreadable or empty
// corpus, a matrices file that cannot be replayed, or a failure as running out of memory (nothing is printed and
// no file written then). Writes no file but those --guardar, --informe and --exportar name, and appends to no
// file but the ledger --registro names.
int runCli(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder, std::ostream& out,
           std::ostream& err);

} // namespace zelvor::cli
