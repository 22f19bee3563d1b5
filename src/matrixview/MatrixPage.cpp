/*
 * Draws MatrixPage in fixed page units that match the window's pixels. render paints the page
 * white, sets the resolved grid font, then draws the grid, frame, legend, description, counters
 * and footer in that order, each at hard-coded coordinates. The grid geometry (columnLeft, rowTop,
 * cellRect and markerRect) is shared by the letters, the markers and the red frame, so all three
 * line up. fitting scales and centres the whole page into any target rectangle. All text goes
 * through box, which trims it to the box's width instead of relying on clipping.
 */
#include "MatrixPage.h"

#include "matrixview/LegendFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The grid: a one-unit border at (14, 14), then cells 11 × 14 with a one-unit line after each.
constexpr double kGridLeft = 14;
constexpr double kGridTop = 14;
constexpr double kCellWidth = 11;
constexpr double kCellHeight = 14;
constexpr double kPitchX = kCellWidth + 1;
constexpr double kPitchY = kCellHeight + 1;
// The 2 is the outer border's two units: 2 + 56 × 12 = 674 wide, and 2 + 25 × 15 = 377 high.
constexpr double kGridWidth = 2 + MatrixPicture::kColumns * kPitchX;
constexpr double kGridHeight = 2 + MatrixPicture::kRows * kPitchY;
constexpr int kCentreColumn = 27;

const QColor kGridLine(0x80, 0x80, 0x80);
const QColor kGreyBackground(0xC0, 0xC0, 0xC0);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kDarkBlue(0x1F, 0x3A, 0x58);
const QColor kNavy(0, 0, 0x80);
const QColor kFrameRed(0xFF, 0, 0);

double columnLeft(int column)
{
    // Skips the one-unit border, so column 0 starts at 15 and column 1 at 27.
    return kGridLeft + 1 + column * kPitchX;
}

double rowTop(int row)
{
    return kGridTop + 1 + row * kPitchY;
}

// A font by the family it really resolves to, so that SVG and PDF readers need not know the program's
// fallback list.
QFont resolved(const QFont& font)
{
    QFont concrete(QFontInfo(font).family());
    // A font sized in points reports pixelSize -1 and is then given 11 pixels.
    concrete.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() : 11);
    concrete.setBold(font.bold());
    return concrete;
}

// The characters of `text` that fit in `width`, from the left: a box cuts what it cannot hold, and not every
// vector format keeps a clip.
QString fitted(const QString& text, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    QString shown = text;
    // Chops from the end and measures again until the text fits. An empty result tells box to draw
    // no text at all.
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown) > width)
        shown.chop(1);
    return shown;
}

// A box of the window: a filled rectangle with one line of text.
void box(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& ink, const QString& text,
         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    if (fill.isValid())
        painter.fillRect(area, fill);
    // Keeps one unit of padding on each side, so a 31-wide box leaves 29 for text.
    const QRectF inside = area.adjusted(1, 0, -1, 0);
    const QString shown = fitted(text, painter.font(), inside.width());
    if (shown.isEmpty())
        return;
    painter.setPen(ink);
    // TextDontClip is used because fitted has already cut the text to the width.
    painter.drawText(inside, static_cast<int>(alignment | Qt::TextSingleLine | Qt::TextDontClip), shown);
}

} // namespace

QRectF MatrixPage::cellRect(int cell, bool rightToLeft)
{
    const int row = (cell - 1) / MatrixPicture::kColumns;
    const int column = (cell - 1) % MatrixPicture::kColumns;
    // Only the column is mirrored. Cell 1 lands in column 55, and cell 57 lands in column 55 of
    // row 1.
    return {columnLeft(rightToLeft ? MatrixPicture::kColumns - 1 - column : column), rowTop(row), kCellWidth,
            kCellHeight};
}

QRectF MatrixPage::markerRect(int cell, bool rightToLeft)
{
    // For example, cell 1's rectangle (15, 15, 11 × 14) gives a marker at (15, 16, 11 × 12).
    return cellRect(cell, rightToLeft).adjusted(0, 1, 0, -1);
}

