/*
 * Fits a legend into a width by trying pixel sizes from the font's own size down to
 * kSmallestLegendPixelSize and returning the first size that fits. If none fits, only the term
 * part is shortened at the smallest size, and the bracketed settings stay whole. The helpers
 * measure with the given device's metrics, or with the screen's when it is null.
 */
#include "LegendFit.h"

#include <QFontMetricsF>

namespace {

qreal advance(const QString& text, const QFont& font, const QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device).horizontalAdvance(text) : QFontMetricsF(font).horizontalAdvance(text);
}

QString elided(const QString& text, const QFont& font, qreal width, const QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device).elidedText(text, Qt::ElideRight, width)
                  : QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
}

} // namespace

FittedLegend fitLegend(const QString& legend, const QFont& font, qreal width, const QPaintDevice* device)
{
    FittedLegend fitted{font, legend};
    // pixelSize is not positive for a font set in points, so the search starts at 11 and tries 11,
    // 10, 9 and 8.
    const int start = font.pixelSize() > 0 ? font.pixelSize() : 11;
    for (int size = start; size >= kSmallestLegendPixelSize; --size) {
        fitted.font.setPixelSize(size);
        if (advance(legend, fitted.font, device) <= width)
            return fitted;
    }
    // The settings start at the first "(" after the term's two spaces; a legend without them is cut as a whole.
    const qsizetype settings = legend.indexOf(QStringLiteral("  ("));
    if (settings < 0) {
        fitted.text = elided(legend, fitted.font, width, device);
        return fitted;
    }
    // For "AARON  (mc -c-nr)" the match is at 5: the tail is " (mc -c-nr)" with one space kept,
    // and "AARON" is cut to the room left after the tail.
    const QString tail = legend.mid(settings + 1);
    const qreal room = width - advance(tail, fitted.font, device);
    fitted.text = elided(legend.left(settings), fitted.font, room, device) + tail;
    return fitted;
}
