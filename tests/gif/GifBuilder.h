#pragma once

#include "controls/gif/GifColour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvor::test {

struct TestImage
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices{};   // width × height, top to bottom
    std::vector<GifColour> localPalette{}; // none when empty
    bool interlaced = false;
    int minCodeSize = 0; // 0: the smallest that holds every index (at least 2)
    std::size_t subBlockSize = 255;
};

struct TestControl
{
    int disposal = 0;
    int delayHundredths = 0;
    std::optional<int> transparentIndex{};
};

// Writes GIF files block by block, in the order the calls come, for the decoder's tests.
class GifBuilder
{
public:
    explicit GifBuilder(int width, int height, const std::vector<GifColour>& globalPalette = {});

    GifBuilder& control(const TestControl& wanted);
    GifBuilder& repeat(int count);
    GifBuilder& comment(const std::string& text);
    GifBuilder& plainText();
    GifBuilder& application(const std::string& identifier, const std::vector<std::uint8_t>& data);
    GifBuilder& image(const TestImage& wanted);
    // An image whose data (initial code size byte and sub-blocks) is given as it is.
    GifBuilder& imageWithData(const TestImage& wanted, const std::vector<std::uint8_t>& data);
    GifBuilder& raw(const std::vector<std::uint8_t>& bytes);

    std::vector<std::uint8_t> bytes() const { return m_bytes; } // without the trailer
    std::vector<std::uint8_t> finish() const;                   // with the trailer

private:
    void word(int value);
    void palette(const std::vector<GifColour>& colours);
    void descriptor(const TestImage& wanted);

    std::vector<std::uint8_t> m_bytes;
};

// Bits of the smallest table that holds `entries` colours (at least 1).
int paletteBitsFor(std::size_t entries);
// `count` colours, all different.
std::vector<GifColour> distinctPalette(int count);
// The frame's picture re-ordered as an interlaced image sends it.
std::vector<std::uint8_t> interlacedStreamOrder(const std::vector<std::uint8_t>& indices, int width, int height);

} // namespace zelvor::test
