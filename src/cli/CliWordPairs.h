#pragma once

// zelvor-cli --wrr-par and --wrr: the word-pair experiment (src/wrr) on the text searched, in place of the searches.

#include "cli/CliOptions.h"
#include "engine/Strand.h"

#include <filesystem>
#include <ostream>

namespace zelvor::cli {

// Runs what `options` asks for on `strand`: c(w, w') of --wrr-par's two words, or --wrr's list with P1..P4 and, with
// --permutaciones, the permutation test (--hilos threads; the result does not depend on them). A text is read as its
// alphabet reads it; the corpus file as the Spanish alphabet reads its letters, its verse markers left out. Prints
// the result as one JSON line on `out` (WrrJson.h) and its progress, and the list's words left out, on `err`; with
// --registro the ledger is verified before the computation and the experiment appended to it as one trial after.
// Failure: throws StatisticsStop with a Spanish message (a word or a list that cannot be read, a ledger that does
// not verify or cannot be written); nothing is printed on `out` then.
void runWordPairs(const CliOptions& options, const Strand& strand, std::ostream& out, std::ostream& err);

} // namespace zelvor::cli
