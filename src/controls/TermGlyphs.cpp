#include "TermGlyphs.h"

#include "controls/Cp1252Text.h"
#include "controls/ProgramFonts.h"
#include "engine/Alphabet.h"

#include <QVariant>
#include <QWidget>

#include <string>

namespace TermGlyphs {

QString ofKeys(std::string_view keys, const zelvor::Alphabet* alphabet)
{
    if (!alphabet)
        return Cp1252Text::toQt(keys);
    return QString::fromStdString(alphabet->glyphsOfKeys(keys)).toUpper();
}

QString ofBytes(std::string_view bytes, const zelvor::Alphabet* alphabet)
{
    if (!alphabet)
        return Cp1252Text::toQt(bytes);
    return QString::fromStdString(alphabet->glyphsOfBytes(bytes));
}

QString lineWithTerm(std::string_view line, std::string_view keys, const zelvor::Alphabet* alphabet)
{
    const size_t at = keys.empty() ? std::string_view::npos : line.find(keys);
    if (!alphabet || at == std::string_view::npos)
        return Cp1252Text::toQt(line);
    const QString shown =
        Cp1252Text::toQt(line.substr(0, at)) + ofKeys(keys, alphabet) + Cp1252Text::toQt(line.substr(at + keys.size()));
    // A line that begins with a Hebrew term would be laid out right to left as a whole, its tags and counts before
    // the term: the mark keeps the line's own order, the term alone read right to left.
    return line.size() > keys.size() && beyondLatin(alphabet) ? QChar(0x200E) + shown : shown;
}

bool beyondLatin(const zelvor::Alphabet* alphabet)
{
    if (!alphabet)
        return false;
    for (const zelvor::Letter& letter : alphabet->letters()) {
        const QString glyph = QString::fromStdString(letter.glyph);
        if (!glyph.isEmpty() && glyph.at(0).unicode() >= 0x0370)
            return true;
    }
    return false;
}

QFont fontFor(const QFont& font, const zelvor::Alphabet* alphabet)
{
    return beyondLatin(alphabet) ? ProgramFonts::withScriptFamilies(font) : font;
}

void applyFont(QWidget* widget, const zelvor::Alphabet* alphabet)
{
    static const char* const kBuiltFont = "zelvorBuiltFont";
    if (!widget->property(kBuiltFont).isValid())
        widget->setProperty(kBuiltFont, widget->font());
    widget->setFont(fontFor(widget->property(kBuiltFont).value<QFont>(), alphabet));
}

} // namespace TermGlyphs
