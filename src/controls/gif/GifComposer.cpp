#include "GifComposer.h"

#include <algorithm>

namespace zelvor {

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
constexpr std::uint32_t kShowBackground = 0u;

} // namespace

GifComposer::GifComposer(std::shared_ptr<const GifAnimation> animation)
    : m_animation(std::move(animation)), m_width(m_animation->width), m_height(m_animation->height),
      m_background(m_animation->hasTransparency() ? kShowBackground : kOpaqueBlack), m_saved(m_animation->frames.size())
{
    reset();
}

void GifComposer::reset()
{
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, m_background);
}

GifComposer::Area GifComposer::areaOf(const TFrame& frame) const
{
    // The logical size covers every frame; the clipping only guards against a hand-made animation.
    return Area{std::min(frame.left, m_width), std::min(frame.top, m_height),
                std::min(frame.left + frame.width, m_width), std::min(frame.top + frame.height, m_height)};
}

void GifComposer::draw(int index)
{
    const TFrame& frame = m_animation->frames.at(static_cast<std::size_t>(index));
    const Area area = areaOf(frame);
    if (frame.disposal == kDisposePrevious)
        save(index, area);
    // Equivalent to the AND of the frame's mask and the XOR of its picture, whose transparent pixels are
    // black: an opaque pixel replaces colour and mask, a transparent one leaves both.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (!frame.isTransparentAt(x - frame.left, y - frame.top))
                m_pixels[static_cast<std::size_t>(y) * m_width + x] = frame.pictureAt(x - frame.left, y - frame.top);
}

void GifComposer::dispose(int index)
{
    const TFrame& frame = m_animation->frames.at(static_cast<std::size_t>(index));
    if (frame.disposal == kDisposeBackground)
        fill(areaOf(frame), m_background);
    else if (frame.disposal == kDisposePrevious)
        restore(index, areaOf(frame));
}

void GifComposer::save(int index, const Area& area)
{
    std::vector<std::uint32_t>& saved = m_saved[static_cast<std::size_t>(index)];
    saved.clear();
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width;
        saved.insert(saved.end(), row + area.left, row + area.right);
    }
}

void GifComposer::restore(int index, const Area& area)
{
    std::vector<std::uint32_t>& saved = m_saved[static_cast<std::size_t>(index)];
    const auto width = static_cast<std::size_t>(area.right - area.left);
    if (saved.size() != width * static_cast<std::size_t>(area.bottom - area.top))
        return; // never drawn since the last restore: nothing to put back
    for (int y = area.top; y < area.bottom; ++y)
        std::copy_n(saved.begin() + static_cast<std::ptrdiff_t>((y - area.top) * width), width,
                    m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width + area.left);
    saved.clear();
}

void GifComposer::fill(const Area& area, std::uint32_t value)
{
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width + area.left, area.right - area.left,
                    value);
}

} // namespace zelvor
