#pragma once

#include "controls/gif/GifAnimation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zelvor {

// The composition of an animation's frames at its logical size, one 0xAARRGGBB pixel each (premultiplied
// alpha, ready for QImage::Format_ARGB32_Premultiplied). Alpha 0 marks where the background behind the
// control shows: the "mask" of the format's AND/XOR drawing, folded into the picture. Animations without any
// transparent frame have no mask, so their background is opaque black instead.
class GifComposer
{
public:
    GifComposer() = default;
    explicit GifComposer(std::shared_ptr<const GifAnimation> animation);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }
    std::uint32_t pixel(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    bool showsBackground(int x, int y) const { return (pixel(x, y) >> 24) == 0; }

    // Black everywhere, and the background showing everywhere when there is a mask.
    void reset();
    // Draws frame `index` (0-based) over what is there: its opaque pixels replace, its transparent ones keep.
    void draw(int index);
    // Undoes frame `index` as its disposal method says, before the next frame is drawn.
    void dispose(int index);

private:
    struct Area
    {
        int left;
        int top;
        int right;
        int bottom;
    };

    Area areaOf(const TFrame& frame) const;
    void save(int index, const Area& area);
    void restore(int index, const Area& area);
    void fill(const Area& area, std::uint32_t value);

    std::shared_ptr<const GifAnimation> m_animation;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t m_background = 0;
    std::vector<std::uint32_t> m_pixels;
    std::vector<std::vector<std::uint32_t>> m_saved; // what lay under each frame with disposal 3
};

} // namespace zelvor
