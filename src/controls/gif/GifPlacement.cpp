/*
 * Works out where the composition is drawn inside the control, checking stretch, then tile, then
 * center, then the top-left default; coversControl says whether that placement paints the whole
 * control.
 */
#include "GifPlacement.h"

namespace zelvor {

GifPlacement GifPlacement::place(int controlWidth, int controlHeight, int logicalWidth, int logicalHeight,
                                 const GifPlacementOptions& options)
{
    if (logicalWidth <= 0 || logicalHeight <= 0)
        return {};
    if (options.stretch && (controlWidth != logicalWidth || controlHeight != logicalHeight))
        return {Mode::Stretch, GifRect{0, 0, controlWidth, controlHeight}};
    if (options.tile) {
        // One extra copy each way covers any remainder: a 100-wide control and a 30-wide logical
        // screen give 4 columns, 120 wide.
        const int columns = controlWidth / logicalWidth + 1;
        const int rows = controlHeight / logicalHeight + 1;
        return {Mode::Tile, GifRect{0, 0, columns * logicalWidth, rows * logicalHeight}};
    }
    // A logical screen larger than the control gives negative offsets.
    if (options.center)
        return {Mode::Once, GifRect{(controlWidth - logicalWidth) / 2, (controlHeight - logicalHeight) / 2,
                                    logicalWidth, logicalHeight}};
    return {Mode::Once, GifRect{0, 0, logicalWidth, logicalHeight}};
}

bool GifPlacement::coversControl(int controlWidth, int controlHeight, int logicalWidth, int logicalHeight,
                                 const GifPlacementOptions& options)
{
    if (logicalWidth <= 0 || logicalHeight <= 0)
        return false;
    return options.tile || options.stretch || (logicalWidth >= controlWidth && logicalHeight >= controlHeight);
}

} // namespace zelvor
