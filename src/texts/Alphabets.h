#pragma once

#include "engine/Alphabet.h"
#include "engine/Text.h"

#include <string_view>

namespace zelvor {

// The alphabets the importers know, one table each; another script (Greek, say) needs only another table here.
//
// - Hebrew: the 22 letters alef to tav; strand bytes and entry keys are the Michigan-Claremont characters
//   (")" alef, "B" bet, ... "+" tet, ... "(" ayin, ... "$" shin, "T" tav); the five final forms fold to their
//   letters; no vowels.
// - English: a..z (bytes), A..Z (keys and folds); vowels a e i o u.
// - Spanish: a..z with ñ after n (the Windows-1252 byte 0xF1, key 0xD1), capitals, accented vowels and ü folded to
//   their letters; vowels a e i o u. The same 27 letters, in the same order, as the Reina-Valera strand.
Alphabet hebrewAlphabet();
Alphabet englishAlphabet();
Alphabet spanishAlphabet();

// A language the importers can read: its ISO 639-1 code, its writing direction and its alphabet.
struct Language
{
    std::string_view code;
    WritingDirection direction;
    Alphabet (*alphabet)();
};

// The language of code `code` ("he", "en", "es"), or nullptr.
const Language* findLanguage(std::string_view code);

// "he, en, es": the codes findLanguage knows, for messages.
std::string_view knownLanguageCodes();

// The final form (UTF-8) of the Hebrew letter whose Michigan-Claremont byte is `byte` (K, M, N, P, C), or its
// plain glyph for any other letter. Precondition: `byte` is a letter of hebrewAlphabet().
std::string_view hebrewWordEndGlyph(char byte);

} // namespace zelvor
