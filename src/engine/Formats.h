#pragma once

#include <string>
#include <string_view>

namespace zelvor {

// The fixed-layout lines the searches write. Numbers are decimal, left-aligned and filled with spaces.

// `value` in decimal, filled with spaces to `width`; a longer number is cut to its first `width` digits.
std::string leftAligned(int value, int width);
// `text` cut to `width` characters, then filled with `fill` up to `width`.
std::string fitted(std::string_view text, size_t width, char fill = ' ');
// `text` filled with `fill` up to `width`; a longer text is kept whole.
std::string paddedTo(std::string_view text, size_t width, char fill);
std::string trimmed(std::string_view text);

// "Dir" or "Inv".
const char* passTag(bool reverse);

// The hit list line of a primary hit: "Dir.  Mtz..12    Ini..3456     Dst..7  ".
std::string hitLine(bool reverse, int hitNumber, int start, int skip);
// The key part of a term record, characters 7-16: "Mtz.." and the matrix number in 4, then a space.
std::string matrixKey(int matrixNumber);
// A term record: tag, ".  ", the 10-character key part, " Ini..", start in 7, " Dst..", step, " ".
std::string termRecord(bool reverse, std::string_view keyPart, int start, int step);

// One location line of `Busca_Libro`: "Matriz .. ", number in 4, " Letra .. ", letter, "   ", location text.
std::string locationLine(int hitNumber, char letter, std::string_view location);
// The separator after the location lines of one hit: 48 "-".
std::string locationSeparator();

// "....c-nr MOISES.............. Coincidencias.. 12"
std::string primaryHistoryLine(std::string_view tag, std::string_view typedTerm, int hits);
// "mc -c-nr TIERRA................ Coincidencias.. 3"
std::string secondaryHistoryLine(std::string_view code, std::string_view typedTerm, int matrices);
// "pc -d-nr FECHA .0305 .......... Coincidencias.. 7"
std::string dateHistoryLine(std::string_view code, std::string_view date, int matrices);
// ".....B-2 " and the legend of the first slot taken back.
std::string takeBackHistoryLine(int command, std::string_view legend);

} // namespace zelvor
