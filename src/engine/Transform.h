#pragma once

#include "engine/Alphabet.h"
#include "engine/SearchSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// Windows-1252 bytes of the one letter outside a..z.
inline constexpr char kEnye = '\xF1';      // ñ
inline constexpr char kEnyeUpper = '\xD1'; // Ñ

// The key filter of the term entry: a..z are upper-cased, ñ becomes Ñ, and A..Z, Ñ and 0..9 are accepted.
// Returns the character the entry receives, or '\0' for a key it discards.
char acceptedEntryKey(char key);
// True when every character of `typed` is one the entry holds (A..Z, Ñ, 0..9).
bool isEntryText(std::string_view typed);
// True when every character of `form` is one a search form made by Crea_Tipo can hold (a..z, ñ, 0..9).
bool isFormText(std::string_view form);

// Lower case as the search form field keeps it: A..Z and the accented capitals of the code page.
std::string lowerCase(std::string_view text);

// `Crea_Tipo`: the search form of the term as typed under a transformation. Under "Normal" it is the term in
// lower case; under the other types each character appends its image ("Sin Voc." drops vowels) and characters
// outside A..Z, Ñ, 0..9 append nothing.
std::string Crea_Tipo(std::string_view typed, TermType type);

// --- On a text with an alphabet of its own (Text.h): the same, through the alphabet. -----------------------------

// The entry's key filter on a text: one typed character (UTF-8) that is a letter's key, glyph or fold gives that
// letter's key (a..z give their capitals when those are keys); anything else gives '\0'.
char acceptedEntryKey(std::string_view character, const Alphabet& alphabet);
// True when every character of `typed` is a letter's key.
bool isEntryText(std::string_view typed, const Alphabet& alphabet);
// True when every byte of `form` is a letter's strand byte.
bool isFormText(std::string_view form, const Alphabet& alphabet);
// Whether a transformation means something on the alphabet: "Sin Voc." needs vowels.
bool typeAvailable(TermType type, const Alphabet& alphabet);
// `Crea_Tipo` on the alphabet: each typed key gives its letter's byte ("Normal"), the letter at the mirrored place
// ("A - Z": first with last, Atbash in Hebrew), the next or the previous one ("A - B", "B - A", wrapping round), or
// nothing for a vowel ("Sin Voc."); a key that is no letter's gives nothing.
std::string Crea_Tipo(std::string_view typed, TermType type, const Alphabet& alphabet);

// `Campo_Repetido`: whether `display` (the shown search form) equals one of the forms searched since the last
// primary search. Both sides are cut to 20 characters, a..z upper-cased and trimmed; an empty form never repeats.
bool Campo_Repetido(std::string_view display, const std::vector<std::string>& searchedForms);

} // namespace zelvor
