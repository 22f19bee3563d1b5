/*
 * Formats the experiment's figures, progress stages and words for the window. Numbers follow the
 * given locale, and every undefined value is written as "--".
 */
#include "ExperimentTexts.h"

#include "texts/Alphabets.h"
#include "wrr/WordLetters.h"

#include "controls/LocaleTexts.h"

#include <cmath>

namespace ExperimentTexts {

namespace {

const QString kUndefined = QStringLiteral("--");

} // namespace

QString count(long long value, const QLocale& locale)
{
    return LocaleTexts::groupedNumber(value, locale);
}

QString probability(double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return kUndefined;
    // Zero stays in 'g' form. For example, 0.00003 is written in exponent form with four decimals
    // (five significant digits), while 0.012345 goes through 'g' with five significant digits.
    if (value != 0 && std::abs(value) < 1e-4)
        return locale.toString(value, 'e', 4);
    return locale.toString(value, 'g', 5);
}

QString probability(const std::optional<double>& value, const QLocale& locale)
{
    return value ? probability(*value, locale) : kUndefined;
}

QString distance(const zelvor::wrr::CorrectedDistance& distance, const QLocale& locale)
{
    return distance.c ? locale.toString(*distance.c, 'f', 4) : kUndefined;
}

QString fraction(const zelvor::wrr::CorrectedDistance& distance)
{
    return QStringLiteral("%1/%2").arg(distance.v).arg(distance.m);
}

QString omega(double value, const QLocale& locale)
{
    return std::isfinite(value) ? locale.toString(value, 'g', 6) : kUndefined;
}

QString rank(const std::optional<long long>& value, const QLocale& locale)
{
    return value ? count(*value, locale) : kUndefined;
}

QString stage(zelvor::wrr::WrrStage stage, long long done, long long total, const QLocale& locale)
{
    using zelvor::wrr::WrrStage;
    const QString of = QStringLiteral("%1 de %2").arg(count(done, locale), count(total, locale));
    switch (stage) {
    case WrrStage::Families:
        return QStringLiteral("L.S.E. de las palabras: %1").arg(of);
    case WrrStage::Distances:
        return QStringLiteral("Distancias corregidas: %1 pares").arg(of);
    case WrrStage::Permutations:
        return QStringLiteral("Permutaciones: %1").arg(of);
    }
    // Reached only with a value outside the enum; the text is then empty.
    return {};
}

QString word(std::string_view letters, const zelvor::Alphabet& alphabet)
{
    std::string glyphs = zelvor::wrr::wordGlyphs(letters, alphabet);
    // Built once, on the first call, only to compare against the alphabet given.
    static const zelvor::Alphabet hebrew = zelvor::hebrewAlphabet();
    // This applies only to the Hebrew alphabet and a last byte that is one of its letters. The
    // word without that letter is rendered again, and the glyph from hebrewWordEndGlyph is
    // appended; in every other case the plain glyphs stand.
    if (!letters.empty() && alphabet == hebrew && alphabet.indexOfByte(letters.back()) >= 0) {
        glyphs = zelvor::wrr::wordGlyphs(letters.substr(0, letters.size() - 1), alphabet) +
                 std::string(zelvor::hebrewWordEndGlyph(letters.back()));
    }
    return QString::fromStdString(glyphs);
}

} // namespace ExperimentTexts
