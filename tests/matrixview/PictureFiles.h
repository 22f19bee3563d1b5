#pragma once

#include "matrixview/MatrixExport.h"
#include "matrixview/MatrixPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#if ZELVOR_WITH_SVG
#include <QSvgRenderer>
#endif
#include <QXmlStreamReader>

#include <cmath>

// Reading exported matrix pictures back: as images at the PNG's resolution, and as text.
namespace PictureFiles {

inline double pngScale()
{
    return kPngDotsPerInch / 96.0;
}

// The picture in `file` drawn as an image of the exported PNG's size; a null image when it does not parse.
inline QImage raster(const QString& file, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return QImage(file, "PNG");
#if ZELVOR_WITH_SVG
    case PictureFormat::Svg: {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            return {};
        QImage image(static_cast<int>(std::ceil(MatrixPage::kWidth * pngScale())),
                     static_cast<int>(std::ceil(MatrixPage::kHeight * pngScale())), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
    }
#else
    case PictureFormat::Svg:
        return {};
#endif
    case PictureFormat::Pdf: {
        const QString stem = file + "-raster";
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-r", QString::number(kPngDotsPerInch), "-png", "-singlefile", file, stem});
        if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0)
            return {};
        return QImage(stem + ".png");
    }
    }
    return {};
}

// The colour of `image` at a point given in page units.
inline QColor colourAt(const QImage& image, QPointF page)
{
    const double scale = image.width() / MatrixPage::kWidth;
    return image.pixelColor(static_cast<int>(page.x() * scale), static_cast<int>(page.y() * scale));
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 10)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The colour a cell shows where its letter never reaches: just inside the top-left corner of its marker.
inline QColor cellColour(const QImage& image, int cell)
{
    return colourAt(image, MatrixPage::markerRect(cell).topLeft() + QPointF(0.75, 0.75));
}

// Whether a letter is drawn in the cell: a near-black pixel in its middle.
inline bool cellHasInk(const QImage& image, int cell)
{
    const double scale = image.width() / MatrixPage::kWidth;
    const QRectF middle = MatrixPage::cellRect(cell).adjusted(2, 2, -2, -2);
    for (int y = static_cast<int>(middle.top() * scale); y < middle.bottom() * scale; ++y) {
        for (int x = static_cast<int>(middle.left() * scale); x < middle.right() * scale; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::max({pixel.red(), pixel.green(), pixel.blue()}) < 90)
                return true;
        }
    }
    return false;
}

// The text of a picture file: the SVG's text elements one after another, or the PDF's text as pdftotext
// lays it out; all white space removed.
inline QString text(const QString& file, PictureFormat format)
{
    QString all;
    if (format == PictureFormat::Svg) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        QXmlStreamReader svg(&in);
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text"))
                all += svg.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    } else if (format == PictureFormat::Pdf) {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
        pdftotext.waitForFinished(30000);
        all = QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    all.remove(QRegularExpression("\\s"));
    return all;
}

} // namespace PictureFiles
