/*
 * Draws the tool bar's icons by hand instead of loading image files. Each public function hands a
 * drawing lambda to painted. painted paints it onto a 20×20 transparent pixmap and wraps the
 * result as a QIcon. The two save icons share floppy and differ in body colour and label marks.
 * help and about share caption for a centred letter. Rectangle edges sit on .5 coordinates, so 1
 * px outlines fall on pixel centres and stay sharp despite antialiasing.
 */
#include "ToolIcons.h"

#include "controls/ProgramFonts.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace ToolIcons {

namespace {

// The icon is square, and every coordinate below assumes this 20 px size.
constexpr int kSize = 20;

QIcon painted(const std::function<void(QPainter&)>& paint)
{
    // The fill to transparent is needed because a new QPixmap's contents are undefined, and the
    // corners around the shapes would show them.
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    // Ending the painter before building the icon makes sure the drawing is complete in the
    // pixmap.
    painter.end();
    return QIcon(picture);
}

// A disk whose body fills x and y 2.5..17.5. A grey shutter is at the top and a white label is at
// (4.5, 10.5, 11×7). The callers draw their marks onto that label.
void floppy(QPainter& painter, const QColor& body)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(body);
    painter.drawRect(QRectF(2.5, 2.5, 15, 15));
    painter.setBrush(QColor(230, 230, 230));
    painter.drawRect(QRectF(5.5, 2.5, 9, 5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 10.5, 11, 7));
}

// The text is centred in the whole icon rectangle, so a single letter lands in the middle of a 15
// px circle drawn at 2.5.
void caption(QPainter& painter, const QString& text, const QColor& colour, int pixelSize)
{
    painter.setFont(ProgramFonts::arial(pixelSize, true));
    painter.setPen(colour);
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

} // namespace

QIcon printer()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        // The order matters: the sheet at the top is drawn first, the grey body over its lower
        // part, then the printed sheet coming out below. The green dot at (15, 11) sits on the
        // body.
        painter.drawRect(QRectF(5.5, 2.5, 9, 6));
        painter.setBrush(QColor(160, 160, 160));
        painter.drawRoundedRect(QRectF(2.5, 8.5, 15, 7), 1.5, 1.5);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(5.5, 13.5, 9, 5));
        painter.setBrush(QColor(0, 200, 0));
        painter.drawEllipse(QPointF(15, 11), 1, 1);
    });
}

QIcon saveText()
{
    return painted([](QPainter& painter) {
        floppy(painter, QColor(40, 60, 160));
        painter.setFont(ProgramFonts::arial(6, true));
        painter.setPen(Qt::black);
        // This is the same rectangle as floppy's label, so "txt" is centred on it.
        painter.drawText(QRectF(4.5, 10.5, 11, 7), Qt::AlignCenter, "txt");
    });
}

QIcon saveMatrices()
{
    return painted([](QPainter& painter) {
        floppy(painter, QColor(160, 30, 30));
        painter.setPen(QPen(Qt::red, 1));
        // Draws red lines at x = 6.5, 9, 11.5 and 14, four in all, each inside the label's span of
        // 4.5..15.5.
        for (double x = 6.5; x < 15; x += 2.5)
            painter.drawLine(QPointF(x, 11), QPointF(x, 17));
    });
}

// A sheet of rows and columns with an arrow leaving it: the results written out as a table.
QIcon exportResults()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(1.5, 2.5, 12, 15));
        painter.setPen(QPen(QColor(0, 128, 0), 1));
        // Draws rules at y = 6.5, 9.5, 12.5 and 15.5, four rows, crossed by one column line at x =
        // 6.5.
        for (double y = 6.5; y < 17; y += 3)
            painter.drawLine(QPointF(2, y), QPointF(13, y));
        painter.drawLine(QPointF(6.5, 3), QPointF(6.5, 17));
        painter.setPen(QPen(QColor(0, 0, 200), 2));
        painter.drawLine(QPointF(9, 12), QPointF(17, 12));
        painter.setBrush(QColor(0, 0, 200));
        painter.setPen(Qt::NoPen);
        QPolygonF head;
        // The arrowhead's tip is at x = 19.5, on the icon's right edge, and its base is at x = 15.
        // The 2 px shaft (9..17) ends under the head.
        head << QPointF(19.5, 12) << QPointF(15, 8) << QPointF(15, 16);
        painter.drawPolygon(head);
    });
}

