/*
 * Turns the Windows-1252 lines from Formats into UTF-8 for display, showing a term's letters as
 * its alphabet's glyphs instead of as raw keys or strand bytes. A history line is first laid out
 * with placeholders in place of the term. The line is then converted, and the run of placeholders
 * is swapped for the glyph form, so the layout never sees multi-byte glyphs.
 */
#include "GlyphTexts.h"

#include "engine/Cp1252.h"
#include "engine/Formats.h"
#include "engine/Locations.h"

#include <algorithm>
#include <cassert>

namespace zelvor {

namespace {

// Stands in for a term's bytes while a line is laid out, so that the term can be found again and replaced: no
// layout writes a control character.
constexpr char kPlaceholder = '\x01';

bool holdsDigit(std::string_view word)
{
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string termGlyphs(std::string_view typed, const Alphabet& alphabet)
{
    // With no space, find returns npos and min turns it into the full length, so the whole text is
    // the word.
    const size_t space = std::min(typed.find(' '), typed.size());
    const std::string_view word = typed.substr(0, space);
    // A word that holds a digit (a date such as "0305") is shown as plain characters, not read as
    // letter keys.
    const std::string shownWord = holdsDigit(word) ? cp1252ToUtf8(word) : alphabet.glyphsOfKeys(word);
    return shownWord + cp1252ToUtf8(typed.substr(space));
}

std::string historyLineGlyphs(const HistoryEntry& entry, const Alphabet& alphabet)
{
    HistoryEntry marked = entry;
    // The same number of placeholders keeps the widths the real term would get, and each 0x01
    // stays a single byte after conversion, so the run is still term.size() bytes long.
    marked.term.assign(entry.term.size(), kPlaceholder);
    std::string line = cp1252ToUtf8(historyLine(marked));
    const size_t at = line.find(kPlaceholder);
    if (at != std::string::npos)
        line.replace(at, entry.term.size(), termGlyphs(entry.term, alphabet));
    return line;
}

std::vector<std::string> locationLinesGlyphs(const SearchModel& model)
{
    const Strand& strand = model.resultsStrand();
    assert(strand.alphabet());
    const std::string& term = model.primaryForm();
    // Reverse hits are read against the term spelled backwards.
    const std::string reversed(term.rbegin(), term.rend());
    std::vector<std::string> lines;
    lines.reserve(model.primaryHits().size() * (term.size() + 1));
    int number = 0;
    for (const Hit& hit : model.primaryHits()) {
        ++number;
        const std::string& searched = hit.reverse ? reversed : term;
        for (size_t k = 0; k < searched.size(); ++k) {
            // Position of the k-th letter: start 100, skip 7, k 2 gives 114.
            const int position = hit.start + static_cast<int>(k) * hit.skip;
            // The last argument is true only for the hit's first letter.
            const std::string location = cp1252ToUtf8(locationText(strand, position, k == 0));
            lines.push_back(locationLine(number, strand.alphabet()->glyphsOfBytes(searched.substr(k, 1)), location));
        }
        // One separator closes the lines of each hit, which is why the reserve counts term.size()
        // + 1 lines per hit.
        lines.push_back(locationSeparator());
    }
    return lines;
}

} // namespace zelvor
