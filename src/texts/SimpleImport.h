#pragma once

#include "texts/Import.h"

#include <vector>

namespace zelvor {

// Imports plain UTF-8 text, one verse per line: "BOOK CHAPTER:VERSE TEXT", where BOOK is an OSIS id or the Spanish
// name of one of the 66 books ("Gen 1:1 ...", "Génesis 1:1 ...", "1 Reyes 3:4 ..."). Blank lines and lines
// starting with "#" are skipped; a byte-order mark at the start is allowed. The text's words are split at white
// space and read through the alphabet of `options.language` (which is required); the readable text is the line's
// text with white space collapsed. Books come in the order of the files and lines, or of `options.books`.
//
// Refused with the file, the line and the reason for text that is not UTF-8, a line without a book and
// CHAPTER:VERSE, an unknown book, a book that comes back after another, a verse out of order, or a letter the
// alphabet lacks.
TextOutcome importSimple(const std::vector<SourceFile>& files, const ImportOptions& options);

} // namespace zelvor
