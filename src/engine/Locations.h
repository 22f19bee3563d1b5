#pragma once

#include "engine/Strand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// Where a letter of the strand lies: the book (Strand::bookAt: 0..4, Génesis to Deuteronomio, for the corpus file)
// and the chapter and verse (of the marker before it in the corpus file, of its verse in a text).
struct VerseLocation
{
    int book = 0;
    int chapter = 0;
    int verse = 0;
    bool operator==(const VerseLocation&) const = default;
};

// Locates the letter at position q (1..N). In a text: its verse, from the verse index. In the corpus file: the book
// that holds q, and the chapter and verse of the nearest four-digit marker at or before it. `firstLetter` starts the
// backward scan for a digit at q - 1 (the first letter of a term), otherwise at q itself. Nothing when the scan finds
// no digit, or when the four characters that end at the digit found are not all digits (a marker cut short by the
// strand's start, or a stray digit). Finds the digit through the strand's digit index (Strand::digitAtOrBefore), so a
// letter far from any marker costs no more than one near one.
std::optional<VerseLocation> locateLetter(const Strand& strand, int position, bool firstLetter);

// The location of the letter at `position` whose nearest digit before it is at `lastDigit` (0: none): the verse
// marker whose four digits end there. Both lookups below read the marker through it.
std::optional<VerseLocation> locationEndingAt(const Strand& strand, int position, int lastDigit);

// locateLetter as the straightforward backward scan, one position at a time, that the digit index must agree
// with; it costs the distance to the nearest digit.
std::optional<VerseLocation> locateLetterReference(const Strand& strand, int position, bool firstLetter);

// The location text of the letter at position q: the 16-character book name and the four marker digits (in a text,
// chapter and verse as "12:3"), or "--------------- ----" when locateLetter finds nothing. `firstLetter` as for
// locateLetter.
std::string locationText(const Strand& strand, int position, bool firstLetter);

// `Busca_Libro`: appends, for the hit number `hitNumber` with start p and skip d of `term` (the term as searched
// in its pass), one location line per letter and then the 48-dash separator.
void Busca_Libro(std::vector<std::string>& locations, const Strand& strand, int hitNumber, int start, int skip,
                 std::string_view term);

} // namespace zelvor
