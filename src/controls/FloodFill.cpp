/*
 * Fills with a stack of pending points instead of recursion, so the size of the region does not
 * add to the call depth.
 */
#include "FloodFill.h"

#include <vector>

void floodFill(QImage& picture, QPoint seed, QRgb target, QColor replacement)
{
    const QRgb fill = replacement.rgb();
    // A fill equal to the target would leave the filled pixels still matching, so the loop would
    // never end; this case returns at once.
    if (!picture.rect().contains(seed) || picture.pixel(seed) != target || fill == target)
        return;
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        if (!picture.rect().contains(at) || picture.pixel(at) != target)
            continue;
        picture.setPixel(at, fill);
        pending.insert(pending.end(), {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)});
    }
}
