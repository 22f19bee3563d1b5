/*
 * Renders a matrix page into an SVG held in memory, through QSvgGenerator and a QPainter, and
 * returns its bytes, or an empty array when the painter cannot start.
 */
#include "MatrixSvg.h"

#include "matrixview/MatrixExport.h"
#include "matrixview/MatrixPage.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

QByteArray matrixSvgBytes(const MatrixPage& page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(static_cast<int>(MatrixPage::kWidth), static_cast<int>(MatrixPage::kHeight)));
    // The size and the view box are both the page's size, so one page unit is one SVG unit.
    svg.setViewBox(QRectF(0, 0, MatrixPage::kWidth, MatrixPage::kHeight));
    svg.setResolution(static_cast<int>(kPageDotsPerInch));
    svg.setTitle(kMatrixPictureTitle);
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    page.render(painter);
    // Ending the painter finishes the SVG document in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}
