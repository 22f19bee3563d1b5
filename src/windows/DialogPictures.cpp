/*
 * Paints the start and close dialog pictures with QPainter at whatever size is asked for. The
 * start picture is a parchment sheet holding a fixed grid of letters, one short column run circled
 * in red, between two wooden rollers. The close picture is a door frame with a slanted door leaf
 * and a green arrow pointing right, out of the frame. Both fill a dark blue background first and
 * turn on antialiasing.
 */
#include "DialogPictures.h"

#include "controls/ProgramFonts.h"

#include <QPainter>
#include <QPainterPath>

namespace DialogPictures {

namespace {

const QColor kParchment(244, 230, 190);
const QColor kWood(120, 72, 36);
const QColor kInk(60, 40, 20);
const QColor kMark(220, 0, 0);

void drawRoller(QPainter& painter, QRectF rod)
{
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kWood);
    painter.drawRoundedRect(rod, 3, 3);
    // The knobs are a darker shade of the rod's wood.
    painter.setBrush(kWood.darker(130));
    // Each knob is centred on the rod and overlaps its end: the top one spans top-5 to top+1, the
    // bottom one bottom-1 to bottom+5.
    painter.drawEllipse(QRectF(rod.center().x() - 5, rod.top() - 5, 10, 6));
    painter.drawEllipse(QRectF(rod.center().x() - 5, rod.bottom() - 1, 10, 6));
}

// A grid of letters with one word running down a column at skip 1 and circled.
void drawLetterGrid(QPainter& painter, QRectF area)
{
    static const char* const kRows[] = {"ylatierraes", "tabadesorde", "nadaytvacia", "lastioniebl",
                                        "sestarbanla", "obrelahazde", "labismoyele", "spiritudedi"};
    constexpr int kRowCount = 8;
    constexpr int kColumns = 11;
    // The area is divided evenly into 11 columns by 8 rows, one character per cell.
    const double cellW = area.width() / kColumns;
    const double cellH = area.height() / kRowCount;
    // The font size is 80% of the cell height, truncated: a 20-pixel cell gives 16.
    QFont font = ProgramFonts::courierNew(static_cast<int>(cellH * 0.8));
    painter.setFont(font);
    for (int row = 0; row < kRowCount; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QRectF cell(area.left() + column * cellW, area.top() + row * cellH, cellW, cellH);
            // The marked cells are column 5, rows 2 to 5: four letters running straight down one
            // column.
            const bool marked = column == 5 && row >= 2 && row <= 5;
            if (marked) {
                painter.setPen(QPen(kMark, 1.2));
                painter.setBrush(Qt::NoBrush);
                // Insetting half a pixel keeps the 1.2-pixel ring inside its cell.
                painter.drawEllipse(cell.adjusted(0.5, 0.5, -0.5, -0.5));
            }
            // The pen is set for every cell, because drawing a ring changes it.
            painter.setPen(marked ? kMark : kInk);
            painter.drawText(cell, Qt::AlignCenter, QString(QChar(kRows[row][column])));
        }
    }
}

void drawArrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.setPen(QPen(QColor(0, 120, 0), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    QPainterPath head;
    // The triangular head reaches 8 pixels past the line's end and has its base 4 pixels behind
    // it, 18 pixels tall, so it covers the round cap.
    head.moveTo(to + QPointF(8, 0));
    head.lineTo(to + QPointF(-4, -9));
    head.lineTo(to + QPointF(-4, 9));
    head.closeSubpath();
    // No pen, so the head is a flat fill with no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 120, 0));
    painter.drawPath(head);
}

} // namespace

QPixmap startPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(QColor(0, 0, 64));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 16-pixel side margins make room for the rollers: the left one spans x 6 to 18, so it
    // overlaps the sheet's edge by 2 pixels.
    const QRectF sheet(16, 10, size.width() - 32, size.height() - 20);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kParchment);
    painter.drawRect(sheet);
    drawLetterGrid(painter, sheet.adjusted(6, 6, -6, -6));
    // The rollers are drawn after the sheet so they lie over its edges.
    drawRoller(painter, QRectF(6, 6, 12, size.height() - 12));
    drawRoller(painter, QRectF(size.width() - 18, 6, 12, size.height() - 12));
    return picture;
}

QPixmap closePicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(QColor(0, 0, 64));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double h = size.height();
    // The frame spans 15% to 53% of the width and 10% to 90% of the height.
    const QRectF frame(size.width() * 0.15, h * 0.1, size.width() * 0.38, h * 0.8);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(255, 240, 160));
    painter.drawRect(frame);
    QPolygonF door;
    // The leaf is hinged on the frame's left edge; its free edge stands at 60% of the frame's
    // width and 6% of the height lower, so it reads as swung open.
    door << frame.topLeft() << QPointF(frame.left() + frame.width() * 0.6, frame.top() + h * 0.06)
         << QPointF(frame.left() + frame.width() * 0.6, frame.bottom() + h * 0.06) << frame.bottomLeft();
    painter.setBrush(kWood);
    painter.drawPolygon(door);
    painter.setBrush(QColor(230, 200, 60));
    painter.drawEllipse(QPointF(frame.left() + frame.width() * 0.48, frame.center().y()), 3, 3);
    // The arrow runs from just right of the frame's centre to 82% of the width.
    drawArrow(painter, QPointF(frame.center().x() + 4, frame.center().y()),
              QPointF(size.width() * 0.82, frame.center().y()));
    return picture;
}

} // namespace DialogPictures
