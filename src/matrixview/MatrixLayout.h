#pragma once

namespace zelvor {

// Pixel geometry of the matrix grid and of what lies over it, computed from the place of the first cell so that
// markers and frame lines always cover the cells they belong to, whatever font or style the grid is drawn with.
class MatrixLayout
{
public:
    static constexpr int kCellWidth = 11; // without the 1-pixel line between cells
    static constexpr int kCellHeight = 14;
    static constexpr int kPitchX = kCellWidth + 1;
    static constexpr int kPitchY = kCellHeight + 1;
    static constexpr int kMarkerWidth = 11;
    static constexpr int kMarkerHeight = 12;

    struct Point
    {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };

    // `firstCell`: the top-left pixel of the inside of the grid's top-left cell, in window coordinates: cell 1, or
    // cell 56 when `rightToLeft` (a text read right to left has each row's first letter at its right).
    explicit MatrixLayout(Point firstCell, bool rightToLeft = false) : m_first(firstCell), m_rightToLeft(rightToLeft) {}

    // The column (0 at the left) where cell (1..1400) is shown.
    int shownColumn(int cell) const
    {
        const int column = (cell - 1) % 56;
        return m_rightToLeft ? 55 - column : column;
    }
    // The cell (1..1400) shown at grid row and column (0-based, column 0 at the left).
    int cellShownAt(int row, int column) const { return row * 56 + (m_rightToLeft ? 55 - column : column) + 1; }
    // The left edge of the grid's inside.
    int left() const { return m_first.x; }

    // Top-left pixel of the inside of cell (1..1400), row-major.
    Point cellOrigin(int cell) const
    {
        const int row = (cell - 1) / 56;
        return {m_first.x + kPitchX * shownColumn(cell), m_first.y + kPitchY * row};
    }
    // `Calcula_Posicion`: a marker sits inside its cell, one pixel below the cell's top.
    Point markerOrigin(int cell) const
    {
        const Point origin = cellOrigin(cell);
        return {origin.x, origin.y + 1};
    }
    // The red lines framing a primary term of `length` letters: two pixels above its first marker and one pixel
    // below its last, and one pixel either side of the centre column.
    int frameTop(int firstRow) const { return markerOrigin(firstRow * 56 + 28).y - 2; }
    int frameBottom(int lastRow) const { return markerOrigin(lastRow * 56 + 28).y + kMarkerHeight + 1; }
    int frameLeft() const { return markerOrigin(28).x - 1; }
    int frameRight() const { return markerOrigin(28).x + kMarkerWidth; }
    // The cell (1..1400) under a window pixel, or 0 outside the grid.
    int cellAt(Point pixel) const
    {
        const int column = floorDivide(pixel.x - m_first.x, kPitchX);
        const int row = floorDivide(pixel.y - m_first.y, kPitchY);
        if (column < 0 || column >= 56 || row < 0 || row >= 25)
            return 0;
        return cellShownAt(row, column);
    }

private:
    static int floorDivide(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

    Point m_first;
    bool m_rightToLeft;
};

} // namespace zelvor
