#pragma once

#include "controls/TLEDStyle.h"

#include <QImage>
#include <QSize>
#include <QString>

// The template pictures of the LED lamps: the body in pure green #00FF00, the surround in silver #C0C0C0,
// shading in black, white and grey. A lamp recolours body and surround by flood fill, so both must be single
// connected regions of exactly those colours.
namespace LedTemplates {

inline constexpr QRgb kBody = 0xFF00FF00;
inline constexpr QRgb kSurround = 0xFFC0C0C0;

QSize size(TLEDStyle style);
// "BSM", "NSM", "BLG", ... : bordered templates start with B, the others with N.
QString name(TLEDStyle style, bool bordered);
QImage image(TLEDStyle style, bool bordered);

} // namespace LedTemplates
