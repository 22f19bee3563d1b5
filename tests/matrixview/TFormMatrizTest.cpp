#include "TFormMatriz.h"
#include "SearchModel.h"
#include "SearchedModel.h"
#include "TFormHistoricos.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using zelvor::SearchModel;

class TFormMatrizTest : public QObject
{
    Q_OBJECT

private:
    static SearchModel searchedModel(std::initializer_list<const char*> secondaries = {})
    {
        return zelvor::fixtures::searchedModel(secondaries);
    }

    static QLabel* marker(const TFormMatriz& window, int term, int letter)
    {
        return window.findChild<QLabel*>(QStringLiteral("PC%1%2").arg(term).arg(letter));
    }

    // The inside of the grid cell (1..1400) in window coordinates.
    static QRect cellRect(const TFormMatriz& window, int cell)
    {
        QTableWidget* grid = window.controls().Matriz;
        const QRect rect = grid->visualRect(grid->model()->index((cell - 1) / 56, (cell - 1) % 56));
        return QRect(grid->viewport()->mapTo(&window, rect.topLeft()), QSize(11, 14));
    }

    static void expectMarkerCovers(const TFormMatriz& window, int term, int letter, int cell)
    {
        QLabel* label = marker(window, term, letter);
        QVERIFY(label->isVisible());
        QVERIFY2(cellRect(window, cell).contains(label->geometry()),
                 qPrintable(QStringLiteral("PC%1%2 is not over cell %3").arg(term).arg(letter).arg(cell)));
        const QTableWidgetItem* item = window.controls().Matriz->item((cell - 1) / 56, (cell - 1) % 56);
        QCOMPARE(label->text(), item->text());
    }

