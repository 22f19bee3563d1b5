#include "TermGlyphs.h"

#include "controls/Cp1252Text.h"
#include "engine/Alphabet.h"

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
    return Cp1252Text::toQt(line.substr(0, at)) + ofKeys(keys, alphabet) +
           Cp1252Text::toQt(line.substr(at + keys.size()));
}

} // namespace TermGlyphs