QIcon loadMatrices()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(230, 190, 60));
        // The folder's back is drawn first. The slanted front flap, a quadrilateral wider at its
        // top, is drawn over it. The green stroke rises from the folder's top edge.
        painter.drawRect(QRectF(2.5, 6.5, 14, 10));
        painter.setBrush(QColor(250, 220, 110));
        QPolygonF flap;
        flap << QPointF(4.5, 9.5) << QPointF(18.5, 9.5) << QPointF(16.5, 16.5) << QPointF(2.5, 16.5);
        painter.drawPolygon(flap);
        painter.setPen(QPen(QColor(0, 120, 0), 2));
        painter.drawLine(QPointF(12, 5), QPointF(15, 2));
    });
}

QIcon strand()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 250, 220));
        // The "abc" strip is centred in the 17×8 band in a small bold monospace font.
        painter.drawRect(QRectF(1.5, 6.5, 17, 8));
        painter.setFont(ProgramFonts::courierNew(8, true));
        painter.setPen(Qt::red);
        painter.drawText(QRectF(1.5, 6.5, 17, 8), Qt::AlignCenter, "abc");
    });
}

QIcon bible()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(90, 40, 20));
        painter.drawRect(QRectF(3.5, 2.5, 13, 15));
        painter.setPen(QPen(QColor(240, 200, 60), 1.5));
        // Two gold strokes cross on the brown cover: a vertical one at x = 10 from 5 to 14 and a
        // horizontal one at y = 8 from 7 to 13.
        painter.drawLine(QPointF(10, 5), QPointF(10, 14));
        painter.drawLine(QPointF(7, 8), QPointF(13, 8));
    });
}

QIcon help()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 255, 160));
        painter.drawEllipse(QRectF(2.5, 2.5, 15, 15));
        caption(painter, "?", QColor(0, 0, 160), 12);
    });
}

QIcon about()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(40, 90, 200));
        painter.drawEllipse(QRectF(2.5, 2.5, 15, 15));
        caption(painter, "i", Qt::white, 12);
    });
}

// A histogram of three bars with a red line marking a value.
QIcon statistics()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(0, 0, 128));
        // The bars are 4 px wide at x = 2.5, 7.5 and 12.5 and all end at y = 17.5. Their heights
        // are 7, 13 and 9. The red line at x = 15 runs through the third bar.
        painter.drawRect(QRectF(2.5, 10.5, 4, 7));
        painter.drawRect(QRectF(7.5, 4.5, 4, 13));
        painter.drawRect(QRectF(12.5, 8.5, 4, 9));
        painter.setPen(QPen(Qt::red, 1.5));
        painter.drawLine(QPointF(15, 2), QPointF(15, 18));
    });
}

// Two pages, a Latin and a Hebrew letter: the texts to choose from.
QIcon texts()
{
    return painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        // The two pages are 8.5 px wide and touch at x = 10. Each letter is centred on its own
        // page.
        painter.drawRect(QRectF(1.5, 3.5, 8.5, 13));
        painter.drawRect(QRectF(10, 3.5, 8.5, 13));
        painter.setFont(ProgramFonts::arial(9, true));
        painter.setPen(QColor(0, 0, 160));
        painter.drawText(QRectF(1.5, 3.5, 8.5, 13), Qt::AlignCenter, QStringLiteral("A"));
        painter.drawText(QRectF(10, 3.5, 8.5, 13), Qt::AlignCenter, QStringLiteral("\u05D0"));
    });
}

} // namespace ToolIcons