    static std::unique_ptr<TFormMatriz> open(SearchModel& model, int selected = 0)
    {
        model.setSelectedIndex(selected);
        auto window = std::make_unique<TFormMatriz>(model, "lunes, 7 de diciembre de 2026", "10:11:12");
        window->openHistory = [] {};
        window->show();
        return window;
    }

private slots:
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
        model.setStrandText(zelvor::fixtures::randomStrand(200, 7, "abcdefgh"));
        model.setDistanceIndex(zelvor::distanceIndex(30));
        model.setTypedTerm(term.toStdString());
        QVERIFY(model.runPrimary(false, nullptr).found > 0);
        auto window = open(model);
        for (int i = 1; i <= term.size(); ++i)
            expectMarkerCovers(*window, 1, i, (firstRow + i - 1) * 56 + 28);
        QVERIFY(!marker(*window, 1, term.size() + 1)->isVisible());
        const QRect first = marker(*window, 1, 1)->geometry();
        const QRect last = marker(*window, 1, term.size())->geometry();
        QCOMPARE(window->controls().LRIni->y(), first.top() - 2);
        QCOMPARE(window->controls().LRFin->y(), last.bottom() + 2);
        QCOMPARE(window->controls().Panel1->x(), first.left() - 1);
        QCOMPARE(window->controls().Panel2->x(), first.right() + 1);
    }

    void secondaryMarkersCoverTheirLetters()
    {
        SearchModel model = searchedModel({"DEFGH", "ABCDE"});
        auto window = open(model, 1);
        const std::string record = model.termList(3).line(1);
        const int start = std::stoi(record.substr(22, 7));
        const int step = std::stoi(record.substr(35));
        for (int i = 1; i <= 5; ++i)
            expectMarkerCovers(*window, 3, i, start + (i - 1) * step);
        QVERIFY(marker(*window, 2, 5)->isVisible());
        QVERIFY(!marker(*window, 2, 6)->isVisible());
        QVERIFY(!marker(*window, 4, 1)->isVisible());
    }

    void theHigherTermCoversASharedCell()
    {
        SearchModel model = searchedModel({"DEFGH", "DEFGH"});
        auto window = open(model);
        QCOMPARE(marker(*window, 2, 1)->geometry(), marker(*window, 3, 1)->geometry());
        QCOMPARE(window->childAt(marker(*window, 3, 1)->geometry().center()), marker(*window, 3, 1));
        const QPoint onFrame = window->controls().LRIni->geometry().topLeft() + QPoint(100, 0);
        QCOMPARE(window->childAt(onFrame), window->controls().LRIni);
    }

    void describesTheMatrixWithAndWithoutSecondaryResults()
    {
        SearchModel primaryOnly = searchedModel();
        auto first = open(primaryOnly, 2);
        QCOMPARE(first->controls().PResulM->text(), QString("Mtz..3"));
        QCOMPARE(first->controls().PDir->text(), QString::fromStdString(primaryOnly.termList(1).line(2).substr(0, 4)));
        QVERIFY(first->controls().LDes->isVisible());
        QVERIFY(!first->controls().PResulM2->isVisible());

        SearchModel narrowed = searchedModel({"DEFGH"});
        auto second = open(narrowed, 1);
        QVERIFY(!second->controls().LDes->isVisible());
        QVERIFY(second->controls().PResulM2->isVisible());
        QCOMPARE(second->controls().PResulM->text(), QString("Mtz..2"));
        const std::string record = narrowed.termList(2).line(1);
        QCOMPARE(second->controls().PResulM2->text(), "Mtz.." + QString::fromStdString(record.substr(11, 4)).trimmed());
    }

    void navigationStopsAtBothEnds()
    {
        SearchModel model = searchedModel();
        const int total = model.matrices().count();
        auto window = open(model, total - 1);
        const MatrixControls& c = window->controls();
        QVERIFY(!c.BSiguiente->isEnabled());
        QVERIFY(c.BAnterior->isEnabled());
        QCOMPARE(c.PHasta->text(), QString::number(total));
        window->BSiguienteClick();
        QCOMPARE(window->Indice_Matriz(), total - 1);
        c.BAnterior->click();
        QCOMPARE(window->Indice_Matriz(), total - 2);
        QCOMPARE(c.PDesde->text(), QString::number(total - 1));
        QVERIFY(c.BSiguiente->isEnabled());

        auto atStart = open(model, 0);
        QVERIFY(!atStart->controls().BAnterior->isEnabled());
        QVERIFY(atStart->controls().BSiguiente->isEnabled());
        atStart->BAnteriorClick();
        QCOMPARE(atStart->Indice_Matriz(), 0);
    }

    // The darkest grey level in a control's picture: its text, on these light buttons.
    static int darkest(QWidget* control)
    {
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
        QVERIFY2(darkest(c.BAnterior) >= darkest(c.BSiguiente) + 64,
                 qPrintable(QString("%1 against %2").arg(darkest(c.BAnterior)).arg(darkest(c.BSiguiente))));
    }

    // The grey switch is as grey as the window around it: its edge must show.
    void theBackgroundSwitchesHaveAVisibleBorder_data()
    {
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
        model.setStrandText("0101xxabcxxxxxxxxxx");
        model.setTypedTerm("ABC");
        QCOMPARE(model.runPrimary(false, nullptr).found, 1);
        auto window = open(model);
        QVERIFY(!window->controls().BAnterior->isEnabled());
        QVERIFY(!window->controls().BSiguiente->isEnabled());
    }

    void salirHandsTheMatrixBackAndTheCloseBoxDoesNot()
    {
        SearchModel model = searchedModel();
        auto window = open(model, 0);
        for (int i = 0; i < 4; ++i)
            window->BSiguienteClick();
        window->controls().BSalir->click();
        QCOMPARE(model.selectedIndex(), 4);

        auto closed = open(model, 1);
        closed->BSiguienteClick();
        closed->close();
        QCOMPARE(model.selectedIndex(), 1);
    }

    void readsTheCursorCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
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
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, column)).center());
        QCOMPARE(window->controls().PCelda->text(), cell);
    }

    void theBackgroundChoiceLastsForTheRun()
    {
        SearchModel model = searchedModel();
        QCOMPARE(model.modoFondo(), 2);
        {
            auto window = open(model);
            QTest::mouseClick(window->controls().Pc1, Qt::LeftButton);
        }
        QCOMPARE(model.modoFondo(), 1);
        auto reopened = open(model);
        QVERIFY(reopened->controls().Matriz->styleSheet().contains("#FFFFFF"));
    }

    void historyShowsEveryTermWithItsRecords()
    {
        SearchModel model = searchedModel({"DEFGH", "QQQQQ"});
        TFormHistoricos history(model);
        history.fill();
        auto text = [&](const QString& name) { return history.findChild<QLabel*>(name)->text(); };
        QCOMPARE(text("Color1"), QString("ABC (c-nr)"));
        QCOMPARE(text("PCont1"), QString::fromStdString(model.slot(1).count));
        QCOMPARE(history.findChild<QPlainTextEdit*>("RHM1")->toPlainText().count('\n') + 1, model.termList(1).count());
        QCOMPARE(text("Color3"), QString("QQQQQ  (mc -c-nr)"));
        QCOMPARE(text("PCont3"), QString("0"));
        QVERIFY(history.findChild<QPlainTextEdit*>("RHM3")->toPlainText().isEmpty());
        QCOMPARE(text("PD2"), QString::fromStdString(model.slot(2).savedDirect));

        model.takeBack(1);
        history.fill();
        QVERIFY(text("Color2").isEmpty());
        QVERIFY(history.findChild<QPlainTextEdit*>("RHM2")->toPlainText().isEmpty());
        QCOMPARE(text("PD1"), QString::fromStdString(model.slot(1).savedDirect));
    }

    void printsOneLandscapePageWithTheFooter()
    {
        SearchModel model = searchedModel({"DEFGH"});
        auto window = open(model);
        QTemporaryDir folder;
        const QString file = folder.filePath("matriz.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        window->printTo(&printer);
        QCOMPARE(window->height(), 441);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
        QProcess text;
        text.start("pdftotext", {"-layout", file, "-"});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains("Matriz de Coincidencias."), qPrintable(printed.left(200)));
        QVERIFY(printed.contains("10:11:12"));
        QProcess info;
        info.start("pdfinfo", {file});
        QVERIFY(info.waitForFinished());
        const QString details = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpression size("Page size:\\s+([\\d.]+) x ([\\d.]+)");
        const QRegularExpressionMatch match = size.match(details);
        QVERIFY(match.hasMatch());
        QVERIFY(match.captured(1).toDouble() > match.captured(2).toDouble());
    }
};

QTEST_MAIN(TFormMatrizTest)
#include "TFormMatrizTest.moc"
