/*
 * Converts texts between the engine's Windows-1252 bytes and Qt strings by way of UTF-8, using the
 * engine's two converters.
 */
#include "Cp1252Text.h"

#include "engine/Cp1252.h"

namespace Cp1252Text {

QString toQt(std::string_view text)
{
    return QString::fromStdString(zelvor::cp1252ToUtf8(text));
}

QStringList toQt(const std::vector<std::string>& lines)
{
    QStringList converted;
    converted.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        converted.append(toQt(line));
    return converted;
}

std::string fromQt(const QString& text)
{
    // The whole text is tried first. Only when that fails is each code point converted on its own:
    // those the code page holds are kept and the rest are dropped.
    if (auto whole = zelvor::utf8ToCp1252(text.toStdString()))
        return *whole;
    std::string kept;
    for (const uint codePoint : text.toUcs4()) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
        if (auto converted = zelvor::utf8ToCp1252(one.toStdString()))
            kept += *converted;
    }
    return kept;
}

} // namespace Cp1252Text
