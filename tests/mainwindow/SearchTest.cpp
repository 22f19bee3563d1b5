// Searches run from the window: primary with and without hits, the secondary search narrowing the list, the
// take-back, the hit list's clicks, the windows the commands open, saving and replaying a run, and cancelling a
// long search.

#include "controls/Colours.h"
#include "controls/TALed.h"
#include "files/ResultExport.h"
#include "files/TextFile.h"
#include "mainwindow/SearchCommands.h"
#include "matrixview/TFormMatriz.h"
#include "stats/RunStatistics.h"
#include "tests/mainwindow/ModalAnswer.h"
#include "tests/mainwindow/WindowDriver.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <QPlainTextEdit>
#include <QProgressBar>

namespace {

// Collects the text of each row in order, so that a whole hit list can be compared at once; an
// empty list gives an empty QStringList.
QStringList lines(QListWidget* list)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->item(i)->text());
    return shown;
}

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT

private:
    // The counters show their state through the WindowText colour of the label's palette, which
    // the tests compare against lime, red or white.
    static QColor textColour(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

private slots:
    // Both primary commands run the same search and give the same hits. They differ only in the
    // "PHebraSN" panel: "Si" for BAceptar, "No" for BAceptarNoAni.
    void primaryWithHits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("joined");
        QTest::newRow("Primaria HSU") << "BAceptar"
                                      << "Si";
        QTest::newRow("Primaria HNU") << "BAceptarNoAni"
                                      << "No";
    }

    void primaryWithHits()
    {
        QFETCH(QString, command);
        QFETCH(QString, joined);
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA", command);

        // On the small strand "CASA" gives one hit in each matrix, both direct, starting at 200
        // and 2000 at distance 1. That is why the panels below read 2 direct and 0 inverse.
        QCOMPARE(lines(window.hitList()),
                 QStringList({"Dir.  Mtz..1     Ini..200      Dst..1  ", "Dir.  Mtz..2     Ini..2000     Dst..1  "}));
        QCOMPARE(window.text("PCoincidencias"), QString("2"));
        QCOMPARE(textColour(window.label("PCoincidencias")), Colours::kLime);
        QCOMPARE(window.text("PDirectas"), QString("2"));
        QCOMPARE(window.text("PInversas"), QString("0"));
        QCOMPARE(window.text("PContResul"), QString("2"));
        QCOMPARE(textColour(window.label("PContResul")), Colours::kLime);
        QCOMPARE(window.text("PCLetras"), QString("4"));
        QCOMPARE(window.text("PHebraSN"), joined);
        QCOMPARE(window.text("PFIn"), QString("Fin Proceso"));
        // Slot 1 shows the term with its option tag in PBuscarEsp1 and its lower-case form in
        // PBuscarHeb1; the history memo adds one line with the count.
        QCOMPARE(window.text("PBuscarEsp1"), QString("CASA (c-nr)"));
        QCOMPARE(window.text("PBuscarHeb1"), QString("casa"));
        QCOMPARE(window.text("PCont1"), QString("2"));
        QCOMPARE(window.find<QPlainTextEdit>("MBusquedas")->toPlainText(),
                 QString("....c-nr CASA.................. Coincidencias.. 2"));
        QCOMPARE(window.text("PContHistorico"), QString("1"));
        QVERIFY(window.find<QProgressBar>("Gauge1")->isHidden());
        QVERIFY(window.find<QWidget>("PNohay")->isHidden());
        QCOMPARE(window.find<QComboBox>("CBuscarSecun")->currentText(), QString("Más Corta."));
        // After a finished search the entry is emptied, writable and focused, ready for the next
        // term.
        QCOMPARE(window.entry()->text(), QString());
        QVERIFY(!window.entry()->isReadOnly());
        QVERIFY(window.entry()->hasFocus());
        QCOMPARE(window.text("LContadorLatinos"), QString("20"));
        QCOMPARE(window.text("LContadorHebreo"), QString("0"));
        QCOMPARE(window.form().runState(), RunState::PrimaryHits);
    }

    // Without hits the count turns red, the result count white, and PNohay and the gauge (at 0)
    // appear. The matrix and history commands stay off and no search record is kept.
    void primaryWithoutHits()
    {
        WindowDriver window(TestCorpus::smallStrand());
        window.search("XYZ");
        QCOMPARE(window.hitList()->count(), 0);
        QCOMPARE(window.text("PCoincidencias"), QString("0"));
        QCOMPARE(textColour(window.label("PCoincidencias")), Colours::kRed);
        QCOMPARE(window.text("PContResul"), QString("0"));
        QCOMPARE(textColour(window.label("PContResul")), QColor(Qt::white));
        QCOMPARE(window.text("PCLetras"), QString("0"));
        QCOMPARE(window.text("PCont1"), QString("0"));
        QVERIFY(!window.find<QWidget>("PNohay")->isHidden());
        QCOMPARE(window.find<QLabel>("LOpcionAbierta")->text(), QString("No hay Coincidencias"));
        QCOMPARE(window.text("PRBuscar"), QString("XYZ / Primera Coincidencia / 10000 / Completa / Normal"));
        QVERIFY(!window.find<QProgressBar>("Gauge1")->isHidden());
        QCOMPARE(window.find<QProgressBar>("Gauge1")->value(), 0);
        QVERIFY(!window.button("BMatriz")->isEnabled());
        QVERIFY(!window.button("BHistorico")->isEnabled());
        QVERIFY(window.model().searchRecords().empty());
        QCOMPARE(window.form().runState(), RunState::PrimaryNoHit);
    }

    void secondaryNarrowsAndTakeBackRestores()
    {
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        // The hits are captured as text now, so the take-back below can be checked against what
        // the primary search listed.
        const QStringList primaryRecords = {"Dir.  Mtz..1     Ini..200     Dst..1 ",
                                            "Dir.  Mtz..2     Ini..2000    Dst..1 "};
        // The secondary search narrows the two primary hits to the one in matrix 1, and the model
        // keeps only that matrix.
        window.search("LUZ", "BAceptar2");

        QCOMPARE(window.hitList()->count(), 1);
        QVERIFY(window.hitList()->item(0)->text().startsWith("Dir.  Mtz..1     Ini.."));
        QCOMPARE(window.text("PBuscarEsp2"), QString("LUZ  (mc -c-nr)"));
        QCOMPARE(window.text("PBuscarHeb2"), QString("luz"));
        QCOMPARE(window.text("PCont2"), QString("1"));
        QCOMPARE(window.text("PContResul"), QString("1"));
        QCOMPARE(window.text("PCLetras"), QString("7"));
        QCOMPARE(window.text("PFIn"), QString("Fin Proceso"));
        QCOMPARE(window.model().matrices().size(), size_t{1});
        QVERIFY(window.button("BBorrar1")->isEnabled());
        QVERIFY(!window.button("BBorrar2")->isEnabled());
        QCOMPARE(window.form().runState(), RunState::SecondaryDone);

        // The take-back brings back the primary's list, counters and both matrices, and clears the
        // slot-2 panels. The secondary's line, tagged "B-1", stays in the history memo.
        QTest::mouseClick(window.button("BBorrar1"), Qt::LeftButton);
        QCOMPARE(lines(window.hitList()), primaryRecords);
        QCOMPARE(window.text("PCont2"), QString());
        QCOMPARE(window.text("PBuscarEsp2"), QString());
        QCOMPARE(window.text("PContResul"), QString("2"));
        QCOMPARE(window.text("PDirectas"), QString("2"));
        QCOMPARE(window.model().matrices().size(), size_t{2});
        QVERIFY(!window.button("BBorrar1")->isEnabled());
        QVERIFY(window.find<QWidget>("PEspere")->isHidden());
        QVERIFY(window.find<QPlainTextEdit>("MBusquedas")->toPlainText().endsWith(".....B-1 LUZ  (mc -c-nr)"));
    }

    // A secondary search with no hits empties the list, but the primary's two matrices are kept,
    // so BMatriz stays enabled.
    void secondaryWithoutResultKeepsMatrices()
    {
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        window.search("XYZ", "BAceptar2");
        QCOMPARE(window.text("PCont2"), QString("0"));
        QCOMPARE(window.hitList()->count(), 0);
        QCOMPARE(window.model().matrices().size(), size_t{2});
        QVERIFY(!window.find<QWidget>("PNohay")->isHidden());
        QVERIFY(!window.find<QProgressBar>("Gauge1")->isHidden());
        QVERIFY(window.button("BMatriz")->isEnabled());
    }

    // Both search commands must survive the memory failure the same way.
    void aSearchOutOfMemoryLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("primary") << "BAceptar";
        QTest::newRow("secondary") << "BAceptar2";
    }

    void aSearchOutOfMemoryLeavesEverythingAsItWas()
    {
        QFETCH(QString, command);
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        const QStringList hits = lines(window.hitList());
        const QString history = window.find<QPlainTextEdit>("MBusquedas")->toPlainText();
        // The list, history memo, caption and record count are captured before the failing search;
        // every one must read the same afterwards.
        const QString caption = window.form().windowTitle();
        const size_t records = window.model().searchRecords().size();

        // The hook runs inside the search's work, so throwing std::bad_alloc there makes either
        // command fail as if memory had run out.
        window.form().searchCommands().setWorkerHook([] { throw std::bad_alloc(); });
        {
            // The log is scoped so that it collects only the messages of the failing search.
            MessageLog log;
            window.search("LUZ", command);
            QCOMPARE(log.entries(), QStringList{"Zelvor.   Error.|No hay memoria suficiente para terminar la "
                                                "operación. Todo queda como estaba."});
        }
        QCOMPARE(lines(window.hitList()), hits);
        QCOMPARE(window.find<QPlainTextEdit>("MBusquedas")->toPlainText(), history);
        QCOMPARE(window.model().searchRecords().size(), records);
        QCOMPARE(window.model().matrices().size(), size_t{2});
        QCOMPARE(window.text("PContResul"), QString("2"));
        QCOMPARE(window.text("PCont2"), QString());
        // Typing the new term had set the status panel back to idle: so it stays.
        QCOMPARE(window.text("PFIn"), QString("--------------------"));
        QCOMPARE(window.form().windowTitle(), caption);
        // The window stays in the primary-with-hits state, and the elapsed-time count is not left
        // running.
        QCOMPARE(window.form().runState(), RunState::PrimaryHits);
        QVERIFY(!window.form().enProceso());

        // The same command runs as usual once memory is there again.
        window.form().searchCommands().setWorkerHook({});
        window.search("LUZ", command);
        // A different list proves that the secondary search really ran this time.
        QVERIFY(lines(window.hitList()) != hits);
        QCOMPARE(window.text("PFIn"), QString("Fin Proceso"));
    }

    void hitListSelection_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("click") << false;
        QTest::newRow("double click") << true;
    }

    // A single click selects row 1. A double click also opens the matrix window, after which focus
    // must return to the entry.
    void hitListSelection()
    {
        QFETCH(bool, doubleClick);
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        QListWidget* list = window.hitList();
        // The click point is the centre of the second row's rectangle, in viewport coordinates,
        // because the mouse events go to the viewport.
        const QPoint second = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        if (doubleClick)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(window.form().view().indiceSeleccion, 1);
        QCOMPARE(window.openedWindows(), doubleClick ? QStringList{"FormMatriz"} : QStringList{});
        if (doubleClick)
            QVERIFY(window.entry()->hasFocus());
    }

    void theMatrixWindowHandsBackItsLastMatrix()
    {
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        QCOMPARE(window.hitList()->count(), 2);
        // The driver hands each modal dialog to onModal. Starting from the first hit, one step
        // reaches index 1, the second step cannot go further, and closing with BSalirClick hands
        // index 1 back to the list.
        window.onModal = [](QDialog& dialog) {
            auto& matrix = static_cast<TFormMatriz&>(dialog);
            matrix.show();
            matrix.BSiguienteClick();
            matrix.BSiguienteClick(); // already on the last matrix: stays there
            matrix.BSalirClick();
        };
        QTest::mouseClick(window.button("BMatriz"), Qt::LeftButton);
        QCOMPARE(window.form().view().indiceSeleccion, 1);
        QCOMPARE(window.hitList()->currentRow(), 1);
    }

    // The background chosen in one matrix window is the next one's, whatever closed it; the close box hands no
    // matrix back.
    void theMatrixWindowsBackgroundLastsForTheRun()
    {
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        QList<int> backgrounds;
        // Each of the two openings records the background the window opens with, switches it with
        // Pc1Click, steps once and closes with reject.
        window.onModal = [&backgrounds](QDialog& dialog) {
            auto& matrix = static_cast<TFormMatriz&>(dialog);
            matrix.show();
            backgrounds << matrix.modoFondo();
            matrix.Pc1Click();
            matrix.BSiguienteClick();
            matrix.reject();
        };
        QTest::mouseClick(window.button("BMatriz"), Qt::LeftButton);
        QTest::mouseClick(window.button("BMatriz"), Qt::LeftButton);
        // The first window opened with 2. Pc1Click set it to 1, and the second window opened with
        // 1, even though reject had closed the first.
        QCOMPARE(backgrounds, (QList<int>{2, 1}));
        QCOMPARE(window.form().view().modoFondo, 1);
        // The selection stays 0 despite the steps, because closing with reject hands no matrix
        // back.
        QCOMPARE(window.form().view().indiceSeleccion, 0);
    }

    // The Bible window's " &Matriz" opens the matrix window on the selected hit, which hands its last matrix back
    // to the hit list as the main window's own does.
    void theBiblesMatrixWindowStartsOnTheSelectionAndHandsBack()
    {
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        int started = -1;
        // The handler is called for both dialogs. FormBiblia is shown and its BMatriz clicked,
        // which opens FormMatriz and calls the handler again. The early return keeps FormBiblia
        // from being cast to TFormMatriz.
        window.onModal = [&started](QDialog& dialog) {
            if (dialog.objectName() == "FormBiblia") {
                dialog.show();
                QTest::mouseClick(dialog.findChild<QPushButton*>("BMatriz"), Qt::LeftButton);
                return;
            }
            auto& matrix = static_cast<TFormMatriz&>(dialog);
            matrix.show();
            // With no hit selected, the matrix window starts on the first hit, index 0.
            started = matrix.Indice_Matriz();
            matrix.BSiguienteClick();
            matrix.BSalirClick();
        };
        QTest::mouseClick(window.find<QToolButton>("BBiblia"), Qt::LeftButton);
        QCOMPARE(window.openedWindows(), (QStringList{"FormBiblia", "FormMatriz"}));
        QCOMPARE(started, 0);
        QCOMPARE(window.form().view().indiceSeleccion, 1);
        QCOMPARE(window.hitList()->currentRow(), 1);
    }

    void eachCommandOpensItsWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("history") << "BHistorico"
                                 << "FormHistoricos";
        QTest::newRow("bible") << "BBiblia"
                               << "FormBiblia";
        QTest::newRow("strand") << "BHebra"
                                << "FormHebra";
        QTest::newRow("help") << "BAyuda"
                              << "FormAyuda";
        QTest::newRow("about") << "BAcerca"
                               << "FormAcercaDe";
    }

    // Each command must open exactly its own window after a search with hits, and leave focus on
    // the entry afterwards.
    void eachCommandOpensItsWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        WindowDriver driver(TestCorpus::smallStrand());
        driver.search("CASA");
        QTest::mouseClick(driver.find<QAbstractButton>(command), Qt::LeftButton);
        QCOMPARE(driver.openedWindows(), QStringList{window});
        QVERIFY(driver.entry()->hasFocus());
    }

    void aSavedRunReplaysInAFreshWindow()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("run.amtz");
        QStringList lists;
        {
            WindowDriver window(TestCorpus::smallStrand());
            window.search("CASA");
            window.search("ASA", "BAceptar2");
            // The save dialog is replaced by a function returning the temporary path, so no dialog
            // blocks the test.
            window.form().windows().files().chooseSaveFile = [&](const FileCommands::FileDialog&) { return file; };
            QTest::mouseClick(window.find<QAbstractButton>("BSalvarMa"), Qt::LeftButton);
            for (int i = 0; i < window.hitList()->count(); ++i)
                lists << window.hitList()->item(i)->text();
        }
        WindowDriver fresh(TestCorpus::smallStrand());
        fresh.form().windows().files().chooseOpenFile = [&](const FileCommands::FileDialog&) { return file; };
        QSignalSpy finished(&fresh.form(), &TFormZelvor::searchFinished);
        QTest::mouseClick(fresh.find<QAbstractButton>("BCargar"), Qt::LeftButton);
        // Loading replays the saved searches and ends with searchFinished, which the test waits
        // for before reading the list.
        QVERIFY(finished.wait(60000));
        QStringList replayed;
        for (int i = 0; i < fresh.hitList()->count(); ++i)
            replayed << fresh.hitList()->item(i)->text();
        QCOMPARE(replayed, lists);
        // A replayed run names its file in the caption, lights LedFichero, hides PAviso and keeps
        // two records, one per saved search.
        QCOMPARE(fresh.form().windowTitle(), " Zelvor.      Fichero ...   " + file);
        QVERIFY(fresh.find<TALed>("LedFichero")->value());
        QVERIFY(!fresh.label("PAviso")->isVisible());
        QCOMPARE(fresh.model().searchRecords().size(), size_t{2});
    }

    // Former bug: the secondary records after a primary search without hits were replayed, where the program itself
    // disables the secondary search.
    void aReplayStopsWhereTheProgramWouldNotGoOn()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("run.amtz");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Three records are written with the terms XYZ, LUZ and ASA. On the small strand XYZ has
        // no hits, so the second record has nothing to narrow.
        out.write("01SIXYZ                 xyz                 000012720N\r\n"
                  "01SILUZ                 luz                 000012720N\r\n"
                  "01SIASA                 asa                 000012720N\r\n");
        out.close();
        WindowDriver window(TestCorpus::smallStrand());
        window.form().windows().files().chooseOpenFile = [&](const FileCommands::FileDialog&) { return file; };
        QSignalSpy finished(&window.form(), &TFormZelvor::searchFinished);
        MessageLog messages;
        QTest::mouseClick(window.find<QAbstractButton>("BCargar"), Qt::LeftButton);
        // The replay may already have finished before the wait starts, so a signal already caught
        // counts.
        QVERIFY(finished.count() == 1 || finished.wait(60000));
        QCOMPARE(messages.entries(),
                 QStringList{"Zelvor.   Error.|Línea 2: no hay coincidencias de una búsqueda primaria en las que hacer "
                             "esta búsqueda secundaria; la carga se detiene aquí."});
        // The window ends as after the primary search that found nothing, with the file named.
        QCOMPARE(window.model().history().size(), size_t{1});
        // Slot 2 has no count because the secondary search never ran.
        QVERIFY(!window.model().slot(2).count.has_value());
        QVERIFY(!window.find<QAbstractButton>("BAceptar2")->isEnabled());
        QVERIFY(!window.find<QAbstractButton>("BSalvarMa")->isEnabled());
        QCOMPARE(window.form().windowTitle(), " Zelvor.      Fichero ...   " + file);
        QVERIFY(!window.label("PAviso")->isVisible());
        QVERIFY(window.entry()->isEnabled());
    }

    void exportsThroughItsButton()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("resultados.json");
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        window.search("ASA", "BAceptar2");
        FileCommands::FileDialog asked;
        // The export dialog is replaced: it records what it was asked, for the title check, and
        // returns the path with the JSON filter, which selects the format.
        window.form().windows().files().chooseExportFile = [&](const FileCommands::FileDialog& dialog) {
            asked = dialog;
            return FileCommands::ExportChoice{file, "Resultados completos (*.json)"};
        };
        QTest::mouseClick(window.find<QAbstractButton>("BExportar"), Qt::LeftButton);
        QCOMPARE(asked.title, QString(" Zelvor   ( Exportar Resultados )."));
        const auto written = zelvor::readBytes(file.toStdString());
        QVERIFY(written.has_value());
        // The hits carry their matrix's score once a secondary term was searched.
        QCOMPARE(*written, zelvor::exportText(window.model(), zelvor::ExportFormat::Json, zelvor::allExportItems(),
                                              {zelvor::currentMatrixScoreLookup(window.model())}));
        QVERIFY(written->find("\"puntuacion\":") != std::string::npos);
        QVERIFY(written->find("\"casilla\":2") != std::string::npos);
        QVERIFY(window.entry()->hasFocus());
    }

    // With nothing selected, BMatriz opens the matrix window on the first hit, and focus returns
    // to the entry.
    void matrixCommandWithoutSelectionTakesFirstHit()
    {
        WindowDriver window(TestCorpus::smallStrand());
        window.search("CASA");
        QTest::mouseClick(window.button("BMatriz"), Qt::LeftButton);
        QCOMPARE(window.form().view().indiceSeleccion, 0);
        QVERIFY(window.entry()->hasFocus());
    }

    // Hits join the list and the direction counters as the search makes them final, while it still runs.
    void hitsAreListedWhileTheSearchRuns()
    {
        // The same term and distance as the long searches, on the strand named earlyHitsStrand, so
        // that hits appear before the search ends.
        WindowDriver window(TestCorpus::earlyHitsStrand());
        window.choose("ComboDistancia", 42);
        window.type("EEEEEEEEEEEEEEEEEEEA");
        bool listedWhileRunning = false;
        bool countersAgreed = true;
        // The timer fires every 5 ms while runAndWait spins the event loop. It looks only while
        // the search runs and the list already has lines.
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, [&] {
            if (!window.form().isSearchRunning() || window.hitList()->count() == 0)
                return;
            listedWhileRunning = true;
            const int counted = window.text("PDirectas").toInt() + window.text("PInversas").toInt();
            // At every look, the direct plus inverse counters must equal the list's length; a
            // single disagreement makes the flag false for good.
            countersAgreed = countersAgreed && counted == window.hitList()->count();
        });
        look.start();
        window.runAndWait("BAceptar");
        look.stop();
        QVERIFY(listedWhileRunning);
        QVERIFY(countersAgreed);
        // The run was not capped, so its found count must equal the final list's length.
        QVERIFY(!window.form().lastRunReport().capped);
        QCOMPARE(window.hitList()->item(0)->text().left(17), QString("Dir.  Mtz..1     "));
        QCOMPARE(window.hitList()->count(), window.form().lastRunReport().found);
        QCOMPARE(window.text("PCoincidencias"), QString::number(window.hitList()->count()));
    }

    void cancelLongSearch()
    {
        WindowDriver window(TestCorpus::slowStrand());
        window.choose("ComboDistancia", 42);
        window.type("EEEEEEEEEEEEEEEEEEEA");
        QSignalSpy finished(&window.form(), &TFormZelvor::searchFinished);
        QTest::mouseClick(window.button("BAceptar"), Qt::LeftButton);
        // Right after the click the search is running, BParar is enabled and PFIn reads
        // "Procesando".
        QVERIFY(window.form().isSearchRunning());
        QVERIFY(window.button("BParar")->isEnabled());
        QCOMPARE(window.text("PFIn"), QString("Procesando"));
        QTest::mouseClick(window.button("BParar"), Qt::LeftButton);
        // Between the stop and searchFinished, the entry is enabled but still read-only.
        QVERIFY(window.entry()->isEnabled());
        QVERIFY(window.entry()->isReadOnly());
        QVERIFY(finished.wait(60000));

        const zelvor::RunReport& report = window.form().lastRunReport();
        QVERIFY(report.cancelled);
        QVERIFY(report.found < 5000);
        // The list holds exactly the hits found before the stop, and the count panel agrees with
        // it.
        QCOMPARE(window.hitList()->count(), report.found);
        QCOMPARE(window.text("PCoincidencias"), QString::number(report.found));
        QCOMPARE(window.text("PFIn"), QString("Fin Proceso"));
        QVERIFY(!window.button("BParar")->isEnabled());
        QVERIFY(!window.entry()->isReadOnly());
        // Which state follows depends on whether any hit was found before the stop.
        QCOMPARE(window.form().runState(), report.found > 0 ? RunState::PrimaryHits : RunState::PrimaryNoHit);
    }
};

QTEST_MAIN(SearchTest)
#include "SearchTest.moc"
