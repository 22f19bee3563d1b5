#include "GraphicControl.h"

#include <algorithm>

namespace zelvor {

std::optional<GraphicControl> GraphicControl::parse(std::span<const std::uint8_t> block)
{
    if (block.size() < 4)
        return std::nullopt;
    GraphicControl control;
    const int packed = block[0];
    const int disposal = (packed >> 2) & 7;
    // Values 4-7 are reserved by the format; restoring the background is the safest reading of them.
    control.disposal = disposal <= kDisposePrevious ? disposal : kDisposeBackground;
    const int hundredths = block[1] | (block[2] << 8);
    control.delayMs = std::max(1, hundredths * 10);
    control.transparent = (packed & 1) != 0;
    control.transparentIndex = block[3];
    return control;
}

} // namespace zelvor
