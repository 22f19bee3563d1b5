#pragma once

#include <QFont>
#include <QString>

#include <string_view>

class QWidget;

namespace zelvor {
class Alphabet;
}

// How the main window shows terms. On a text with an alphabet of its own a term reads in its letters' glyphs,
// capitals where the script has them (תורה, MOSES); on the corpus file (no alphabet) the Windows-1252 characters
// stay as they are.
namespace TermGlyphs {

// A term as typed: entry keys.
QString ofKeys(std::string_view keys, const zelvor::Alphabet* alphabet);
// A search form: strand bytes.
QString ofBytes(std::string_view bytes, const zelvor::Alphabet* alphabet);
// A Windows-1252 line of the lists or panels with the first occurrence of the term `keys` shown as glyphs (the
// rest of the line, tags and counts, is no term's and stays as it is). On letters beyond the Latin script a line
// with more than the term starts with a left-to-right mark (U+200E), so that it keeps its order.
QString lineWithTerm(std::string_view line, std::string_view keys, const zelvor::Alphabet* alphabet);

// Whether the alphabet has letters beyond the Latin script (Hebrew), which need ProgramFonts::withScriptFamilies.
bool beyondLatin(const zelvor::Alphabet* alphabet);
// `font` as the text of `alphabet` needs it: withScriptFamilies for letters beyond the Latin script, else itself.
QFont fontFor(const QFont& font, const zelvor::Alphabet* alphabet);
// Gives `widget` the font its texts need on `alphabet`, from the font it was built with (kept the first time).
void applyFont(QWidget* widget, const zelvor::Alphabet* alphabet);

} // namespace TermGlyphs
