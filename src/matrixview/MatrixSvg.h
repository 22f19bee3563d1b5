#pragma once

#include <QByteArray>

class MatrixPage;

// The matrix page as an SVG of 797 × 562 pixels, with text and rectangles; empty when drawing failed. Built only
// where Qt has its SVG module (kSvgPictures).
QByteArray matrixSvgBytes(const MatrixPage& page);
