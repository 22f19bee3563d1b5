#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

// What the matrix window shows, as plain data: enough to draw the matrix on a page or into a picture file
// without the window. The window fills it from its controls (TFormMatriz::picture), so that the printed and the
// exported matrix are the matrix on the screen.
struct MatrixPicture
{
    static constexpr int kRows = 25;
    static constexpr int kColumns = 56;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int kTerms = 10;

    struct Cell
    {
        QString letter; // empty when the matrix text is shorter than the grid
        QColor mark;    // the colour of the topmost term marking the cell; invalid when none does
    };

    struct LegendRow
    {
        QColor colour;
        QString legend;  // the term as typed, with its settings (the colour box)
        QString letters; // the letters searched
        QString count;   // matrices holding the term
    };

    struct Description
    {
        QString direction; // "Dir." or "Inv."
        QString number;    // "Mtz.." and a number
        QString position;  // "Ini.." start and "Dst.." step
    };

    std::array<Cell, kCells> cells{}; // row after row, cell number c at index c - 1
    bool whiteBackground = false;     // white grid, otherwise grey
    // The text reads right to left: each row is drawn mirrored, its first letter at its right (cell c of a row in
    // the place of column 55 - c's), and the frame with it.
    bool rightToLeft = false;
    // The rows boxed by the red frame around the primary term (0-based, inclusive); no horizontal frame lines
    // when either is outside the grid.
    int frameFirstRow = -1;
    int frameLastRow = -1;

    std::array<LegendRow, kTerms> legend{};

    Description shown;                  // the matrix on screen
    std::optional<Description> primary; // the primary hit, when secondary results exist
    QString primaryLabel;               // stands in the second row when `primary` is empty

    QString matrixNumber; // of the list, 1-based
    QString matrixTotal;
    QString cursorCell;
    QString directHits;
    QString inverseHits;
    QString strandJoined; // "Primaria Hebra Unida .. Si"
    QString score;        // "Puntuación 3,21" above the legend; empty: no panel

    QString footer; // the window's title: name, date and time
    QImage logo;    // may be null: the footer then has no picture

    QFont font;       // the grid's and the boxes'
    QFont labelFont;  // the primary label's
    QFont footerFont; // the title's in the footer
};