QTransform MatrixPage::fitting(const QRectF& target)
{
    // The smaller ratio keeps the proportions, and the spare space in the other direction is split
    // evenly. For example, a 1594 × 1000 target gives scale min(2, 1.779) = 1.779 and a left
    // margin of about 88.
    const double scale = std::min(target.width() / kWidth, target.height() / kHeight);
    const double left = target.left() + (target.width() - kWidth * scale) / 2;
    const double top = target.top() + (target.height() - kHeight * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

void MatrixPage::render(QPainter& painter, const QRectF& target) const
{
    painter.save();
    // Combines with the painter's existing transform instead of replacing it.
    painter.setTransform(fitting(target), true);
    render(painter);
    painter.restore();
}

void MatrixPage::render(QPainter& painter) const
{
    painter.save();
    // Every unit outside the boxes, the footer strip included, ends up white rather than left to
    // the device.
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    painter.setFont(resolved(m_picture.font));
    drawGrid(painter);
    drawFrame(painter);
    drawLegend(painter);
    drawDescription(painter);
    drawCounters(painter);
    drawFooter(painter);
    painter.restore();
}

void MatrixPage::drawGrid(QPainter& painter) const
{
    const QRectF inside(kGridLeft + 1, kGridTop + 1, kGridWidth - 2, kGridHeight - 2);
    painter.fillRect(inside, m_picture.whiteBackground ? QColor(Qt::white) : kGreyBackground);
    // One path for all the lines keeps vector files small.
    QPainterPath lines;
    for (int column = 0; column < MatrixPicture::kColumns; ++column)
        lines.addRect(QRectF(columnLeft(column) + kCellWidth, inside.top(), 1, inside.height()));
    for (int row = 0; row < MatrixPicture::kRows; ++row)
        lines.addRect(QRectF(inside.left(), rowTop(row) + kCellHeight, inside.width(), 1));
    painter.fillPath(lines, kGridLine);
    painter.setPen(QPen(kGridLine, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-unit offset centres the one-unit pen on the border's own unit, so the stroke covers
    // exactly that unit.
    painter.drawRect(QRectF(kGridLeft + 0.5, kGridTop + 0.5, kGridWidth - 1, kGridHeight - 1));

    // A marker covers its cell's letter and repeats it, so each cell's letter is drawn once, on top.
    for (int cell = 1; cell <= MatrixPicture::kCells; ++cell) {
        const QColor& mark = m_picture.cells[static_cast<size_t>(cell - 1)].mark;
        // All marks go down before any letter, so no later mark hides a letter drawn earlier.
        if (mark.isValid())
            painter.fillRect(markerRect(cell, m_picture.rightToLeft), mark);
    }
    painter.setPen(Qt::black);
    for (int cell = 1; cell <= MatrixPicture::kCells; ++cell) {
        const MatrixPicture::Cell& shown = m_picture.cells[static_cast<size_t>(cell - 1)];
        if (!shown.letter.isEmpty())
            painter.drawText(shown.mark.isValid() ? markerRect(cell, m_picture.rightToLeft)
                                                  : cellRect(cell, m_picture.rightToLeft),
                             Qt::AlignCenter, shown.letter);
    }
}

// Red lines one unit outside the primary term's cells: two across the grid, two down it.
void MatrixPage::drawFrame(QPainter& painter) const
{
    const double left = columnLeft(0);
    // Spans every column less the last separator: 56 × 12 - 1 = 671.
    const double width = MatrixPicture::kColumns * kPitchX - 1;
    const double top = rowTop(0);
    const double height = MatrixPicture::kRows * kPitchY - 1;
    // Mirrored, the centre column becomes 55 - 27 = 28.
    const int centre = m_picture.rightToLeft ? MatrixPicture::kColumns - 1 - kCentreColumn : kCentreColumn;
    QPainterPath lines;
    lines.addRect(QRectF(columnLeft(centre) - 1, top, 1, height));
    lines.addRect(QRectF(columnLeft(centre) + kCellWidth, top, 1, height));
    const int first = m_picture.frameFirstRow;
    const int last = m_picture.frameLastRow;
    // Horizontal lines need an inclusive row range inside the grid. The vertical pair is drawn
    // even when no primary term is framed.
    if (first >= 0 && last >= first && last < MatrixPicture::kRows) {
        lines.addRect(QRectF(left, rowTop(first) - 1, width, 1));
        lines.addRect(QRectF(left, rowTop(last) + kCellHeight, width, 1));
    }
    // Crossing lines would cancel out under the odd-even rule.
    lines.setFillRule(Qt::WindingFill);
    painter.fillPath(lines, kFrameRed);
}

void MatrixPage::drawLegend(QPainter& painter) const
{
    if (!m_picture.score.isEmpty())
        box(painter, {694, 1, 90, 17}, kDarkBlue, Qt::white, m_picture.score);
    for (int k = 0; k < MatrixPicture::kTerms; ++k) {
        const MatrixPicture::LegendRow& row = m_picture.legend[static_cast<size_t>(k)];
        // Each term takes 37 units: the legend box at 20 + 37k, the letters box 17 below it, and
        // the count box inside the letters box's right end. Term 10 (k = 9) starts at 353.
        const double top = 20 + 37 * k;
        // The legend is made to fit its box as the window's is: a smaller font, then a shorter term.
        const QRectF legendBox(694, top, 90, 17);
        // The width given is the box's width less its two units of padding, and it is measured
        // against the painter's own device.
        const FittedLegend legend = fitLegend(row.legend, painter.font(), legendBox.width() - 2, painter.device());
        painter.save();
        painter.setFont(legend.font);
        box(painter, legendBox, row.colour, Qt::black, legend.text);
        painter.restore();
        box(painter, {694, top + 17, 90, 17}, kSilver, Qt::black, row.letters);
        box(painter, {750, top + 18, 33, 15}, Qt::black, Qt::white, row.count, Qt::AlignCenter);
    }
}

void MatrixPage::drawDescription(QPainter& painter) const
{
    const MatrixPicture::Description& shown = m_picture.shown;
    box(painter, {14, 400, 31, 15}, kDarkBlue, Qt::white, shown.direction);
    box(painter, {49, 400, 58, 15}, kDarkBlue, Qt::white, shown.number);
    box(painter, {111, 400, 131, 15}, kDarkBlue, Qt::white, shown.position);
    // With a primary hit, the second row shows its three fields. Otherwise the label stands there
    // in its own font.
    if (m_picture.primary) {
        box(painter, {14, 417, 31, 15}, kDarkBlue, Qt::white, m_picture.primary->direction);
        box(painter, {49, 417, 58, 15}, kDarkBlue, Qt::white, m_picture.primary->number);
        box(painter, {111, 417, 131, 15}, kDarkBlue, Qt::white, m_picture.primary->position);
        return;
    }
    painter.save();
    painter.setFont(resolved(m_picture.labelFont));
    // An invalid QColor fill makes box skip fillRect, so the label has no background.
    box(painter, {16, 419, 223, 15}, {}, Qt::black, m_picture.primaryLabel, Qt::AlignCenter);
    painter.restore();
}

void MatrixPage::drawCounters(QPainter& painter) const
{
    box(painter, {246, 400, 31, 15}, Qt::black, Qt::white, m_picture.matrixNumber, Qt::AlignCenter);
    box(painter, {279, 400, 31, 15}, Qt::black, Qt::white, m_picture.matrixTotal, Qt::AlignCenter);
    box(painter, {314, 400, 31, 15}, kNavy, Qt::white, m_picture.cursorCell, Qt::AlignCenter);
    box(painter, {349, 400, 31, 15}, kDarkBlue, Qt::white, m_picture.directHits, Qt::AlignCenter);
    box(painter, {382, 400, 31, 15}, kDarkBlue, Qt::white, m_picture.inverseHits, Qt::AlignCenter);
    box(painter, {246, 417, 167, 15}, kDarkBlue, Qt::white, m_picture.strandJoined);
}

// The strip below the window's buttons: the logo at the left, the title beside it.
void MatrixPage::drawFooter(QPainter& painter) const
{
    if (!m_picture.logo.isNull()) {
        const QRectF slot(24, 473, 139, 47);
        QSizeF size = m_picture.logo.size();
        // Scaled into the 139 × 47 slot with its aspect ratio kept, placed at the slot's left edge
        // and centred vertically.
        size.scale(slot.size(), Qt::KeepAspectRatio);
        const QRectF place(slot.left(), slot.top() + (slot.height() - size.height()) / 2, size.width(), size.height());
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, m_picture.logo);
        painter.restore();
    }
    painter.save();
    painter.setFont(resolved(m_picture.footerFont));
    box(painter, {217, 477, 552, 41}, {}, Qt::black, m_picture.footer);
    painter.restore();
}
