/*
 * Builds searched SearchModel fixtures and checks what the matrix view derives from them.
 * primaryMarkers and secondaryMarkers give 1-based cells of the 56-column matrix text, each with
 * the letter it shows. describeMatrix takes its fields from fixed columns of termListLines
 * records. MatrixLayout converts between cell numbers and pixel positions, left to right or
 * mirrored, and gives the frame's edges; cellAt answers 0 for a pixel outside every cell.
 */
#include "matrixview/MatrixMarks.h"
#include "engine/Formats.h"
#include "engine/ResultTexts.h"
#include "matrixview/MatrixLayout.h"
#include "tests/support/SearchedModel.h"

#include <gtest/gtest.h>

#include <set>

namespace zelvor {

namespace {

// Keeps the order of the marker list, so a test can read a term's letters in marker order.
std::vector<int> cellsOf(const std::vector<Marker>& markers, int term)
{
    std::vector<int> cells;
    for (const Marker& marker : markers) {
        if (marker.term == term)
            cells.push_back(marker.cell);
    }
    return cells;
}

} // namespace

TEST(MatrixMarks, ThePrimaryTermRunsDownTheCentreColumn)
{
    SearchModel model;
    model.setStrandText(fixtures::randomStrand(200, 7, "abcdefgh"));
    model.setDistanceIndex(distanceIndex(30));
    model.setTypedTerm("ABCD");
    model.runPrimary(false, nullptr);
    const std::string matrix = model.matrixText(0);
    const std::vector<Marker> markers = primaryMarkers(model, matrix);
    // One marker per letter of ABCD, all for term 1, since no secondary term was searched.
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(cellsOf(markers, 1), (std::vector<int>{588, 644, 700, 756})); // rows 10-13, column 27
    std::string letters;
    for (const Marker& marker : markers)
        letters += marker.character;
    const bool reverse = model.termList(1)[0].reverse;
    // Markers follow the term's letters, so a hit found reversed in the strand reads dcba.
    EXPECT_EQ(letters, reverse ? "dcba" : "abcd");
}

TEST(MatrixMarks, WithoutSecondaryResultsTheFirstRowDescribesThePrimaryHit)
{
    const SearchModel model = fixtures::searchedModel();
    // Index 2 is the third matrix, so its number reads Mtz..3.
    const MatrixDescription description = describeMatrix(model, 2);
    const std::string record = termListLines(model, 1)[2];
    // The first four characters of the primary record give the direction, and characters 17 to 44
    // give the position.
    EXPECT_EQ(description.direction, record.substr(0, 4));
    EXPECT_EQ(description.number, "Mtz..3");
    EXPECT_EQ(description.position, record.substr(17, 28));
    EXPECT_FALSE(description.secondary);
    EXPECT_TRUE(secondaryMarkers(model, 2, model.matrixText(2)).empty());
}

TEST(MatrixMarks, WithSecondaryResultsTheSecondRowDescribesThePrimaryHit)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    const std::string deepest = termListLines(model, 3)[1];
    // termList(3) holds the deepest secondary results; its record at index 1 belongs to matrix
    // index 1 and names, in characters 11 to 14, the 1-based key of the primary hit it came from.
    const int hit = model.termList(3)[1].matrixKey;
    EXPECT_EQ(deepest.substr(11, 4), leftAligned(hit, 4));
    const MatrixDescription description = describeMatrix(model, 1);
    EXPECT_EQ(description.number, "Mtz..2");
    EXPECT_EQ(description.position, deepest.substr(17, 28));
    ASSERT_TRUE(description.secondary);
    EXPECT_EQ(description.primaryNumber, "Mtz.." + std::to_string(hit));
    // The key counts from 1, hence hit - 1 into the primary list's lines.
    EXPECT_EQ(description.primaryPosition, termListLines(model, 1)[static_cast<size_t>(hit - 1)].substr(17, 28));
}

TEST(MatrixMarks, SecondaryMarkersRepeatTheLettersOfTheirCells)
{
    const SearchModel model = fixtures::searchedModel({"DEFGH", "ABCDE"});
    for (int index = 0; index < static_cast<int>(model.matrices().size()); ++index) {
        const std::string matrix = model.matrixText(index);
        const std::vector<Marker> markers = secondaryMarkers(model, index, matrix);
        // Each secondary term has five letters, DEFGH as term 2 and ABCDE as term 3, so each has
        // five markers in every matrix.
        ASSERT_EQ(cellsOf(markers, 2).size(), 5u);
        ASSERT_EQ(cellsOf(markers, 3).size(), 5u);
        std::string second;
        for (const Marker& marker : markers) {
            // Marker cells count from 1, so cell c reads the matrix text at c - 1.
            EXPECT_EQ(marker.character, matrix[static_cast<size_t>(marker.cell - 1)]);
            if (marker.term == 2)
                second += marker.character;
        }
        // DEFGH may be found in either reading direction.
        EXPECT_TRUE(second == "defgh" || second == "hgfed") << second;
    }
}

