/*
 * Computes the four-pass row order of an interlaced GIF image and uses it to move stream-order
 * rows back to their picture rows.
 */
#include "Interlace.h"

#include <algorithm>
#include <cstddef>

namespace zelvor {

std::vector<int> interlacedRowOrder(int height)
{
    struct Pass
    {
        int first;
        int step;
    };
    // Height 10 gives rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    static constexpr Pass kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(std::max(height, 0)));
    for (const Pass& pass : kPasses)
        for (int row = pass.first; row < height; row += pass.step)
            rows.push_back(row);
    return rows;
}

std::vector<std::uint8_t> deinterlace(const std::vector<std::uint8_t>& streamOrder, int width, int height)
{
    std::vector<std::uint8_t> picture(streamOrder.size());
    const std::vector<int> rows = interlacedRowOrder(height);
    const auto rowBytes = static_cast<std::ptrdiff_t>(width);
    // The i-th row received is copied to picture row rows[i]; streamOrder must hold width × height
    // bytes.
    for (std::size_t received = 0; received < rows.size(); ++received)
        std::copy_n(streamOrder.begin() + static_cast<std::ptrdiff_t>(received) * rowBytes, rowBytes,
                    picture.begin() + rows[received] * rowBytes);
    return picture;
}

} // namespace zelvor
