#pragma once

#include "texts/Import.h"

#include <vector>

namespace zelvor {

// Imports the Hebrew Torah as it circulates in the Michigan-Claremont transliteration: one file per book, one line
// per verse or part of a verse, "BOOK CHAPTER VERSE WORDS", the 22 letters as ) B G D H W Z X + Y K L M N S ( P C Q R
// $ T with final forms not marked. Its two traps are read as they are: the first field is a number but says
// nothing (it is 1 in every file: the file is the book), and chapter and verse are written with their digits
// reversed ("1 1 01" is 1:10, "1 05 1" is 50:1). A line that repeats the key of the line before continues that
// verse; blank lines are skipped. The readable text is the words in Hebrew letters, final forms at word ends.
//
// The books are `options.books`, one per file in the order of the files; with none given, five files are
// Gen, Exod, Lev, Num, Deut and any other count is refused. Refused with the file, the line and the reason for a
// line without its three numbers, a character that is no letter of the transliteration, or a verse that does not
// come after the one before (as a file whose numbers are not reversed shows at its tenth verse).
TextOutcome importMichiganClaremont(const std::vector<SourceFile>& files, const ImportOptions& options);

} // namespace zelvor