TEST(MatrixLayout, PlacesMarkersInsideTheirCells)
{
    const MatrixLayout layout({16, 16});
    // These expectations put columns 12 pixels apart and rows 15: cell 56 at 16 + 55·12 = 676,
    // cell 57 one row down at 17 + 15 = 32, cell 1400 in row 24 at 17 + 24·15 = 377.
    EXPECT_EQ(layout.markerOrigin(1), (MatrixLayout::Point{16, 17}));
    EXPECT_EQ(layout.markerOrigin(56), (MatrixLayout::Point{676, 17}));
    EXPECT_EQ(layout.markerOrigin(57), (MatrixLayout::Point{16, 32}));
    EXPECT_EQ(layout.markerOrigin(1400), (MatrixLayout::Point{676, 377}));
    // Cell 28 is column 27: 16 + 27·12 = 340.
    EXPECT_EQ(layout.markerOrigin(28).x, 340);
}

// A row read right to left starts at the grid's right: cell c sits in column 55 - c's, and a pixel reads back the
// cell shown there.
TEST(MatrixLayout, MirrorsEachRowRightToLeft)
{
    const MatrixLayout layout({16, 16}, true);
    EXPECT_EQ(layout.markerOrigin(1), (MatrixLayout::Point{676, 17}));
    EXPECT_EQ(layout.markerOrigin(56), (MatrixLayout::Point{16, 17}));
    EXPECT_EQ(layout.markerOrigin(57), (MatrixLayout::Point{676, 32}));
    // Mirrored, cell 28 sits in column 55 - 27 = 28: 16 + 28·12 = 352.
    EXPECT_EQ(layout.markerOrigin(28).x, 352);
    EXPECT_EQ(layout.left(), 16);
    // Includes both centre cells and the first and last cells of rows, so cellAt must undo the
    // mirroring to read each cell back.
    for (int cell : {1, 28, 29, 56, 57, 700, 1400}) {
        const MatrixLayout::Point origin = layout.cellOrigin(cell);
        EXPECT_EQ(layout.cellAt({origin.x + 5, origin.y + 5}), cell);
    }
    // The frame moves one 12-pixel column right, from its unmirrored 339 to 351.
    EXPECT_EQ(layout.frameLeft(), 351);
    EXPECT_EQ(layout.frameRight(), 363);
}

// One row of the frame table: a primary term's length and the expected top and bottom pixel rows
// of its frame.
struct FrameCase
{
    int length;
    int top;
    int bottom;
};

class FrameLinesTest : public ::testing::TestWithParam<FrameCase>
{};

TEST_P(FrameLinesTest, BoxTheLettersOfThePrimaryTerm)
{
    const MatrixLayout layout({16, 16});
    const int first = primaryFirstRow(GetParam().length);
    EXPECT_EQ(layout.frameTop(first), GetParam().top);
    EXPECT_EQ(layout.frameBottom(first + GetParam().length - 1), GetParam().bottom);
    // The frame's sides stay at the centre column whatever the length: 339, one pixel left of cell
    // 28's marker at 340, to 339 + 12.
    EXPECT_EQ(layout.frameLeft(), 339);
    EXPECT_EQ(layout.frameRight(), 351);
}

// With row r's top at 15 + 15·r, length 3 frames rows 11 to 13 (180, and 15 + 15·14 = 225), length
// 4 rows 10 to 13, and length 20 rows 2 to 21 (45 and 345).
INSTANTIATE_TEST_SUITE_P(Table, FrameLinesTest,
                         ::testing::Values(FrameCase{3, 180, 225}, FrameCase{4, 165, 225}, FrameCase{20, 45, 345}));

TEST(MatrixLayout, FindsTheCellUnderAPixel)
{
    const MatrixLayout layout({15, 15});
    // With origin 15, (15, 15) is the grid's first pixel; the second point lies 10 and 13 pixels
    // into column 55 of row 24, which is cell 1400.
    EXPECT_EQ(layout.cellAt({15, 15}), 1);
    EXPECT_EQ(layout.cellAt({15 + 12 * 55 + 10, 15 + 15 * 24 + 13}), 1400);
    // A pixel one left of the grid, or just past the 56th column, gives 0.
    EXPECT_EQ(layout.cellAt({14, 15}), 0);
    EXPECT_EQ(layout.cellAt({15 + 12 * 56, 15}), 0);
}

} // namespace zelvor
