#pragma once

#include "matrixview/MatrixPicture.h"

#include <QImage>
#include <QString>

namespace zelvor {
class SearchModel;
}

// What a matrix's picture takes from the window rather than from the results: how the user has set it up.
struct MatrixPictureView
{
    bool whiteBackground = false; // Modo_Fondo 1
    int cursorCell = 1;           // the cell the cursor readout shows
    QString footer;               // the window's title: name, date and time
    QImage logo;                  // may be null
};

// The picture of matrix `index` of the model's current list, made from the results alone: the grid's letters from
// the matrix text, every term's marks where the matrix window puts its markers (a later term over an earlier one),
// the red frame around the primary term's rows, each row mirrored on a text read right to left, the terms and
// letters in the text's glyphs, the legend of the ten slots, the description fields, the counters
// and the matrix's proximity score. The window, the printer and the picture files all draw this one picture, so a
// change of the window's layout cannot change what is printed. Precondition: 0 <= index < the list's size.
MatrixPicture buildMatrixPicture(const zelvor::SearchModel& model, int index, const MatrixPictureView& view);
