// The matrix page as PNG, SVG and PDF files: they parse, each cell shows its letter and its colour, the footer
// carries the title and the logo, the files stay small, and writing them fails with a reason.

#include "matrixview/MatrixExport.h"
#include "matrixview/MatrixPage.h"
#include "tests/matrixview/PictureFiles.h"
#include "tests/support/PdfTools.h"

#include <QTemporaryDir>
#include <QtTest>

// Each test builds the same fixture picture, writes it with exportMatrixPicture into a temporary
// folder, and reads the file back through PictureFiles. It is read either as an image drawn at the
// PNG's print resolution, to sample cell colours, ink and frame pixels in page units, or as text
// with all white space stripped, to find rows, footer and legend in order. PDF rows are skipped
// when PdfTools reports its tools missing, and SVG rows appear only when kSvgPictures is set. The
// declared metatype lets PictureFormat travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(PictureFormat)

namespace {

// Sampled pixels are compared with these through PictureFiles::near, within 10 per channel unless
// a test passes a wider tolerance.
const QColor kRed(255, 0, 0);
const QColor kAqua(0, 255, 255);
const QColor kTeal(0, 0x93, 0x93);
const QColor kLightBlue(0x91, 0x91, 0xFF);
const QColor kLogoGreen(10, 200, 30);
const QString kFooter =
    QStringLiteral(" Zelvor.     Matriz de Coincidencias.      lunes, 7 de diciembre de 2026     10:11:12");
// With 20 cells left empty, the last row's rowText holds fewer letters than the others, and those
// cells must show no ink.
constexpr int kLetters = MatrixPicture::kCells - 20; // a short matrix text leaves the last cells empty

// A matrix of eight letters with a verse marker, an "ñ" and an empty tail; the primary term's three cells down
// the centre column, a secondary term on a diagonal, two more marks, and a green logo.
MatrixPicture fixture(bool white)
{
    MatrixPicture picture;
    // The index (cell·5 + cell/56) mod 8 shifts by one at each row boundary, so rows differ: cell
    // 1 gives (5 + 0) mod 8 = 5, 'f', and cell 56 gives (280 + 1) mod 8 = 1, 'b'.
    for (int cell = 1; cell <= kLetters; ++cell)
        picture.cells[static_cast<size_t>(cell - 1)].letter = QString(QChar("abcdefgh"[(cell * 5 + cell / 56) % 8]));
    // Cells 1 to 4 are overwritten with the digits 0101, so cell 1 carries both a letter and the
    // teal mark set below.
    for (int cell = 1; cell <= 4; ++cell)
        picture.cells[static_cast<size_t>(cell - 1)].letter = QString(QChar("0101"[cell - 1]));
    // Index 700 is cell 701, a single non-ASCII letter that the PDF and SVG text must carry
    // through unchanged.
    picture.cells[700].letter = QStringLiteral("\u00f1");
    // Index row·56 + 27 is column 27 of the row's 56, giving cells 644, 700 and 756: the same rows
    // 11 to 13 that frameFirstRow and frameLastRow bound.
    for (int row = 11; row <= 13; ++row)
        picture.cells[static_cast<size_t>(row * 56 + 27)].mark = kRed;
    // Each step of 57 cells moves one row down and one column right, so cells 60, 117, 174 and 231
    // form the diagonal.
    for (int cell : {60, 117, 174, 231})
        picture.cells[static_cast<size_t>(cell - 1)].mark = kAqua;
    picture.cells[0].mark = kTeal;
    picture.cells[1399].mark = kLightBlue; // a mark on an empty cell shows its colour without a letter
    picture.whiteBackground = white;
    picture.frameFirstRow = 11;
    picture.frameLastRow = 13;
    // The vector-file test looks for legend and shown texts only after their spaces are removed,
    // so "ABC (c-nr)" is sought as "ABC(c-nr)".
    picture.legend[0] = {kRed, "ABC (c-nr)", "abc", "748"};
    picture.legend[1] = {kAqua, "DEFGH  (mc -c-nr)", "defgh", "416"};
    picture.shown = {"Dir.", "Mtz..2", "Ini..402     Dst..54 "};
    picture.primaryLabel = QStringLiteral("--------- Matriz B\u00fasqueda Primaria ---------");
    picture.matrixNumber = "2";
    picture.matrixTotal = "236";
    picture.footer = kFooter;
    // A flat green logo makes any pixel inside its box on the page read as kLogoGreen, however the
    // export scales it.
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(kLogoGreen);
    picture.logo = logo;
    // The program's fonts: wider ones would be cut at the end of their boxes, as the window's labels cut them.
    picture.font = QFont("Liberation Sans");
    picture.font.setPixelSize(11);
    picture.labelFont = picture.font;
    picture.labelFont.setBold(true);
    picture.footerFont = picture.labelFont;
    picture.footerFont.setPixelSize(13);
    return picture;
}

// Concatenates the letters of one 56-column row; empty cells add nothing, so a partly empty row
// yields a shorter string.
QString rowText(const MatrixPicture& picture, int row)
{
    QString letters;
    for (int column = 0; column < MatrixPicture::kColumns; ++column)
        letters += picture.cells[static_cast<size_t>(row * 56 + column)].letter;
    return letters;
}

} // namespace

