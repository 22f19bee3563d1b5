#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

// A term's legend ("AARON  (mc -c-nr)") written so that it fits its box, on the screen as on the page: the font is
// made smaller a pixel at a time down to kSmallestPixelSize, and if the legend still does not fit, the term is cut
// short with "…" while its settings in brackets stay whole, since they tell the terms apart.
struct FittedLegend
{
    QFont font;
    QString text;
};

inline constexpr int kSmallestLegendPixelSize = 8;

// `device` measures the text as it will be drawn (a printer's or a picture file's resolution); null for the screen.
FittedLegend fitLegend(const QString& legend, const QFont& font, qreal width, const QPaintDevice* device = nullptr);
