#include "LedTemplates.h"

#include <cmath>

namespace LedTemplates {

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;

bool isRound(TLEDStyle style)
{
    return style == TLEDStyle::LEDSmall || style == TLEDStyle::LEDLarge;
}

// Distance of a pixel centre from the lamp's outline, in pixels: negative inside. Round lamps use the circle,
// the others a rectangle with rounded corners, both inset by `inset` from the picture's edge.
double outlineDistance(TLEDStyle style, QSize size, int x, int y, double inset)
{
    const double cx = (size.width() - 1) / 2.0;
    const double cy = (size.height() - 1) / 2.0;
    const double dx = std::abs(x - cx);
    const double dy = std::abs(y - cy);
    if (isRound(style))
        return std::hypot(dx, dy) - (size.width() / 2.0 - inset);
    const double corner = 2.0;
    const double halfW = size.width() / 2.0 - inset - corner;
    const double halfH = size.height() / 2.0 - inset - corner;
    const double ox = std::max(dx - halfW, 0.0);
    const double oy = std::max(dy - halfH, 0.0);
    return std::hypot(ox, oy) - corner;
}

// The lit side faces the upper left: shading there is light, on the lower right dark.
bool facesLight(QSize size, int x, int y)
{
    return x + y < (size.width() + size.height()) / 2 - 1;
}

QRgb pixel(TLEDStyle style, QSize size, bool bordered, int x, int y)
{
    // A lamp without border still keeps a one-pixel frame of surround, so that the surround is one region.
    const double inset = bordered ? 2.5 : 1.0;
    const double d = outlineDistance(style, size, x, y, inset);
    const bool light = facesLight(size, x, y);
    if (d < -1.0) {
        // A small glint on the body; it sits away from the centre, where the recolouring starts.
        const double gx = x - size.width() * 0.33;
        const double gy = y - size.height() * 0.33;
        return std::hypot(gx, gy) < 1.2 ? kWhite : kBody;
    }
    if (d < 0.0)
        return light ? kGrey : kBlack;
    if (bordered && d < 1.6)
        return light ? kGrey : kWhite;
    return kSurround;
}

} // namespace

QSize size(TLEDStyle style)
{
    switch (style) {
    case TLEDStyle::LEDLarge:
    case TLEDStyle::LEDSqLarge:
        return {22, 22};
    case TLEDStyle::LEDVertical:
        return {16, 22};
    case TLEDStyle::LEDHorizontal:
        return {22, 16};
    case TLEDStyle::LEDSmall:
    case TLEDStyle::LEDSqSmall:
        break;
    }
    return {16, 16};
}

QString name(TLEDStyle style, bool bordered)
{
    static const char* const kShapes[] = {"SM", "LG", "SQSM", "SQLG", "VT", "HZ"};
    return QString(bordered ? "B" : "N") + kShapes[static_cast<int>(style)];
}

QImage image(TLEDStyle style, bool bordered)
{
    const QSize pictureSize = size(style);
    QImage picture(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < pictureSize.height(); ++y) {
        for (int x = 0; x < pictureSize.width(); ++x)
            picture.setPixel(x, y, pixel(style, pictureSize, bordered, x, y));
    }
    return picture;
}

} // namespace LedTemplates
