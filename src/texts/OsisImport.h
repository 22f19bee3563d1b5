#pragma once

#include "texts/Import.h"

#include <vector>

namespace zelvor {

// Imports OSIS XML files (such as the Open Scriptures Hebrew Bible): verses as containers (<verse osisID="Gen.1.1">)
// or milestones (sID / eID), each <w> element a word, its letters read through the language's alphabet (final forms
// folded; points, accents, the morpheme slash and everything not a letter dropped). Text outside <w> (maqaf, sof
// pasuq, paseq, the petuha and setuma marks) is not read. Notes are skipped; with `options.qere` each written form
// (<w type="x-ketiv">) gives way to the words of its note's <rdg type="x-qere">. The readable text of a verse is
// its words' letters as written, joined by a space, or by a maqaf where the source joins them with one.
//
// The language is `options.language`, or else the xml:lang of the first file's <osisText>; it must be one
// findLanguage knows. Books: `options.books`, in that order, or every book the files hold, in their order; a book
// id must be one of the 66 (bibleBooks).
//
// Refused with the file, the line and the reason when a file is not well-formed XML, a book is unknown or comes
// twice, a verse's id is malformed or out of order, or a word holds a letter the alphabet lacks.
TextOutcome importOsis(const std::vector<SourceFile>& files, const ImportOptions& options);

} // namespace zelvor
