/*
 * Qt Test suite for the matrix window (TFormMatriz). Each test takes a search model from the
 * fixtures, or runs a search itself, opens the window on a chosen matrix through open(), and
 * checks marker labels, frame panels, navigation buttons, background switches, the score panel,
 * export and printing against the grid's cells. The helpers turn a 1-based cell number (1..1400)
 * into a row and column of the 25×56 grid and into window coordinates. This lets screen geometry,
 * the MatrixPicture the window builds, and the exported or printed files be compared cell by cell.
 * The export and print tests replace the window's file dialog and error box with lambdas, and read
 * files back through PictureFiles and PdfTools.
 */
#include "matrixview/TFormMatriz.h"
#include "controls/Colours.h"
#include "controls/LocaleTexts.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"
#include "files/TFormHistoricos.h"
#include "matrixview/LegendFit.h"
#include "matrixview/MatrixPage.h"
#include "stats/RunStatistics.h"
#include "tests/matrixview/PictureFiles.h"
#include "tests/support/PdfTools.h"
#include "tests/support/SearchedModel.h"
#include "texts/TextFiles.h"

#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

using zelvor::SearchModel;

// Registers PictureFormat with Qt's meta-type system so it can be a QTest data column and be read
// with QFETCH in exportsTheMatrixAsShown.
Q_DECLARE_METATYPE(PictureFormat)

class TFormMatrizTest : public QObject
{
    Q_OBJECT

private:
    // Passes the optional strings unchanged to the shared fixture. The tests then use the returned
    // model's matrices, term lists and slots without running a primary search themselves.
    static SearchModel searchedModel(std::initializer_list<const char*> secondaries = {})
    {
        return zelvor::fixtures::searchedModel(secondaries);
    }

    // Markers are found by object name "PC" followed by the term number and the letter number; for
    // example, term 3, letter 5 is "PC35". Callers dereference the result directly, so every name
    // they ask for must exist, even for markers that are expected to be hidden.
    static QLabel* marker(const TFormMatriz& window, int term, int letter)
    {
        return window.findChild<QLabel*>(QStringLiteral("PC%1%2").arg(term).arg(letter));
    }

    // The inside of the grid cell (1..1400) in window coordinates.
    static QRect cellRect(const TFormMatriz& window, int cell)
    {
        // Cell c is at row (c-1)/56 and column (c-1)%56. For example, cell 57 is at row 1, column
        // 0, and cell 1400 is at row 24, column 55. Only the cell's top-left corner is used,
        // mapped from viewport to window coordinates, with a fixed 11×14 box, so a marker passes
        // only if it fits inside that box.
        QTableWidget* grid = window.controls().Matriz;
        const QRect rect = grid->visualRect(grid->model()->index((cell - 1) / 56, (cell - 1) % 56));
        return QRect(grid->viewport()->mapTo(&window, rect.topLeft()), QSize(11, 14));
    }

    static void expectMarkerCovers(const TFormMatriz& window, int term, int letter, int cell)
    {
        // Passes only when the marker is visible, lies inside the cell's box, and shows the same
        // letter as the grid item under it.
        QLabel* label = marker(window, term, letter);
        QVERIFY(label->isVisible());
        QVERIFY2(cellRect(window, cell).contains(label->geometry()),
                 qPrintable(QStringLiteral("PC%1%2 is not over cell %3").arg(term).arg(letter).arg(cell)));
        const QTableWidgetItem* item = window.controls().Matriz->item((cell - 1) / 56, (cell - 1) % 56);
        QCOMPARE(label->text(), item->text());
    }

    // The colour the user sees over a grid cell: the marker on top there, or the grid's background.
    static QColor shownColour(const TFormMatriz& window, int cell)
    {
        // childAt gives the topmost widget at the cell's centre. The loops compare it with the
        // markers of terms 1 to 10 and return the colour of the term whose list holds it.
        const QWidget* top = window.childAt(cellRect(window, cell).center());
        for (int term = 1; term <= 10; ++term) {
            for (const QLabel* marker : window.controls().markers[static_cast<size_t>(term - 1)]) {
                if (marker == top)
                    return Colours::termColour(term);
            }
        }
        // With no marker on top, the colour comes from the grid's style sheet: white when it
        // contains #FFFFFF, otherwise the C0C0C0 grey that modoFondo 2 gives (see
        // theBackgroundIsGivenAndTold).
        return window.controls().Matriz->styleSheet().contains("#FFFFFF") ? QColor(Qt::white)
                                                                          : QColor(0xC0, 0xC0, 0xC0);
    }

    // Joins the 56 item texts of one row, so extracted PDF or SVG text can be searched for whole
    // grid rows.
    static QString gridRow(const TFormMatriz& window, int row)
    {
        QString letters;
        for (int column = 0; column < 56; ++column)
            letters += window.controls().Matriz->item(row, column)->text();
        return letters;
    }

