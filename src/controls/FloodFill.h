#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

// Repaints with `replacement` the 4-connected region of `target` pixels that contains `seed`. Nothing changes
// when the seed lies outside the picture or is not of the target colour.
void floodFill(QImage& picture, QPoint seed, QRgb target, QColor replacement);
