#pragma once

#include "matrixview/MatrixPicture.h"

#include <QByteArray>
#include <QString>

// The picture files the matrix window exports.
enum class PictureFormat
{
    Png,
    Svg,
    Pdf
};

// The resolution of an exported PNG; the page's units are the window's 96-dpi pixels.
inline constexpr int kPngDotsPerInch = 200;
inline constexpr double kPageDotsPerInch = 96;

// The title inside SVG and PDF files.
inline const QString kMatrixPictureTitle = QStringLiteral("Zelvor. Matriz de Coincidencias.");

// Whether this build writes SVG files (with Qt SVG); without it, SVG is neither offered nor written.
inline constexpr bool kSvgPictures = ZELVOR_WITH_SVG;

// "png", "svg" or "pdf".
QString pictureSuffix(PictureFormat format);

// `file` as it is when it already ends in ".<suffix>" of `format` (any case), otherwise with that suffix added,
// so that the file's name always tells its type.
QString withPictureSuffix(const QString& file, PictureFormat format);

// The matrix page (MatrixPage) encoded as `format`: a PNG at kPngDotsPerInch, an SVG of 797 × 562 pixels or a
// one-page PDF of the page's own size, the last two with text and rectangles. Empty when drawing failed, or for an
// SVG where kSvgPictures is false.
QByteArray matrixPictureBytes(const MatrixPicture& picture, PictureFormat format);

struct ExportResult
{
    bool written = false;
    QString reason; // why nothing was written, in Spanish, for the error box
};

// Writes the matrix page to `file` as `format`, atomically: a failure leaves any earlier file of that name as it
// was. The reason of a failure names the folder or file at fault.
ExportResult exportMatrixPicture(const MatrixPicture& picture, PictureFormat format, const QString& file);
