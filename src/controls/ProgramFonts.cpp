/*
 * Builds QFonts from ordered lists of families: Qt uses the first family that is installed, and
 * the style hint when none is. withScriptFamilies puts families that cover the script ahead of the
 * font's own list, without repeating any.
 */
#include "ProgramFonts.h"

#include <QStringList>

namespace ProgramFonts {

namespace {

QFont withFamilies(const QStringList& families, QFont::StyleHint hint, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont msSansSerif(int pixelSize, bool bold)
{
    return withFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"},
                        QFont::SansSerif, pixelSize, bold);
}

QFont courierNew(int pixelSize, bool bold)
{
    return withFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, QFont::Monospace, pixelSize, bold);
}

QFont arial(int pixelSize, bool bold)
{
    return withFamilies({"Arial", "Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pixelSize, bold);
}

QFont withScriptFamilies(QFont font)
{
    const bool fixedPitch = font.styleHint() == QFont::Monospace;
    // The Monospace hint that courierNew sets is what selects the fixed-pitch families here.
    QStringList families = fixedPitch ? QStringList{"Miriam Mono CLM", "DejaVu Sans Mono", "DejaVu Sans"}
                                      : QStringList{"DejaVu Sans", "Nachlieli CLM"};
    for (const QString& family : font.families()) {
        if (!families.contains(family))
            families.append(family);
    }
    font.setFamilies(families);
    return font;
}

} // namespace ProgramFonts
