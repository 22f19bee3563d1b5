/*
 * Builds the sample images and the two-frame GIF that the decoder tests share. patternImage fills
 * indices with (3x + 5y + xy) mod colours so neighbouring pixels differ, and solidImage repeats
 * one index. twoFrameSample notes the byte offsets before and after each image.
 */
#include "GifSamples.h"

namespace zelvor::test {

TestImage patternImage(int width, int height, int colours, int left, int top)
{
    TestImage wanted{.left = left, .top = top, .width = width, .height = height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            wanted.indices.push_back(static_cast<std::uint8_t>((x * 3 + y * 5 + x * y) % colours));
    return wanted;
}

TestImage solidImage(int width, int height, std::uint8_t index, int left, int top)
{
    return TestImage{.left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .indices = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, index)};
}

SampleFile twoFrameSample()
{
    GifBuilder builder(12, 10, distinctPalette(4));
    builder.repeat(3).comment("first frame").control({.disposal = 1, .delayHundredths = 5});
    SampleFile sample;
    // Taken after the repeat, comment and control blocks, so the range covers only what image()
    // appends.
    sample.frameStarts.push_back(builder.bytes().size());
    builder.image(patternImage(12, 10, 4));
    sample.frameEnds.push_back(builder.bytes().size());
    TestImage second = patternImage(7, 9, 16, 2, 1);
    second.localPalette = distinctPalette(16);
    second.interlaced = true;
    // This control falls between the two recorded ranges.
    builder.control({.disposal = 2, .delayHundredths = 20, .transparentIndex = 3});
    sample.frameStarts.push_back(builder.bytes().size());
    builder.image(second);
    sample.frameEnds.push_back(builder.bytes().size());
    sample.bytes = builder.finish();
    return sample;
}

} // namespace zelvor::test
