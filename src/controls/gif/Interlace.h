#pragma once

#include <cstdint>
#include <vector>

namespace zelvor {

// The picture rows in the order an interlaced image sends them: every 8th row from 0, every 8th from 4,
// every 4th from 2, then every 2nd from 1.
std::vector<int> interlacedRowOrder(int height);

// Puts the rows of an interlaced image, received in stream order, back in top-to-bottom order.
std::vector<std::uint8_t> deinterlace(const std::vector<std::uint8_t>& streamOrder, int width, int height);

} // namespace zelvor
