// Feeds arbitrary bytes to the GIF decoder and, when they decode, plays the frames through the composition:
// every step, a frame chosen by hand, Animate off and Loop on. It must never crash, read out of bounds nor
// allocate beyond the decoder's limits.

#include "controls/gif/GifDecoder.h"
#include "controls/gif/GifPlacement.h"
#include "controls/gif/GifPlayer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zelvor::GifDecodeResult result = zelvor::GifDecoder::decode(std::span<const std::uint8_t>(data, size));
    if (!result.ok())
        return 0;
    const int width = result.animation.width;
    const int height = result.animation.height;
    // Screens up to the decoder's limit are legal, but composing a 64 MB canvas for every input would only
    // slow the fuzzer down; the composition's code is the same at any size.
    if (static_cast<std::int64_t>(width) * height > (std::int64_t{1} << 20))
        return 0;
    zelvor::GifPlayer player;
    player.setAnimate(true);
    player.load(std::make_shared<const zelvor::GifAnimation>(std::move(result.animation)));
    const int frames = player.frameCount();
    for (int step = 0; step < 2 * frames + 2; ++step)
        player.step();
    player.setCurrentFrame(frames);
    player.setCurrentFrame(frames / 2 + 1);
    player.setAnimate(false);
    player.setLoop(true);
    player.setAnimate(true);
    player.step();
    player.step();
    zelvor::GifPlacement::place(105, 105, width, height, {.center = true});
    return 0;
}