    // By default the window opens on matrix 0 with modoFondo 2, the grey background. Fixed date
    // and time strings make the footer searchable for "10:11:12" in exported and printed files.
    // openHistory is replaced by an empty function. The window is shown so that geometry,
    // isVisible and childAt reflect a real layout.
    static std::unique_ptr<TFormMatriz> open(SearchModel& model, int selected = 0, int modoFondo = 2)
    {
        auto window =
            std::make_unique<TFormMatriz>(model, selected, modoFondo, "lunes, 7 de diciembre de 2026", "10:11:12");
        window->openHistory = [] {};
        window->show();
        return window;
    }

private slots:
    // Each row pairs a primary term with the grid row expected to hold its first letter: three
    // letters start at row 11 (rows 11 to 13) and four letters start at row 10 (rows 10 to 13).
    void primaryMarkersAndFrameFollowTheTermLength_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("firstRow");
        QTest::newRow("3 letters") << "ABC" << 11;
        QTest::newRow("4 letters") << "ABCD" << 10;
    }

    void primaryMarkersAndFrameFollowTheTermLength()
    {
        QFETCH(QString, term);
        QFETCH(int, firstRow);
        SearchModel model;
        // The model is built by hand here rather than through the fixture, so the term length can
        // vary between rows.
        model.setStrandText(zelvor::fixtures::randomStrand(200, 7, "abcdefgh"));
        model.setDistanceIndex(zelvor::distanceIndex(30));
        model.setTypedTerm(term.toStdString());
        // The primary search must find at least one hit, or the window would have no matrix to
        // open.
        QVERIFY(model.runPrimary(false, nullptr).found > 0);
        auto window = open(model);
        for (int i = 1; i <= term.size(); ++i)
            expectMarkerCovers(*window, 1, i, (firstRow + i - 1) * 56 + 28);
        // The marker just past the term's last letter exists but must stay hidden.
        QVERIFY(!marker(*window, 1, term.size() + 1)->isVisible());
        const QRect first = marker(*window, 1, 1)->geometry();
        const QRect last = marker(*window, 1, term.size())->geometry();
        // The horizontal frame lines sit 2 px above the first marker and 2 px below the last.
        // Panel1 and Panel2 sit 1 px outside the first marker's left and right edges.
        QCOMPARE(window->controls().LRIni->y(), first.top() - 2);
        QCOMPARE(window->controls().LRFin->y(), last.bottom() + 2);
        QCOMPARE(window->controls().Panel1->x(), first.left() - 1);
        QCOMPARE(window->controls().Panel2->x(), first.right() + 1);
    }

    void secondaryMarkersCoverTheirLetters()
    {
        // The primary term is term 1, so the secondaries "DEFGH" and "ABCDE" become terms 2 and 3.
        SearchModel model = searchedModel({"DEFGH", "ABCDE"});
        auto window = open(model, 1);
        // Uses the record at index 1 of term 3's list, the same index as the matrix the window was
        // opened on. Its letters are expected at start, start+step, and so on, for all five
        // letters.
        const zelvor::TermRecord& record = model.termList(3)[1];
        const int start = record.start;
        const int step = record.step;
        for (int i = 1; i <= 5; ++i)
            expectMarkerCovers(*window, 3, i, start + (i - 1) * step);
        // Term 2 has five letters, so its sixth marker is hidden. With only two secondaries, term
        // 4 shows nothing.
        QVERIFY(marker(*window, 2, 5)->isVisible());
        QVERIFY(!marker(*window, 2, 6)->isVisible());
        QVERIFY(!marker(*window, 4, 1)->isVisible());
    }

    void theHigherTermCoversASharedCell()
    {
        // Both secondaries are the same word, so terms 2 and 3 mark the same cells and their first
        // markers share one geometry.
        SearchModel model = searchedModel({"DEFGH", "DEFGH"});
        auto window = open(model);
        QCOMPARE(marker(*window, 2, 1)->geometry(), marker(*window, 3, 1)->geometry());
        // At the shared cell, childAt must return term 3's marker, so the higher-numbered term is
        // the one seen.
        QCOMPARE(window->childAt(marker(*window, 3, 1)->geometry().center()), marker(*window, 3, 1));
        // A point 100 px along the frame's top line must hit LRIni rather than a marker, so the
        // frame is above the markers.
        const QPoint onFrame = window->controls().LRIni->geometry().topLeft() + QPoint(100, 0);
        QCOMPARE(window->childAt(onFrame), window->controls().LRIni);
    }

    void describesTheMatrixWithAndWithoutSecondaryResults()
    {
        SearchModel primaryOnly = searchedModel();
        auto first = open(primaryOnly, 2);
        // With no secondaries, opening on index 2 shows "Mtz..3", the matrix's 1-based number.
        // PDir must match the first four characters of term 1's record line for that matrix.
        QCOMPARE(first->controls().PResulM->text(), QString("Mtz..3"));
        QCOMPARE(first->controls().PDir->text(), QString::fromStdString(termListLines(primaryOnly, 1)[2].substr(0, 4)));
        QVERIFY(first->controls().LDes->isVisible());
        QVERIFY(!first->controls().PResulM2->isVisible());

        SearchModel narrowed = searchedModel({"DEFGH"});
        auto second = open(narrowed, 1);
        QVERIFY(!second->controls().LDes->isVisible());
        QVERIFY(second->controls().PResulM2->isVisible());
        // With a secondary, LDes is hidden and PResulM2 appears. Its text is "Mtz.." followed by
        // characters 11 to 14, trimmed, of term 2's record line.
        QCOMPARE(second->controls().PResulM->text(), QString("Mtz..2"));
        const std::string record = termListLines(narrowed, 2)[1];
        QCOMPARE(second->controls().PResulM2->text(), "Mtz.." + QString::fromStdString(record.substr(11, 4)).trimmed());
    }

    void navigationStopsAtBothEnds()
    {
        SearchModel model = searchedModel();
        const int total = static_cast<int>(model.matrices().size());
        // Opens on the last matrix (index total-1): Siguiente is disabled and PHasta shows the
        // total.
        auto window = open(model, total - 1);
        const MatrixControls& c = window->controls();
        QVERIFY(!c.BSiguiente->isEnabled());
        QVERIFY(c.BAnterior->isEnabled());
        QCOMPARE(c.PHasta->text(), QString::number(total));
        // The direct click handler must leave the index unchanged at the end. The button click
        // that follows goes back one, and PDesde shows the 1-based number.
        window->BSiguienteClick();
        QCOMPARE(window->Indice_Matriz(), total - 1);
        c.BAnterior->click();
        QCOMPARE(window->Indice_Matriz(), total - 2);
        QCOMPARE(c.PDesde->text(), QString::number(total - 1));
        QVERIFY(c.BSiguiente->isEnabled());

        auto atStart = open(model, 0);
        QVERIFY(!atStart->controls().BAnterior->isEnabled());
        QVERIFY(atStart->controls().BSiguiente->isEnabled());
        // At index 0, the Anterior handler must not move below the first matrix.
        atStart->BAnteriorClick();
        QCOMPARE(atStart->Indice_Matriz(), 0);
    }

    // The darkest grey level in a control's picture: its text, on these light buttons.
    static int darkest(QWidget* control)
    {
        // Scans every pixel and keeps the lowest qGray value. If the image has no pixels, the
        // result stays 255.
        const QImage image = control->grab().toImage();
        int level = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                level = std::min(level, qGray(image.pixel(x, y)));
        }
        return level;
    }

    // At the first matrix "Anterior" is disabled and "Siguiente" enabled: they must not look alike.
    void aDisabledButtonLooksDisabled()
    {
        SearchModel model = searchedModel();
        auto window = open(model, 0);
        const MatrixControls& c = window->controls();
        QVERIFY(!c.BAnterior->isEnabled());
        QVERIFY(c.BSiguiente->isEnabled());
        // The disabled button's darkest pixel must be at least 64 grey levels lighter than the
        // enabled one's.
        QVERIFY2(darkest(c.BAnterior) >= darkest(c.BSiguiente) + 64,
                 qPrintable(QString("%1 against %2").arg(darkest(c.BAnterior)).arg(darkest(c.BSiguiente))));
    }

    // The grey switch is as grey as the window around it: its edge must show.
    void theBackgroundSwitchesHaveAVisibleBorder_data()
    {
        // One row per background switch; Pc2 is the grey one.
        QTest::addColumn<bool>("grey");
        QTest::newRow("Pc1") << false;
        QTest::newRow("Pc2") << true;
    }

    void theBackgroundSwitchesHaveAVisibleBorder()
    {
        QFETCH(bool, grey);
        SearchModel model = searchedModel();
        auto window = open(model);
        QLabel* swatch = grey ? window->controls().Pc2 : window->controls().Pc1;
        const QImage image = swatch->grab().toImage();
        // Samples the swatch's centre and a window pixel 2 px to the left of the swatch at its
        // mid-height. Then it checks the four edge midpoints at (0,8), (16,8), (8,0) and (8,16),
        // which assumes a swatch of at least 17×17 px. Each edge must differ by 64 or more from
        // both samples.
        const int inside = qGray(image.pixel(image.rect().center()));
        const int windowGrey = qGray(window->grab(QRect(swatch->x() - 2, swatch->y() + 8, 1, 1)).toImage().pixel(0, 0));
        for (const QPoint edge : {QPoint(0, 8), QPoint(16, 8), QPoint(8, 0), QPoint(8, 16)}) {
            const int level = qGray(image.pixel(edge));
            QVERIFY2(std::abs(level - inside) >= 64 && std::abs(level - windowGrey) >= 64,
                     qPrintable(QString("edge %1,%2").arg(edge.x()).arg(edge.y())));
        }
    }

    void oneMatrixDisablesBothButtons()
    {
        SearchModel model;
        // A short strand with a single "abc" gives exactly one hit, and so one matrix, which must
        // disable both navigation buttons.
        model.setStrandText("0101xxabcxxxxxxxxxx");
        model.setTypedTerm("ABC");
        QCOMPARE(model.runPrimary(false, nullptr).found, 1);
        auto window = open(model);
        QVERIFY(!window->controls().BAnterior->isEnabled());
        QVERIFY(!window->controls().BSiguiente->isEnabled());
    }

    // "&Salir" accepts the window with the matrix it ended on, for whoever opened it to take back; the close box
    // rejects it.
    void salirAcceptsWithTheMatrixShownAndTheCloseBoxDoesNot()
    {
        SearchModel model = searchedModel();
        auto window = open(model, 0);
        // Four moves from index 0 end on index 4. After Salir accepts the window, Indice_Matriz
        // must still report 4 for the caller to read.
        for (int i = 0; i < 4; ++i)
            window->BSiguienteClick();
        window->controls().BSalir->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(window->Indice_Matriz(), 4);

        auto closed = open(model, 1);
        closed->BSiguienteClick();
        // Closing through close() after a move must leave the result anything but Accepted.
        closed->close();
        QVERIFY(closed->result() != QDialog::Accepted);
    }

    // The history window leaves the matrix window where it started, not on the matrix moved to.
    void afterTheHistoryTheWindowStartsAgainWhereItOpened()
    {
        SearchModel model = searchedModel();
        auto window = open(model, 2);
        window->BSiguienteClick();
        QCOMPARE(window->Indice_Matriz(), 3);
        // After the history button, the index is back at 2, where the window opened, even though
        // it had moved to 3.
        window->BHistoricoClick();
        QCOMPARE(window->Indice_Matriz(), 2);
    }

    void readsTheCursorCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        // The expected cell text is row*56 + column + 1. For example, (1,0) gives 57 and (24,55)
        // gives 1400.
        QTest::newRow("top left") << 0 << 0 << "1";
        QTest::newRow("bottom right") << 24 << 55 << "1400";
        QTest::newRow("second row") << 1 << 0 << "57";
    }

    void readsTheCursorCell()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, cell);
        SearchModel model = searchedModel();
        auto window = open(model);
        QTableWidget* grid = window->controls().Matriz;
        // visualRect is in viewport coordinates, so the click goes to the viewport at the item's
        // centre.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, column)).center());
        QCOMPARE(window->controls().PCelda->text(), cell);
    }

    // The window starts on the background it is given and tells the one chosen in it.
    void theBackgroundIsGivenAndTold()
    {
        SearchModel model = searchedModel();
        auto window = open(model);
        // modoFondo 2 maps to the #C0C0C0 style. Clicking Pc1 switches modoFondo to 1, and a
        // window opened with 1 starts on #FFFFFF.
        QCOMPARE(window->modoFondo(), 2);
        QVERIFY(window->controls().Matriz->styleSheet().contains("#C0C0C0"));
        QTest::mouseClick(window->controls().Pc1, Qt::LeftButton);
        QCOMPARE(window->modoFondo(), 1);
        auto white = open(model, 0, 1);
        QVERIFY(white->controls().Matriz->styleSheet().contains("#FFFFFF"));
    }

    void historyShowsEveryTermWithItsRecords()
    {
        SearchModel model = searchedModel({"DEFGH", "QQQQQ"});
        // The history window is filled straight from the model. fill() must be called again after
        // each change to the model for the labels to follow.
        TFormHistoricos history(model);
        history.fill();
        auto text = [&](const QString& name) { return history.findChild<QLabel*>(name)->text(); };
        QCOMPARE(text("Color1"), QString("ABC (c-nr)"));
        QCOMPARE(text("PCont1"), QString::number(*model.slot(1).count));
        // RHM1 holds one line per record, so its line count (newlines + 1) must equal the size of
        // term 1's list.
        QCOMPARE(history.findChild<QPlainTextEdit*>("RHM1")->toPlainText().count('\n') + 1,
                 static_cast<qsizetype>(model.termList(1).size()));
        // "QQQQQ" finds nothing: its legend carries two spaces before the settings, its count is 0
        // and its record box is empty.
        QCOMPARE(text("Color3"), QString("QQQQQ  (mc -c-nr)"));
        QCOMPARE(text("PCont3"), QString("0"));
        QVERIFY(history.findChild<QPlainTextEdit*>("RHM3")->toPlainText().isEmpty());
        QCOMPARE(text("PD2"), QString::number(*model.slot(2).savedDirect));

        // After takeBack(1) and a new fill, term 2's legend and records are blank, and PD1 shows
        // slot 1's savedDirect.
        model.takeBack(1);
        history.fill();
        QVERIFY(text("Color2").isEmpty());
        QVERIFY(history.findChild<QPlainTextEdit*>("RHM2")->toPlainText().isEmpty());
        QCOMPARE(text("PD1"), QString::number(*model.slot(1).savedDirect));
    }

    void theExportButtonSitsBesideThePrintButton()
    {
        SearchModel model = searchedModel();
        auto window = open(model);
        const MatrixControls& c = window->controls();
        // The window keeps a fixed 797×441 size. The export button must match the print button's
        // parent, row, height, font and style.
        QCOMPARE(window->size(), QSize(797, 441));
        QVERIFY(c.BExportar->isVisible());
        QCOMPARE(c.BExportar->toolTip(), QString(" Exportar Matriz "));
        QCOMPARE(c.BExportar->parentWidget(), c.BImprimir->parentWidget());
        QCOMPARE(c.BExportar->y(), c.BImprimir->y());
        QCOMPARE(c.BExportar->height(), c.BImprimir->height());
        QCOMPARE(c.BExportar->font(), c.BImprimir->font());
        QCOMPARE(c.BExportar->styleSheet(), c.BImprimir->styleSheet());
        QCOMPARE(c.BExportar->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!c.BExportar->icon().isNull());
        // In the print button's old place, clear of both neighbours and inside the strip.
        QVERIFY(c.BExportar->x() > c.BImprimir->geometry().right());
        QVERIFY(c.BExportar->geometry().right() < c.BAnterior->x());
        QCOMPARE(c.BImprimir->x(), 72);
        QCOMPARE(c.BAnterior->x(), 139);
        QVERIFY(c.BExportar->parentWidget()->rect().contains(c.BExportar->geometry()));
    }

    void exportsTheMatrixAsShown_data()
    {
        // The filter index depends on ZELVOR_WITH_SVG: with SVG, PNG is 0, SVG 1 and PDF 2;
        // without it, PDF is 1. The SVG row also switches to the white background.
        QTest::addColumn<int>("filter");
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<bool>("white");
        QTest::newRow("png") << 0 << PictureFormat::Png << false;
#if ZELVOR_WITH_SVG
        QTest::newRow("svg") << 1 << PictureFormat::Svg << true;
        QTest::newRow("pdf") << 2 << PictureFormat::Pdf << false;
#else
        QTest::newRow("pdf") << 1 << PictureFormat::Pdf << false;
#endif
    }

    void exportsTheMatrixAsShown()
    {
        QFETCH(int, filter);
        QFETCH(PictureFormat, format);
        QFETCH(bool, white);
        // PDF rows are skipped when PdfTools reports its tools missing, since the PDF checks read
        // the file back through it.
        if (format == PictureFormat::Pdf && !PdfTools::available())
            QSKIP(PdfTools::kMissing);
        SearchModel model = searchedModel({"DEFGH", "ABCDE"});
        auto window = open(model, 1);
        if (white)
            window->Pc1Click();
        QTemporaryDir folder;
        MatrixExportCommand::Dialog asked;
        // The stub records the dialog and returns the folder path "matriz" without a suffix, plus
        // the row's filter. The test then expects the file at "matriz" plus the chosen format's
        // suffix.
        window->exportCommand().chooseFile = [&](const MatrixExportCommand::Dialog& dialog) {
            asked = dialog;
            return MatrixExportCommand::Choice{folder.filePath("matriz"), filter};
        };
        QStringList errors;
        window->exportCommand().showError = [&](const QString& caption, const QString& text) {
            errors << caption + "|" + text;
        };
        window->controls().BExportar->click();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(asked.title, QString(" Zelvor   ( Exportar Matriz )."));
        // The filter count must agree with kSvgPictures: three entries with SVG, two without.
        QCOMPARE(asked.filters.size(), kSvgPictures ? 3 : 2);
        QVERIFY(asked.filters[filter].endsWith("(*." + pictureSuffix(format) + ")"));
        const QString file = folder.filePath("matriz." + pictureSuffix(format));
        // The written file must be non-empty on disk and under 1 MiB.
        QVERIFY(QFileInfo(file).size() < 1024 * 1024);

        const QImage image = PictureFiles::raster(file, format);
        QVERIFY(!image.isNull());
        int marked = 0;
        // Every one of the 1400 cells must match the on-screen colour and carry a letter.
        for (int cell = 1; cell <= 1400; ++cell) {
            const QColor wanted = shownColour(*window, cell);
            const QColor drawn = PictureFiles::cellColour(image, cell);
            QVERIFY2(PictureFiles::near(drawn, wanted),
                     qPrintable(
                         QStringLiteral("cell %1 shows %2, the window %3").arg(cell).arg(drawn.name(), wanted.name())));
            QVERIFY(PictureFiles::cellHasInk(image, cell));
            // Counts cells whose colour is saturated and is not term 1's colour. Greys and white
            // have zero saturation, so the background never counts. Two secondaries of five
            // letters each give 10.
            marked += wanted != Colours::termColour(1) && wanted.saturation() > 0 ? 1 : 0;
        }
        QCOMPARE(marked, 10); // the two secondary terms' five letters each
        // The frame's lines run across the grid just above the primary term's first letter and below its last.
        const zelvor::MatrixLayout grid = window->layout();
        const auto rowOf = [&](const QLabel* marker) {
            // cellAt on a marker's centre gives a 1-based cell, and (cell-1)/56 gives its row.
            return (grid.cellAt({marker->geometry().center().x(), marker->geometry().center().y()}) - 1) / 56;
        };
        // row*56 + 5 is column 4 of the row. The points sampled lie half a pixel above that cell's
        // top edge and half a pixel below its bottom edge, where the red frame lines must show
        // within a tolerance of 40.
        const QRectF above = MatrixPage::cellRect(rowOf(marker(*window, 1, 1)) * 56 + 5);
        const QRectF below = MatrixPage::cellRect(rowOf(marker(*window, 1, 3)) * 56 + 5);
        QVERIFY(
            PictureFiles::near(PictureFiles::colourAt(image, {above.center().x(), above.top() - 0.5}), Qt::red, 40));
        QVERIFY(
            PictureFiles::near(PictureFiles::colourAt(image, {below.center().x(), below.bottom() + 0.5}), Qt::red, 40));
        QVERIFY(!window->picture().logo.isNull());
        int logoPixels = 0;
        // Counts non-white pixels in a 64×47 box at x 24 to 87 and y 473 to 519 of the page, and
        // requires more than 300 of them for the logo.
        for (int y = 473; y < 520; ++y) {
            for (int x = 24; x < 88; ++x)
                logoPixels += PictureFiles::colourAt(image, QPointF(x + 0.5, y + 0.5)) != QColor(Qt::white) ? 1 : 0;
        }
        QVERIFY2(logoPixels > 300, qPrintable(QString::number(logoPixels)));
        // PNG has no text layer. For SVG and PDF, the extracted text must contain every grid row
        // and the footer time.
        if (format != PictureFormat::Png) {
            const QString text = PictureFiles::text(file, format);
            for (int row = 0; row < 25; ++row)
                QVERIFY2(text.contains(gridRow(*window, row)), qPrintable(QString::number(row)));
            QVERIFY(text.contains("10:11:12"));
        }
    }

    void aFailedExportShowsWhy()
    {
        SearchModel model = searchedModel();
        auto window = open(model);
        QTemporaryDir folder;
        QString chosen;
        // The stub returns whatever chosen holds at the time of the click, with filter 2, so one
        // window can try both paths.
        window->exportCommand().chooseFile = [&](const MatrixExportCommand::Dialog&) {
            return MatrixExportCommand::Choice{chosen, 2};
        };
        QStringList errors;
        window->exportCommand().showError = [&](const QString& caption, const QString& text) {
            errors << caption + "|" + text;
        };
        window->BExportarClick();
        // An empty chosen path must produce no error and write nothing into the folder.
        QVERIFY(errors.isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty());

        // A path inside the non-existent subfolder "falta" must produce exactly one error. Its
        // caption and message must name matriz.pdf and say the folder does not exist.
        chosen = folder.filePath("falta/matriz");
        window->BExportarClick();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().startsWith("Zelvor.   Error.|No se puede exportar la matriz a "),
                 qPrintable(errors.front()));
        QVERIFY(errors.front().contains("matriz.pdf"));
        QVERIFY(errors.front().contains("no existe"));
    }

    // The panel above the legend follows the matrix on screen and tells whoever listens (the ledger); the printed
    // page carries it too.
    void showsTheScoreOfTheMatrixOnScreen()
    {
        SearchModel model = searchedModel({"DEFGH", "ABCDE"});
        auto window = open(model, 2);
        // The spy is connected after open(), so it records only the moves that follow: 3, 2 and 1.
        QSignalSpy shown(window.get(), &TFormMatriz::scoreShown);
        const zelvor::ProximityScorer scorer = zelvor::runProximityScorer(model);
        const QLocale locale = LocaleTexts::displayLocale();
        const auto scoreText = [&](int matrix) {
            // The expected text is "Puntuación " plus the scorer's proximity score for that
            // matrix, formatted in the display locale with two decimals.
            return "Puntuación " + locale.toString(scorer.score(model.matrixText(matrix)).proximity.score, 'f', 2);
        };
        window->BSiguienteClick();
        QCOMPARE(window->scoreBox()->text(), scoreText(3));
        QVERIFY(window->scoreBox()->toolTip().contains("p_M"));
        window->BAnteriorClick();
        window->BAnteriorClick();
        QCOMPARE(window->scoreBox()->text(), scoreText(1));
        QCOMPARE(window->picture().score, scoreText(1));
        QList<int> matrices;
        for (const QList<QVariant>& signal : shown)
            matrices << signal.at(0).toInt();
        QCOMPARE(matrices, (QList<int>{3, 2, 1}));
        // The signal's second argument carries the MatrixProximity, whose score must equal the
        // scorer's own result.
        QCOMPARE(shown.back().at(1).value<zelvor::MatrixProximity>().score,
                 scorer.score(model.matrixText(1)).proximity.score);

        SearchModel primaryOnly = searchedModel();
        auto unscored = open(primaryOnly);
        // Without secondary terms there is nothing to score: the box shows "--" and its tooltip
        // says why.
        QCOMPARE(unscored->scoreBox()->text(), QString("Puntuación --"));
        QVERIFY(unscored->scoreBox()->toolTip().contains("Sin términos secundarios"));
    }

    // The page is drawn from the results, not read off the window: it must still be the matrix on screen, letter
    // for letter and mark for mark, on matrices with and without secondary marks.
    void thePictureIsTheMatrixOnScreen_data()
    {
        QTest::addColumn<int>("matrix");
        // Uses matrices 0, 1, 2 and 5, so the fixture model must have at least six.
        for (int matrix : {0, 1, 2, 5})
            QTest::addRow("matrix %d", matrix) << matrix;
    }

    void thePictureIsTheMatrixOnScreen()
    {
        QFETCH(int, matrix);
        SearchModel model = searchedModel({"DEFGH", "ABCDE", "DEFGH"});
        auto window = open(model, matrix);
        // Switching to white makes unmarked cells white on screen, which matches a picture cell
        // with no valid mark.
        window->Pc1Click();
        const MatrixPicture picture = window->picture();
        for (int cell = 1; cell <= 1400; ++cell) {
            const MatrixPicture::Cell& drawn = picture.cells[static_cast<size_t>(cell - 1)];
            QCOMPARE(drawn.letter, window->controls().Matriz->item((cell - 1) / 56, (cell - 1) % 56)->text());
            const QColor seen = shownColour(*window, cell);
            QCOMPARE(drawn.mark.isValid() ? drawn.mark : QColor(Qt::white), seen);
        }
        QVERIFY(picture.whiteBackground);
        const QRect first = marker(*window, 1, 1)->geometry();
        // Cell frameFirstRow*56 + 28 is column 27 of the frame's first row. Its box must start 1
        // px above the first marker's top.
        QCOMPARE(cellRect(*window, picture.frameFirstRow * 56 + 28).top(), first.top() - 1);
        for (int k = 1; k <= 10; ++k) {
            const MatrixPicture::LegendRow& row = picture.legend[static_cast<size_t>(k - 1)];
            // The full legend lives in the label's tooltip, while the label text may be shortened.
            // An empty label must give an empty legend row.
            QCOMPARE(row.legend, window->controls().Color[static_cast<size_t>(k - 1)]->text().isEmpty()
                                     ? QString()
                                     : window->controls().Color[static_cast<size_t>(k - 1)]->toolTip());
            QCOMPARE(row.count, window->controls().PCont[static_cast<size_t>(k - 1)]->text());
        }
        QCOMPARE(picture.shown.position, window->controls().PResultado->text());
        // The picture holds the primary result exactly when PResultado2 is visible.
        QCOMPARE(picture.primary.has_value(), window->controls().PResultado2->isVisible());
        QCOMPARE(picture.matrixNumber, window->controls().PDesde->text());
        QCOMPARE(picture.strandJoined, window->controls().PHebraSN->text());
        QCOMPARE(picture.score, window->scoreBox()->text());
    }

    // A legend wider than its box is drawn smaller, and a term too long even so loses its end, never its settings.
    // Without vowels a term of twenty letters is searched as a few, which the matrices hold.
    void aLongLegendFitsItsBoxWithItsSettings_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("settings");
        QTest::newRow("five letters") << "DEFGH" << int(zelvor::TermType::Normal) << "(mc -c-nr)";
        // The twenty-letter row uses the SinVoc type, whose settings end in "sv" instead of "nr".
        QTest::newRow("twenty letters") << "DEFGHAAAAAAAAAAAAAAA" << int(zelvor::TermType::SinVoc) << "(mc -c-sv)";
    }

    void aLongLegendFitsItsBoxWithItsSettings()
    {
        QFETCH(QString, term);
        QFETCH(int, type);
        QFETCH(QString, settings);
        SearchModel model = searchedModel({"DEFGH"});
        model.setTermType(static_cast<zelvor::TermType>(type));
        // The term typed after setting the type is searched as another secondary. It becomes term
        // 3, shown in Color[2], and must find at least one hit.
        model.setTypedTerm(term.toStdString());
        QVERIFY(model.runSecondary(nullptr).found > 0);
        auto window = open(model);
        QLabel* legend = window->controls().Color[2];
        const QString full = legend->toolTip();
        QVERIFY2(full.startsWith(term) && full.endsWith(settings), qPrintable(full));
        // The label text must fit its contents width, keep the settings suffix at its end, and not
        // shrink below kSmallestLegendPixelSize. The picture keeps the untruncated tooltip text.
        QVERIFY(QFontMetrics(legend->font()).horizontalAdvance(legend->text()) <= legend->contentsRect().width());
        QVERIFY2(legend->text().endsWith(settings), qPrintable(legend->text()));
        QVERIFY(legend->font().pixelSize() >= kSmallestLegendPixelSize);
        QCOMPARE(window->picture().legend[2].legend, full);
    }

    void printsOneLandscapePageWithTheFooter()
    {
        if (!PdfTools::available())
            QSKIP(PdfTools::kMissing);
        SearchModel model = searchedModel({"DEFGH"});
        auto window = open(model);
        QTemporaryDir folder;
        const QString file = folder.filePath("matriz.pdf");
        // Prints through a high-resolution PDF printer to a file. The window's height must stay
        // 441 after printTo.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        window->printTo(&printer);
        QCOMPARE(window->height(), 441);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // Counts page objects: "/Type /Page" followed by a newline, a carriage return or a space,
        // which leaves out "/Type /Pages". Exactly one page must be found.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
        QProcess text;
        text.start("pdftotext", {"-layout", file, "-"});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains("Matriz de Coincidencias."), qPrintable(printed.left(200)));
        QVERIFY(printed.contains("10:11:12"));
        QVERIFY(bytes.size() < 1024 * 1024);
        // pdftotext with -layout may space the letters apart, so all whitespace is removed before
        // searching for each grid row.
        const QString letters = QString(printed).remove(QRegularExpression("\\s"));
        for (int row = 0; row < 25; ++row)
            QVERIFY(letters.contains(gridRow(*window, row)));
        QProcess info;
        info.start("pdfinfo", {file});
        QVERIFY(info.waitForFinished());
        const QString details = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpression size("Page size:\\s+([\\d.]+) x ([\\d.]+)");
        const QRegularExpressionMatch match = size.match(details);
        QVERIFY(match.hasMatch());
        // pdfinfo's page size must be wider than it is tall, which means landscape.
        QVERIFY(match.captured(1).toDouble() > match.captured(2).toDouble());
    }

    // On the Hebrew Torah, תורה at skip 50 from Genesis's sixth letter: every row of the grid runs from the right
    // (the letter of cell c in the place of column 55 - c's), the markers and the red frame over their letters, the
    // legend in Hebrew, and the picture printed and exported mirrored alike.
    void aHebrewMatrixReadsRightToLeftOnScreenAndInItsPicture()
    {
        // Loads the text file from ZELVOR_TEXTS_DIR and fails with the loader's message if it
        // cannot be read.
        zelvor::TextOutcome wlc = zelvor::loadTextFile(std::filesystem::path(ZELVOR_TEXTS_DIR) / "Tora-WLC.ztx");
        QVERIFY2(wlc.ok(), wlc.message.c_str());
        const auto text = std::make_shared<const zelvor::Text>(std::move(wlc.text));
        SearchModel model;
        model.loadText(text);
        model.setTypedTerm("TWRH");
        model.setDistanceIndex(zelvor::distanceIndex(60));
        model.setDirection(zelvor::Direction::Directa);
        // Searches forward with distance index 60. The wanted hit is the one starting at 6 with
        // skip 50, and its position in primaryHits is used as the matrix index.
        model.runPrimary(false, nullptr);
        const std::vector<zelvor::Hit>& hits = model.primaryHits();
        const auto torah = std::find_if(hits.begin(), hits.end(),
                                        [](const zelvor::Hit& hit) { return hit.start == 6 && hit.skip == 50; });
        QVERIFY(torah != hits.end());
        const int index = static_cast<int>(torah - hits.begin());
        auto window = open(model, index);
        const std::string matrix = model.matrixText(index);
        QTableWidget* grid = window->controls().Matriz;
        // In a right-to-left text, cell c shows in column 55 - (c-1)%56 of its row. For example,
        // cell 1 is at row 0, column 55, and cell 56 is at row 0, column 0.
        const auto shownItem = [grid](int cell) { return grid->item((cell - 1) / 56, 55 - (cell - 1) % 56); };
        for (int cell = 1; cell <= 1400; ++cell)
            QCOMPARE(shownItem(cell)->text(),
                     QString::fromStdString(text->alphabet.glyphsOfBytes(matrix.substr(size_t(cell - 1), 1))));

        const QStringList torahLetters = {"ת", "ו", "ר", "ה"};
        const int firstRow = zelvor::primaryFirstRow(4);
        for (int letter = 1; letter <= 4; ++letter) {
            const int cell = (firstRow + letter - 1) * 56 + 28;
            // The marker must cover the mirrored item's box: its top-left corner mapped into the
            // window, with size 11×14.
            const QRect shown = grid->visualItemRect(shownItem(cell));
            const QRect place(grid->viewport()->mapTo(window.get(), shown.topLeft()), QSize(11, 14));
            QVERIFY2(place.contains(marker(*window, 1, letter)->geometry()), qPrintable(QString::number(letter)));
            QCOMPARE(marker(*window, 1, letter)->text(), torahLetters[letter - 1]);
            QCOMPARE(shownItem(cell)->text(), torahLetters[letter - 1]);
        }
        const QRect first = marker(*window, 1, 1)->geometry();
        QCOMPARE(window->controls().Panel1->x(), first.left() - 1);
        QCOMPARE(window->controls().Panel2->x(), first.right() + 1);
        // The legend tooltip must begin with U+200E, the left-to-right mark, then the term and "
        // (".
        QVERIFY2(window->controls().Color[0]->toolTip().startsWith("\u200Eתורה ("),
                 qPrintable(window->controls().Color[0]->toolTip()));
        QCOMPARE(window->controls().PHebreo[0]->text(), QString("תורה"));
        // The cell readout starts at 1. Selecting row 0, column 0 shows 56, because that column
        // holds the row's last cell.
        QCOMPARE(window->controls().PCelda->text(), QString("1"));
        grid->setCurrentCell(0, 0);
        QCOMPARE(window->controls().PCelda->text(), QString("56"));
        // The grid, its markers and the picture are drawn in a font that holds the Hebrew letters, at the size the
        // cells were laid out for.
        for (const QFont& font : {grid->font(), marker(*window, 1, 1)->font(), window->picture().font}) {
            // Each font must support the Hebrew character checked and use pixel size 11, the size
            // the 11×14 cells were laid out for.
            QVERIFY(QRawFont::fromFont(font).supportsCharacter(QChar(0x05EA)));
            QCOMPARE(font.pixelSize(), 11);
        }

        const MatrixPicture picture = window->picture();
        QVERIFY(picture.rightToLeft);
        QCOMPARE(picture.legend[0].letters, QString("תורה"));
        for (int cell = 1; cell <= 1400; ++cell) {
            QCOMPARE(picture.cells[size_t(cell - 1)].letter, shownItem(cell)->text());
            // The mirror of cell c keeps its row and flips its column. For example, cell 1 mirrors
            // to 56, and cell 57 mirrors to 112. The right-to-left cellRect must equal the plain
            // cellRect of the mirror.
            const int mirror = (cell - 1) / 56 * 56 + 56 - (cell - 1) % 56;
            QCOMPARE(MatrixPage::cellRect(cell, true), MatrixPage::cellRect(mirror));
        }
        // Drawn: the marks of the term sit in the mirrored places, where the screen shows them.
        QImage page(int(MatrixPage::kWidth), int(MatrixPage::kHeight), QImage::Format_RGB32);
        QPainter painter(&page);
        MatrixPage(picture).render(painter);
        painter.end();
        for (int letter = 1; letter <= 4; ++letter) {
            const int cell = (firstRow + letter - 1) * 56 + 28;
            const QPoint corner = MatrixPage::markerRect(cell, true).toRect().topLeft() + QPoint(1, 1);
            QCOMPARE(QColor(page.pixel(corner)), Colours::termColour(1));
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test, with each _data slot
// supplying rows to its test. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TFormMatrizTest)
#include "TFormMatrizTest.moc"
