#pragma once

#include "matrixview/MatrixPicture.h"

#include <QRectF>
#include <QTransform>

#include <utility>

class QPainter;

// The matrix as a page: the grid with its letters, the terms' markers and the red frame, the legend, the
// description fields and counters, and a footer with the logo and the window's title. Drawn with text and
// rectangles only (the logo is the one picture), so printers, PDF and SVG get vector output.
//
// The page is laid out as the matrix window is, in the window's pixels: 797 × 562 units, the lower 121 of them
// being the footer strip that the window keeps out of sight.
class MatrixPage
{
public:
    static constexpr double kWidth = 797;
    static constexpr double kHeight = 562;

    explicit MatrixPage(MatrixPicture picture) : m_picture(std::move(picture)) {}

    // Draws the page in page units at the painter's current transformation.
    void render(QPainter& painter) const;
    // Draws the page scaled to fit `target` (painter coordinates), proportions kept, centred.
    void render(QPainter& painter, const QRectF& target) const;

    // From page units to `target`, as render(painter, target) places the page.
    static QTransform fitting(const QRectF& target);
    // The inside of grid cell 1..1400 (row-major), in page units; with `rightToLeft` each row runs from the right.
    static QRectF cellRect(int cell, bool rightToLeft = false);
    // The marker over a cell: the cell's width, one unit below its top, two units short of its height.
    static QRectF markerRect(int cell, bool rightToLeft = false);

private:
    void drawGrid(QPainter& painter) const;
    void drawFrame(QPainter& painter) const;
    void drawLegend(QPainter& painter) const;
    void drawDescription(QPainter& painter) const;
    void drawCounters(QPainter& painter) const;
    void drawFooter(QPainter& painter) const;

    MatrixPicture m_picture;
};
