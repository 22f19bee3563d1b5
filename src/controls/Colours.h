#pragma once

#include <QColor>

// The program's colours, as RGB.
namespace Colours {

inline const QColor kCream(254, 245, 216);
inline const QColor kLightOrange(253, 206, 142);
inline const QColor kAqua(0, 255, 255);
inline const QColor kLime(0, 255, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kSilver(192, 192, 192);
inline const QColor kGrey(128, 128, 128);
inline const QColor kGreen(0, 128, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kDarkBlue(0x1F, 0x3A, 0x58); // the no-hits panel and its lamps' surround

// The colour of term slot 1..10, the same in every window.
QColor termColour(int slot);

} // namespace Colours