class MatrixExportTest : public QObject
{
    Q_OBJECT

private slots:
    void filesParseAndShowTheGrid_data()
    {
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<bool>("white");
        // The grey rows expect C0C0C0 behind unmarked cells, the white rows pure white, so the
        // background option is checked on every cell.
        QTest::newRow("png, grey") << PictureFormat::Png << false;
        if (kSvgPictures)
            QTest::newRow("svg, white") << PictureFormat::Svg << true;
        QTest::newRow("pdf, grey") << PictureFormat::Pdf << false;
        QTest::newRow("pdf, white") << PictureFormat::Pdf << true;
    }

    void filesParseAndShowTheGrid()
    {
        QFETCH(PictureFormat, format);
        QFETCH(bool, white);
        if (format == PictureFormat::Pdf && !PdfTools::available())
            QSKIP(PdfTools::kMissing);
        const MatrixPicture picture = fixture(white);
        QTemporaryDir folder;
        const QString file = folder.filePath("matriz." + pictureSuffix(format));
        const ExportResult result = exportMatrixPicture(picture, format, file);
        QVERIFY2(result.written, qPrintable(result.reason));
        // The 1 MiB cap is checked for every format and background.
        QVERIFY(QFileInfo(file).size() < 1024 * 1024);

        const QImage image = PictureFiles::raster(file, format);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > image.height());
        const QColor background = white ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0);
        // Every cell, letters and empty tail alike, is sampled: its marker corner must show the
        // mark colour if one is set, else the background, and ink must appear exactly when the
        // cell has a letter.
        for (int cell = 1; cell <= MatrixPicture::kCells; ++cell) {
            const MatrixPicture::Cell& expected = picture.cells[static_cast<size_t>(cell - 1)];
            const QColor wanted = expected.mark.isValid() ? expected.mark : background;
            const QColor shown = PictureFiles::cellColour(image, cell);
            QVERIFY2(PictureFiles::near(shown, wanted),
                     qPrintable(QStringLiteral("cell %1 shows %2, not %3").arg(cell).arg(shown.name(), wanted.name())));
            QVERIFY2(PictureFiles::cellHasInk(image, cell) == !expected.letter.isEmpty(),
                     qPrintable(QStringLiteral("cell %1's letter").arg(cell)));
        }
        // The frame runs on the grid lines above row 11 and below row 13, beside the centre column.
        const QRectF first = MatrixPage::cellRect(11 * 56 + 1);
        const QRectF last = MatrixPage::cellRect(13 * 56 + 1);
        // Samples half a page unit outside row 11's top and row 13's bottom, at the middle of
        // column 0, with tolerance 40 rather than the default 10.
        QVERIFY(PictureFiles::near(PictureFiles::colourAt(image, {first.center().x(), first.top() - 0.5}), kRed, 40));
        QVERIFY(PictureFiles::near(PictureFiles::colourAt(image, {last.center().x(), last.bottom() + 0.5}), kRed, 40));
        // Cell 28 is column 27 of row 0, so this samples half a unit left of the centre column at
        // row 0's mid height, far from rows 11 to 13.
        QVERIFY(PictureFiles::near(PictureFiles::colourAt(image, {MatrixPage::cellRect(28).left() - 0.5,
                                                                  MatrixPage::cellRect(28).center().y()}),
                                   kRed, 40));
        // The point is the middle of a 139 by 47 box at (24, 473) in page units, where the
        // footer's logo must show.
        QVERIFY(PictureFiles::near(PictureFiles::colourAt(image, {24 + 139 / 2.0, 473 + 47 / 2.0}), kLogoGreen));
    }

    void vectorFilesHoldTheLettersAsText_data()
    {
        QTest::addColumn<PictureFormat>("format");
        if (kSvgPictures)
            QTest::newRow("svg") << PictureFormat::Svg;
        QTest::newRow("pdf") << PictureFormat::Pdf;
    }

    void vectorFilesHoldTheLettersAsText()
    {
        QFETCH(PictureFormat, format);
        if (format == PictureFormat::Pdf && !PdfTools::available())
            QSKIP(PdfTools::kMissing);
        const MatrixPicture picture = fixture(false);
        QTemporaryDir folder;
        const QString file = folder.filePath("matriz." + pictureSuffix(format));
        QVERIFY(exportMatrixPicture(picture, format, file).written);
        const QString text = PictureFiles::text(file, format);
        qsizetype from = 0;
        // Each row must be found after the start of the previous row's match, so the rows appear
        // in order; white space was already stripped by PictureFiles::text.
        for (int row = 0; row < MatrixPicture::kRows; ++row) {
            const qsizetype at = text.indexOf(rowText(picture, row), from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("row %1 is missing").arg(row)));
            from = at + 1;
        }
        // kFooter keeps its inner spaces, so each expected text has its spaces removed before the
        // search, to match the stripped file text.
        for (const QString& shown : {kFooter, QStringLiteral("ABC(c-nr)"), QStringLiteral("Ini..402Dst..54")})
            QVERIFY2(text.contains(QString(shown).remove(' ')), qPrintable(shown));
    }

    void thePngHasThePrintResolution()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("matriz.png");
        QVERIFY(exportMatrixPicture(fixture(true), PictureFormat::Png, file).written);
        const QImage image(file);
        // One inch is 0.0254 m, so this turns dots per inch into dots per metre; QImage stores
        // whole dots per metre, hence qRound and a lower bound.
        QVERIFY(image.dotsPerMeterX() >= qRound(kPngDotsPerInch / 0.0254));
        // Page units count 96 per inch, so the width is the page width times kPngDotsPerInch/96,
        // rounded up.
        QCOMPARE(image.width(), qCeil(MatrixPage::kWidth * kPngDotsPerInch / 96));
    }

    void theSuffixFollowsTheType_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<QString>("written");
        // A suffix is added unless the name already ends in the format's own, in any case; another
        // format's suffix stays and gets the new one appended, and a dot in a folder name does not
        // count.
        QTest::newRow("none") << "/tmp/matriz" << PictureFormat::Png << "/tmp/matriz.png";
        QTest::newRow("its own") << "/tmp/matriz.svg" << PictureFormat::Svg << "/tmp/matriz.svg";
        QTest::newRow("its own, capitals") << "/tmp/matriz.PDF" << PictureFormat::Pdf << "/tmp/matriz.PDF";
        QTest::newRow("another type's") << "/tmp/matriz.png" << PictureFormat::Pdf << "/tmp/matriz.png.pdf";
        QTest::newRow("dot in the folder") << "/tmp/v1.2/matriz" << PictureFormat::Svg << "/tmp/v1.2/matriz.svg";
    }

    void theSuffixFollowsTheType()
    {
        QFETCH(QString, file);
        QFETCH(PictureFormat, format);
        QFETCH(QString, written);
        QCOMPARE(withPictureSuffix(file, format), written);
    }

    void aFailedExportSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder") << "falta/matriz.png"
                                        << "no existe";
        QTest::newRow("a folder of that name") << "carpeta.png"
                                               << "ya existe una carpeta con ese nombre";
    }

    void aFailedExportSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // Both rows share the folder carpeta.png; only the second row names it, while the first
        // names a file inside falta, which does not exist.
        QVERIFY(QDir(folder.path()).mkdir("carpeta.png"));
        const ExportResult result = exportMatrixPicture(fixture(true), PictureFormat::Png, folder.filePath(name));
        QVERIFY(!result.written);
        QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
    }

    void anExportReplacesAnOlderFileWhole()
    {
#if !ZELVOR_WITH_SVG
        // QSvgRenderer is included only when ZELVOR_WITH_SVG is set, so the check needs the
        // preprocessor rather than kSvgPictures.
        QSKIP("this build writes no SVG");
#else
        QTemporaryDir folder;
        const QString file = folder.filePath("matriz.svg");
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // 4 MiB of filler: if the export only overwrote the start of the file, the size check
            // below would still see the old tail.
            old.write(QByteArray(4 * 1024 * 1024, 'x'));
        }
        QVERIFY(exportMatrixPicture(fixture(true), PictureFormat::Svg, file).written);
        QVERIFY(QFileInfo(file).size() < 1024 * 1024);
        QVERIFY(QSvgRenderer(file).isValid());
        // Listing hidden files too shows that no temporary or side file remains beside the result.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"matriz.svg"});
#endif
    }
};

QTEST_MAIN(MatrixExportTest)
#include "MatrixExportTest.moc"
