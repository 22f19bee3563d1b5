#pragma once

namespace zelvor {

struct GifRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const GifRect&) const = default;
};

struct GifPlacementOptions
{
    bool center = false;
    bool stretch = false;
    bool tile = false;
};

// Where the composition goes in the control.
struct GifPlacement
{
    enum class Mode
    {
        Nothing, // an empty composition
        Stretch, // scaled to `area`, the whole control (Stretch set and the sizes differ)
        Tile,    // repeated from the top-left corner over `area`: (control div logical + 1) copies each way
        Once,    // at `area`: centred ((control - logical) div 2 each way) or at the top-left corner
    };

    Mode mode = Mode::Nothing;
    GifRect area;

    bool operator==(const GifPlacement&) const = default;

    static GifPlacement place(int controlWidth, int controlHeight, int logicalWidth, int logicalHeight,
                              const GifPlacementOptions& options);

    // Whether the picture paints every pixel of the control, so that nothing behind it needs drawing first.
    static bool coversControl(int controlWidth, int controlHeight, int logicalWidth, int logicalHeight,
                              const GifPlacementOptions& options);
};

} // namespace zelvor
