/*
 * Turns a MatrixPicture into PNG, SVG or PDF bytes by drawing one MatrixPage, then writes them
 * through QSaveFile. exportMatrixPicture checks the folder and target first, then draws, opens,
 * writes and commits, and stops at the first failure with a Spanish reason. Drawing fails when a
 * format yields no bytes.
 */
#include "MatrixExport.h"

#include "matrixview/MatrixPage.h"
#include "matrixview/MatrixSvg.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace {

QByteArray pngBytes(const MatrixPage& page)
{
    // Page units are converted to PNG dots, and the size is rounded up so that no edge of the page
    // is cut off.
    const double scale = kPngDotsPerInch / kPageDotsPerInch;
    QImage image(static_cast<int>(std::ceil(MatrixPage::kWidth * scale)),
                 static_cast<int>(std::ceil(MatrixPage::kHeight * scale)), QImage::Format_RGB32);
    // A null image is one that could not be allocated; its empty bytes become the drawing error.
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    // An inch is 0.0254 metres, so a value of 100 would give lround(3937.007) = 3937 dots per
    // metre.
    const int dotsPerMetre = static_cast<int>(std::lround(kPngDotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        // The painter is scoped so that it ends on the image before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        page.render(painter, QRectF(image.rect()));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding gives empty bytes, the same as a failed drawing.
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray pdfBytes(const MatrixPage& page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(kMatrixPictureTitle);
    pdf.setCreator(QStringLiteral("Zelvor"));
    // PDF sizes are in points, 72 to the inch. ExactMatch keeps this size rather than a near
    // standard paper size, and zero margins give the whole page to the drawing.
    const double pointsPerUnit = 72 / kPageDotsPerInch;
    pdf.setPageLayout(
        QPageLayout(QPageSize(QSizeF(MatrixPage::kWidth * pointsPerUnit, MatrixPage::kHeight * pointsPerUnit),
                              QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    page.render(painter, QRectF(0, 0, pdf.width(), pdf.height()));
    // Ending the painter finishes the PDF into the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

// Why the file could not be opened for writing.
QString openReason(const QFileInfo& target)
{
    // Checked in order: folder permission, then a read-only existing file, then the general
    // message.
    const QFileInfo folder(target.absolutePath());
    if (!folder.isWritable())
        return QStringLiteral("no hay permiso para escribir en la carpeta ") +
               QDir::toNativeSeparators(folder.filePath());
    if (target.exists() && !target.isWritable())
        return QStringLiteral("el fichero es de solo lectura");
    return QStringLiteral("no se puede crear el fichero");
}

QString writeReason(QFileDevice::FileError error)
{
    // ResourceError gets the disk-space message; every other error gets the general one.
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("no queda espacio en el disco");
    return QStringLiteral("no se pudo escribir el fichero");
}

} // namespace

QString pictureSuffix(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return QStringLiteral("png");
    case PictureFormat::Svg:
        return QStringLiteral("svg");
    case PictureFormat::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

QString withPictureSuffix(const QString& file, PictureFormat format)
{
    const QString suffix = pictureSuffix(format);
    // Compared without case, so "m.PNG" is kept as it is while "m.jpg" becomes "m.jpg.png".
    if (QFileInfo(file).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return file;
    return file + "." + suffix;
}

QByteArray matrixPictureBytes(const MatrixPicture& picture, PictureFormat format)
{
    const MatrixPage page(picture);
    switch (format) {
    case PictureFormat::Png:
        return pngBytes(page);
    case PictureFormat::Svg:
        // Without SVG support the bytes stay empty, and exportMatrixPicture reports that as a
        // drawing failure.
        if constexpr (kSvgPictures)
            return matrixSvgBytes(page);
        return {};
    case PictureFormat::Pdf:
        return pdfBytes(page);
    }
    return {};
}

ExportResult exportMatrixPicture(const MatrixPicture& picture, PictureFormat format, const QString& file)
{
    const QFileInfo target(file);
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    // These checks come before drawing, so a missing folder costs no rendering.
    if (!QFileInfo(target.absolutePath()).isDir())
        return {false, QStringLiteral("la carpeta ") + folder + QStringLiteral(" no existe")};
    if (target.isDir())
        return {false, QStringLiteral("ya existe una carpeta con ese nombre")};

    const QByteArray bytes = matrixPictureBytes(picture, format);
    if (bytes.isEmpty())
        return {false, QStringLiteral("no se pudo dibujar la matriz")};

    // QSaveFile writes aside and replaces the target only on commit; cancelWriting drops what was
    // written, leaving an existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {false, openReason(target)};
    if (out.write(bytes) != bytes.size()) {
        const QFileDevice::FileError error = out.error();
        out.cancelWriting();
        return {false, writeReason(error)};
    }
    if (!out.commit())
        return {false, out.error() == QFileDevice::ResourceError ? writeReason(out.error())
                                                                 : QStringLiteral("no se pudo reemplazar el fichero")};
    return {true, {}};
}
