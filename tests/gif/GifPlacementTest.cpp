/*
 * Checks how GifPlacement lays out a 40 × 30 composition inside controls of several sizes. Each
 * named case pairs options with the mode and rectangle expected from place and the answer expected
 * from coversControl, so one table holds both functions to the same layout.
 */
#include "controls/gif/GifPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelvor {

namespace {

using Mode = GifPlacement::Mode;

struct PlacementCase
{
    std::string name;
    int controlWidth;
    int controlHeight;
    GifPlacementOptions options;
    GifPlacement expected; // for a 40 × 30 composition
    // True when the placed composition leaves no part of the control uncovered.
    bool covers;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c)
{
    return out << c.name;
}

class GifPlacementTest : public ::testing::TestWithParam<PlacementCase>
{};

TEST_P(GifPlacementTest, PlacesTheCompositionInTheControl)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(GifPlacement::place(c.controlWidth, c.controlHeight, 40, 30, c.options), c.expected);
    EXPECT_EQ(GifPlacement::coversControl(c.controlWidth, c.controlHeight, 40, 30, c.options), c.covers);
}

// Centring uses integer halves: (105 − 40) / 2 = 32 and (105 − 30) / 2 = 37. In a 20×10 control
// both offsets go negative to −10, and the picture covers it. Stretch to the same size falls back
// to Once, and Stretch beats Tile. Tiling always adds one more column and row, even when the size
// divides exactly: 80 / 40 + 1 = 3 columns, 120 wide.
INSTANTIATE_TEST_SUITE_P(
    Options, GifPlacementTest,
    ::testing::Values(
        PlacementCase{"TopLeft", 105, 105, {}, {Mode::Once, {0, 0, 40, 30}}, false},
        PlacementCase{"Centred", 105, 105, {.center = true}, {Mode::Once, {32, 37, 40, 30}}, false},
        PlacementCase{"CentredInASmallerControl", 20, 10, {.center = true}, {Mode::Once, {-10, -10, 40, 30}}, true},
        PlacementCase{"Stretched", 105, 60, {.stretch = true}, {Mode::Stretch, {0, 0, 105, 60}}, true},
        PlacementCase{"StretchOfTheSameSizeIsPlain",
                      40,
                      30,
                      {.center = true, .stretch = true},
                      {Mode::Once, {0, 0, 40, 30}},
                      true},
        PlacementCase{
            "StretchWinsOverTile", 50, 50, {.stretch = true, .tile = true}, {Mode::Stretch, {0, 0, 50, 50}}, true},
        // 105 div 40 + 1 = 3 columns, 105 div 30 + 1 = 4 rows.
        PlacementCase{"Tiled", 105, 105, {.center = true, .tile = true}, {Mode::Tile, {0, 0, 120, 120}}, true},
        PlacementCase{"TiledExactly", 80, 60, {.tile = true}, {Mode::Tile, {0, 0, 120, 90}}, true}),
    [](const auto& info) { return info.param.name; });

// A zero width or height gives Mode::Nothing and never covers, whatever the options.
TEST(GifPlacement, HasNothingToPlaceForAnEmptyComposition)
{
    EXPECT_EQ(GifPlacement::place(105, 105, 0, 30, {.tile = true}).mode, Mode::Nothing);
    EXPECT_FALSE(GifPlacement::coversControl(105, 105, 40, 0, {.stretch = true}));
}

} // namespace

} // namespace zelvor
