#pragma once

// The texts of a search on a text with an alphabet of its own as a person reads them, in UTF-8: the entry keys of
// its terms and the strand bytes of its forms and letters shown as the alphabet's glyphs ("תורה" rather than the
// transliteration "TWRH"), the rest of each line as Formats.h lays it out. The command line's lists and the exports
// of such a text use them; the corpus file's texts stay those of Formats.h and ResultTexts.h.

#include "engine/Alphabet.h"
#include "engine/Results.h"
#include "engine/SearchModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// A term as typed, or a slot's legend ("TWRH (c-nr)", "BYT  (mc -c-nr)"): the keys of its first word as glyphs,
// the rest (the search's tag, after a space) as written. A first word holding a digit is the year of a date search
// and stays as written (no alphabet has digits among its letters, but "+" is a Hebrew key).
std::string termGlyphs(std::string_view typed, const Alphabet& alphabet);

// historyLine(entry) with its term (or a take-back's legend) as termGlyphs shows it.
std::string historyLineGlyphs(const HistoryEntry& entry, const Alphabet& alphabet);

// ResultTexts' locationLines with each letter as its glyph. Precondition: the model searched a text (its results
// strand has an alphabet).
std::vector<std::string> locationLinesGlyphs(const SearchModel& model);

} // namespace zelvor
