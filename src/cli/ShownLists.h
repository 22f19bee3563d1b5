#pragma once

// What --mostrar prints as text (--formato texto): the lists, a matrix, the matrices file's lines and the summary,
// one line each in UTF-8, as the program shows them. On a text other than the corpus file, terms, forms and
// letters are its alphabet's glyphs (GlyphTexts.h); the matrices file's lines keep the keys the file holds.

#include "cli/CliOptions.h"
#include "engine/SearchModel.h"

#include <ostream>

namespace zelvor::cli {

// Prints `output`, one of lista, registros:K, matriz:I, ubicaciones, historico, amtz and resumen. Precondition: what
// it names exists (CliRun's checkOutputs passed).
void printShown(std::ostream& out, const SearchModel& model, const Output& output);

} // namespace zelvor::cli
