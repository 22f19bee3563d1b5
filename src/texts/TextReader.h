#pragma once

#include "texts/TextOutcome.h"

#include <string_view>

namespace zelvor {

// Reads a text file (TextFileFormat.h) from its bytes. The whole file is checked before the text is given: the
// header (format name, version, each field's type and value, the alphabet as checkAlphabetLetters wants it), each
// verse line (a declared book, numbers, letters of the alphabet with single spaces between words, valid UTF-8),
// the count of verses and letters and the SHA-256 of the letters as the header records them, and the whole text
// as checkText wants it. Ok with the text; or Refused, with a Spanish message naming the line and the field (or
// the verse) and what is wrong, and no text. A file of another kind, or of a later version, is refused too.
TextOutcome readTextFile(std::string_view bytes);

} // namespace zelvor
