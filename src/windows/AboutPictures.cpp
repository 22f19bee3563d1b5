/*
 * Supplies the about box's two pictures: the logo, loaded from the embedded resources once they
 * are registered, and an icon painted at any requested size.
 */
#include "AboutPictures.h"

#include "windows/AuxResources.h"

#include <QPainter>

namespace AboutPictures {

namespace {

const QColor kNight(0x1F, 0x3A, 0x58);
const QColor kShell(60, 140, 60);
const QColor kSkin(150, 200, 110);
const QColor kMark(230, 30, 30);

} // namespace

QPixmap stillLogo()
{
    initialiseAuxResources();
    return QPixmap(QStringLiteral(":/acercade/Logo.png"));
}

QPixmap programIcon(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing happens on a 32-by-32 grid scaled to the pixmap, so a 64-by-64 icon doubles every
    // coordinate.
    painter.scale(size.width() / 32.0, size.height() / 32.0);
    painter.setPen(QPen(kNight, 1));
    painter.setBrush(kSkin);
    // The two legs, then the head at the right.
    for (const double x : {8.0, 19.0})
        painter.drawRect(QRectF(x, 20, 4, 6));
    painter.drawEllipse(QRectF(24, 12, 7, 6));
    painter.setBrush(kShell);
    // Qt angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of the ellipse
    // as the shell's dome.
    painter.drawChord(QRectF(2, 6, 24, 30), 0, 180 * 16);
    // The two lines split the dome into letter cells.
    painter.drawLine(QPointF(14, 6), QPointF(14, 21));
    painter.drawLine(QPointF(6, 14), QPointF(22, 14));
    painter.setBrush(kMark);
    painter.drawEllipse(QPointF(9.5, 17.5), 2, 2);
    return picture;
}

} // namespace AboutPictures
