#pragma once

#include "Strand.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// The location text of the letter at position q: the book name and the verse marker before the letter, or
// "--------------- ----" when no valid marker is found. `firstLetter` starts the backward scan for a digit at
// q - 1 (the first letter of a term), otherwise at q itself.
std::string locationText(const Strand& strand, int position, bool firstLetter);

// `Busca_Libro`: appends, for the hit number `hitNumber` with start p and skip d of `term` (the term as searched
// in its pass), one location line per letter and then the 48-dash separator.
void Busca_Libro(std::vector<std::string>& locations, const Strand& strand, int hitNumber, int start, int skip,
                 std::string_view term);

} // namespace zelvor
