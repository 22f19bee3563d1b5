// The word-pair experiment's window on a small text with its pairs planted: loading a list (and refusing a bad one
// with its line), running with progress, the table's figures equal to the core's and sorted by number, the
// permutation ranks and histogram, the values typed without Enter, cancelling, the export's bytes; and the way to it
// from the statistics window, on the run's text.

#include "wrrwindow/TFormExperimento.h"
#include "controls/ControlChart.h"
#include "controls/LocaleTexts.h"
#include "files/ExportTable.h"
#include "statswindow/TFormEstadistica.h"
#include "tests/mainwindow/TestTexts.h"
#include "tests/mainwindow/WindowDriver.h"
#include "tests/wrrwindow/ExperimentFixture.h"
#include "texts/Alphabets.h"
#include "wrr/WordLetters.h"
#include "wrr/WrrJson.h"
#include "wrrwindow/ExperimentTable.h"
#include "wrrwindow/ExperimentTexts.h"
#include "wrrwindow/PairTableModel.h"

#include <QHeaderView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <fstream>
#include <iterator>
#include <numeric>

namespace {

// Upper bound in milliseconds for every wait on a run, generous so a slow machine does not fail a
// correct run.
constexpr int kWait = 60000;

// The window formats figures with this locale: '.' groups thousands and ',' marks decimals, so
// expected texts are rebuilt with it.
const QLocale kSpanish(QLocale::Spanish, QLocale::Spain);

// Reads the whole file in binary so CRLF and every byte compare exactly; a file that cannot be
// opened reads as an empty string.
std::string readBytes(const QString& file)
{
    std::ifstream in(QFile::encodeName(file).toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The window on the fixture's text, with its dialogs answered and its errors recorded.
class ExperimentWindow
{
public:
    // Builds the window on the text and replaces its error dialog with a recorder. The open and
    // export dialogs are answered from openAnswer and exportAnswer, which the test sets
    // beforehand. The export dialog's filter string is split on ";;" so tests can pick one of the
    // offered types.
    explicit ExperimentWindow(zelvor::Text text = zelvor::fixtures::experimentText()) : m_text(std::move(text))
    {
        window = std::make_unique<TFormExperimento>(m_text);
        window->showError = [this](const QString& shown) { errors << shown; };
        window->files().chooseOpenFile = [this](const FileCommands::FileDialog&) { return openAnswer; };
        window->files().chooseExportFile = [this](const FileCommands::FileDialog& dialog) {
            exportFilters = dialog.filter.split(";;");
            return exportAnswer;
        };
        window->show();
        window->activateWindow();
        // Only a warning: tests that do not need keyboard focus can still pass on an inactive
        // window.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("The experiment's window is not active");
    }

    const ExperimentoControls& c() const { return window->controls(); }
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Writes into the temporary folder. A write that fails aborts at once, since every later check
    // would rest on a missing list.
    QString writeList(const QByteArray& contents, const QString& name = QStringLiteral("lista.tsv"))
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("Cannot write the list");
        return file.fileName();
    }
    // Loads through loadList directly, without the open dialog, and returns its success.
    bool load(const QByteArray& contents = zelvor::fixtures::kExperimentList)
    {
        listFile = writeList(contents);
        return window->loadList(listFile);
    }
    // Starts with Iniciar and waits for the end.
    bool run(int permutations, quint64 seed = 5)
    {
        // Sets permutations and seed, then presses Iniciar. The spy is created before the click so
        // a quick finish is not missed; the call returns false if the run does not finish within
        // kWait.
        c().EPermutaciones->setValue(permutations);
        c().ESemilla->setText(QString::number(seed));
        QSignalSpy finished(window.get(), &TFormExperimento::experimentFinished);
        QTest::mouseClick(c().BIniciar, Qt::LeftButton);
        return finished.wait(kWait);
    }

    // The core's own run of the list loaded, with the settings the window used.
    zelvor::wrr::ExperimentResult direct() const
    {
        // An independent core run on the same letters, the list the window loaded and the settings
        // it used, with no progress reporting. The window's figures are compared against it.
        const zelvor::wrr::LetterIndex strand(m_text.letters);
        return zelvor::wrr::runExperiment(strand, *window->list(), window->usedSettings(), nullptr);
    }
    const zelvor::Alphabet& alphabet() const { return m_text.alphabet; }

    std::unique_ptr<TFormExperimento> window;
    QStringList errors;
    QString listFile;
    QString openAnswer;
    FileCommands::ExportChoice exportAnswer;
    QStringList exportFilters;

private:
    // The text is kept so that direct() and alphabet() see exactly what the window was given. The
    // temporary folder is deleted with the object.
    zelvor::Text m_text;
    QTemporaryDir m_folder;
};

QString cell(const QTableView* table, int row, int column)
{
    // The model's display text for a cell, as the user would see it.
    return table->model()->index(row, column).data().toString();
}

// A column's figures as shown, top to bottom, read back as numbers; "--" as infinity.
QList<double> shownNumbers(const QTableView* table, int column)
{
    // Removes the '.' grouping before parsing, since the Spanish locale reads ',' as the decimal
    // mark: "15.612" gives 15612 and "0,0160" gives 0.016. An undefined c, shown as "--", becomes
    // infinity so it sorts after every defined c.
    QList<double> numbers;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString text = cell(table, row, column);
        numbers << (text == "--" ? qInf() : kSpanish.toDouble(QString(text).remove('.')));
    }
    return numbers;
}

} // namespace

class TFormExperimentoTest : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths to test-only locations, so the windows' saved settings do
    // not touch the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theWindowOpensOnItsTextWaitingForAList()
    {
        ExperimentWindow experiment;
        QCOMPARE(experiment.window->windowTitle(), QString(" Zelvor.     Experimento de pares."));
        // The letter count uses Spanish grouping: 3000 is shown as "3.000".
        QCOMPARE(experiment.c().PTexto->text(), QString("Texto de prueba:  3.000 letras"));
        QVERIFY(!experiment.c().BIniciar->isEnabled());
        QVERIFY(!experiment.c().BExportar->isEnabled());
        // Even before any run, the seed box already shows a value.
        QVERIFY(!experiment.c().ESemilla->text().isEmpty()); // drawn at random, and shown
        QCOMPARE(experiment.c().PPares->text(), QString("Cargue una lista de pares."));
    }

    void aListLoadsWithWhatItLeftOut()
    {
        ExperimentWindow experiment;
        // Here the list comes through the Cargar button and the answered open dialog, not through
        // loadList.
        experiment.openAnswer = experiment.writeList(zelvor::fixtures::kExperimentList);
        QTest::mouseClick(experiment.c().BCargar, Qt::LeftButton);
        QVERIFY(experiment.errors.isEmpty());
        QCOMPARE(experiment.c().PLista->text(), QString("lista.tsv"));
        // Names: Primero 2, Segundo 1, Tercero 1, Cuarto 1 once BGD is dropped, so 5. Dates: 1 + 2
        // + 1 + 1 = 5, Quinto's not counted. Pairs: 2·1 + 1·2 + 1 + 1 = 6. The 3 left out are BGD,
        // the 9-letter name, and Quinto, who has no name left.
        QCOMPARE(experiment.c().PResumenLista->text(),
                 QString("4 personas, 5 nombres y 5 fechas: 6 pares;  3 fuera (abajo)"));
        QCOMPARE(experiment.c().ListAvisos->count(), 3);
        QVERIFY(experiment.c().ListAvisos->item(0)->text().startsWith("Línea 12: «BGD» tiene 3 letras"));
        QVERIFY(experiment.c().ListAvisos->item(1)->text().startsWith("Línea 14: «BGDHWZXBG» tiene 9 letras"));
        QVERIFY(experiment.c().ListAvisos->item(2)->text().startsWith("«Quinto» no tiene nombres"));
        // Iniciar becomes enabled only once a list is loaded.
        QVERIFY(experiment.c().BIniciar->isEnabled());
        // The Hebrew letters and the transliteration are read alike.
        QCOMPARE(experiment.window->list()->persons[1].names[0].letters, std::string("GBDZW"));
    }

    // A file that is not a list is refused, naming the line and the reason; the list loaded before stays.
    void aBadListIsRefusedWithItsLine_data()
    {
        // Each row pairs a list body with a part of the reason the error must contain.
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown role") << QByteArray("Uno\tnombre\tBGDHW\nUno\tpadre\tDHWZX\n")
                                      << "Línea 2: el papel debe ser «nombre» o «fecha».";
        QTest::newRow("letter not of the text")
            << QByteArray("Uno\tnombre\tBGDHW\nUno\tfecha\tDHWZa\n") << "Línea 2: «a»";
        QTest::newRow("two fields") << QByteArray("Uno\tnombre\tBGDHW\nUno fecha\tDHWZX\n") << "Línea 2: se esperan";
        QTest::newRow("nobody with both")
            << QByteArray("Uno\tnombre\tBGDHW\nDos\tfecha\tDHWZX\n") << "Ninguna persona de la lista tiene a la vez";
    }

    void aBadListIsRefusedWithItsLine()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        ExperimentWindow experiment;
        // A good list is loaded first, so the test can check that a refused list leaves it in
        // place.
        QVERIFY(experiment.load());
        const QString bad = experiment.writeList(contents, "mala.tsv");
        QVERIFY(!experiment.window->loadList(bad));
        QCOMPARE(experiment.errors.size(), 1);
        // The error starts with a fixed phrase, the file's path and a newline, followed by the
        // reason.
        QVERIFY2(experiment.errors.front().startsWith("No se puede cargar la lista de pares " + bad + "\n"),
                 qPrintable(experiment.errors.front()));
        QVERIFY2(experiment.errors.front().contains(reason), qPrintable(experiment.errors.front()));
        QCOMPARE(experiment.c().PLista->text(), QString("lista.tsv"));
        // Still the 4 persons of the earlier list.
        QCOMPARE(experiment.window->list()->persons.size(), size_t{4});
    }

    void aMissingListIsRefused()
    {
        ExperimentWindow experiment;
        // A missing file gives one error, and since no list was ever loaded Iniciar stays
        // disabled.
        QVERIFY(!experiment.window->loadList(experiment.path("ninguna.tsv")));
        QCOMPARE(experiment.errors.size(), 1);
        QVERIFY(!experiment.c().BIniciar->isEnabled());
    }

    // The pairs, P1..P4 and the ranks the window shows are those of the core's run with the same settings, and the
    // progress bar followed the run.
    void aRunShowsWhatTheCoreComputes_data()
    {
        QTest::addColumn<int>("permutations");
        // The formula column is the combo's index: 0 for the printed formula, 1 for the original.
        QTest::addColumn<int>("formula");
        QTest::newRow("pairs only") << 0 << 0;
        QTest::newRow("99 permutations") << 99 << 0;
        QTest::newRow("original formula") << 20 << 1;
    }

    void aRunShowsWhatTheCoreComputes()
    {
        QFETCH(int, permutations);
        QFETCH(int, formula);
        ExperimentWindow experiment;
        QVERIFY(experiment.load());
        experiment.c().ComboFormula->setCurrentIndex(formula);
        // The spy is set before the run so every change of the progress bar during the run is
        // counted.
        QSignalSpy progressed(experiment.c().ProgressExperimento, &QProgressBar::valueChanged);
        QVERIFY(experiment.run(permutations, 17));
        QVERIFY(experiment.errors.isEmpty());
        QVERIFY(!progressed.isEmpty());
        QVERIFY(experiment.c().PEtapa->text().startsWith("Terminado en "));

        // The core run and the window's run must agree on pairs, tallies, statistics and ranks.
        const zelvor::wrr::ExperimentResult expected = experiment.direct();
        const zelvor::wrr::ExperimentResult& shown = *experiment.window->result();
        QCOMPARE(experiment.window->usedSettings().formula,
                 formula == 0 ? zelvor::wrr::SkipLimitFormula::Printed : zelvor::wrr::SkipLimitFormula::Original);
        QVERIFY(shown.pairs == expected.pairs);
        QCOMPARE(shown.all, expected.all);
        // At least the 4 planted pairs must have a defined c; if every c were undefined the
        // comparison would prove little.
        QVERIFY(expected.all.pairs >= 4); // the planted pairs at least: a run of undefined c's proves little
        const QTableView* table = experiment.c().TPares;
        QCOMPARE(table->model()->rowCount(), 6);
        for (int row = 0; row < 6; ++row) {
            // The view's rows need not be in list order, so pairOnRow maps each row back to its
            // pair's index.
            const zelvor::wrr::ExperimentPair& pair =
                expected.pairs[static_cast<size_t>(experiment.window->pairOnRow(row))];
            const zelvor::wrr::CorrectedDistance& c = pair.result.distance;
            const zelvor::wrr::ListedPerson& person =
                experiment.window->list()->persons[static_cast<size_t>(pair.person)];
            QCOMPARE(cell(table, row, PairTableModel::Persona), QString::fromStdString(person.name));
            QCOMPARE(cell(table, row, PairTableModel::Nombre),
                     QString::fromStdString(
                         zelvor::wrr::wordGlyphs(person.names[size_t(pair.name)].letters, experiment.alphabet())));
            // A subset pair shows "*"; any other pair shows nothing.
            QCOMPARE(cell(table, row, PairTableModel::Subconjunto), pair.subset ? QString("*") : QString());
            QCOMPARE(cell(table, row, PairTableModel::DNombre),
                     LocaleTexts::groupedNumber(pair.result.skipLimit1, kSpanish));
            QCOMPARE(cell(table, row, PairTableModel::DFecha),
                     LocaleTexts::groupedNumber(pair.result.skipLimit2, kSpanish));
            // Expected formats: v/m as "v/m", c with 4 decimals or "--" when undefined, and Ω with
            // 6 significant digits.
            QCOMPARE(cell(table, row, PairTableModel::Fraccion), QString("%1/%2").arg(c.v).arg(c.m));
            QCOMPARE(cell(table, row, PairTableModel::Distancia),
                     c.c ? kSpanish.toString(*c.c, 'f', 4) : QString("--"));
            QCOMPARE(cell(table, row, PairTableModel::Omega), kSpanish.toString(c.omega, 'g', 6));
        }
        for (int s = 0; s < 4; ++s) {
            const double value = expected.statistics[size_t(s)];
            QCOMPARE(shown.statistics[size_t(s)], value);
            // A statistic below 1e-4 is shown in exponent form with 4 decimals; anything else with
            // 5 significant digits.
            QCOMPARE(experiment.c().PValor[s]->text(),
                     value < 1e-4 ? kSpanish.toString(value, 'e', 4) : kSpanish.toString(value, 'g', 5));
            // Without permutations the rank labels stay empty.
            if (permutations == 0) {
                QVERIFY(experiment.c().PRango[s]->text().isEmpty());
                continue;
            }
            const std::optional<long long> rank = expected.permutations->ranks[size_t(s)];
            QVERIFY(rank);
            QCOMPARE(shown.permutations->ranks[size_t(s)], rank);
            QCOMPARE(experiment.c().PRango[s]->text(), LocaleTexts::groupedNumber(*rank, kSpanish));
            // The relative rank is rank/(R+1); for example, rank 3 with 99 permutations gives
            // 0.03.
            const double relative = double(*rank) / (permutations + 1);
            QCOMPARE(experiment.c().PRelativo[s]->text(), kSpanish.toString(relative, 'g', 5));
        }
        QCOMPARE(experiment.c().PN->text(), QString("N = %1 pares con c definida;  %2 en el subconjunto (P3, P4).")
                                                .arg(expected.all.pairs)
                                                .arg(expected.subset.pairs));
        // Export is offered only after a completed run.
        QVERIFY(experiment.c().BExportar->isEnabled());
    }

    // Every figure sorts as the number it is: D of 2 and 3 digits, c with the undefined ones last.
    void theTableSortsByNumber_data()
    {
        // Each row of data is one numeric column to sort by.
        QTest::addColumn<int>("column");
        QTest::newRow("D nombre") << int(PairTableModel::DNombre);
        QTest::newRow("D fecha") << int(PairTableModel::DFecha);
        QTest::newRow("v/m") << int(PairTableModel::Fraccion);
        QTest::newRow("c") << int(PairTableModel::Distancia);
        QTest::newRow("Omega") << int(PairTableModel::Omega);
    }

    void theTableSortsByNumber()
    {
        QFETCH(int, column);
        ExperimentWindow experiment;
        QVERIFY(experiment.load());
        QVERIFY(experiment.run(0));
        QTableView* table = experiment.c().TPares;
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            table->sortByColumn(column, order);
            // v/m is checked through the c column: sorting by v/m must order the rows by c, since
            // "2/125" does not parse as a number.
            QList<double> numbers = column == PairTableModel::Fraccion ? shownNumbers(table, PairTableModel::Distancia)
                                                                       : shownNumbers(table, column);
            // The expected order is a sorted copy, reversed for descending; equal values make no
            // difference to the comparison.
            QList<double> sorted = numbers;
            std::sort(sorted.begin(), sorted.end());
            if (order == Qt::DescendingOrder)
                std::reverse(sorted.begin(), sorted.end());
            QCOMPARE(numbers, sorted);
        }
        // The names' D has two and three digits: sorting the text would put 4xx before 5x.
        QStringList widths;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            widths << QString::number(cell(table, row, PairTableModel::DNombre).size());
        widths.removeDuplicates();
        QVERIFY2(widths.size() > 1, qPrintable(widths.join(",")));
        // Sorting by person gives the list's order back.
        table->sortByColumn(PairTableModel::Persona, Qt::AscendingOrder);
        // After sorting by person, row r shows pair r again.
        for (int row = 0; row < table->model()->rowCount(); ++row)
            QCOMPARE(experiment.window->pairOnRow(row), row);
    }

    // The histogram shows the chosen statistic over the permutations, with the real value marked.
    void theHistogramShowsTheChosenStatistic()
    {
        ExperimentWindow experiment;
        QVERIFY(experiment.load());
        QVERIFY(experiment.run(99, 3));
        // A run with 99 permutations, whose permutation outcome is used for the marked values.
        const zelvor::wrr::PermutationOutcome& test = *experiment.window->result()->permutations;
        ControlChart* chart = experiment.c().Histograma;
        // Indices 1, 0 and 3 of the combo pick statistics P2, P1 and P4; ComboHistogramaChange is
        // called after each change of index.
        for (int s : {1, 0, 3}) {
            experiment.c().ComboHistograma->setCurrentIndex(s);
            experiment.window->ComboHistogramaChange();
            QCOMPARE(chart->markedValue(), std::optional<double>(test.real[size_t(s)]));
            const zelvor::ValueHistogram& histogram = chart->histogram();
            // Bin counts plus left must total the 99 permutations.
            QCOMPARE(std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0) + histogram.left, 99);
        }
        // A run without permutations has no histogram.
        QVERIFY(experiment.run(0));
        // The second run, without permutations, clears the marked value.
        QVERIFY(!chart->markedValue());
    }

    // A value typed into a box is the one used, whether or not the user pressed Enter or left the box.
    void aValueTypedWithoutEnterIsTheOneUsed()
    {
        ExperimentWindow experiment;
        QVERIFY(experiment.load());
        // The seed box is a plain text box, and its text is read when the run starts.
        experiment.c().ESemilla->setText("7");
        for (const auto& [box, typed] : {std::pair{experiment.c().EHilos, QString("3")},
                                         std::pair{experiment.c().EPermutaciones, QString("50")}}) {
            // The spin boxes are edited through their inner line edits by keystrokes alone, with
            // no Enter and no focus change.
            QLineEdit* text = box->findChild<QLineEdit*>();
            text->setFocus();
            text->selectAll();
            QTest::keyClicks(text, typed);
        }
        // value() still reports the old 99999, not the typed 50, because the typed text has not
        // been committed.
        QCOMPARE(experiment.c().EPermutaciones->value(), 99999); // not yet committed
        QSignalSpy finished(experiment.window.get(), &TFormExperimento::experimentFinished);
        QTest::keyClick(experiment.window.get(), Qt::Key_I, Qt::AltModifier);
        QVERIFY(finished.wait(kWait));
        QVERIFY(experiment.errors.isEmpty());
        QCOMPARE(experiment.window->result()->permutations->runs, 50);
        QCOMPARE(experiment.window->usedSettings().threads, 3);
        QCOMPARE(experiment.window->usedSettings().seed, quint64{7});
        // The summary of the settings used: R, the seed and the formula.
        QCOMPARE(experiment.c().PUsado->text(), QString("R = 50, semilla 7, fórmula de D impresa"));
    }

    void aTypedValueOutOfRangeStopsTheRun()
    {
        ExperimentWindow experiment;
        QVERIFY(experiment.load());
        // 0 threads typed, outside the allowed 1..256, gives one error and no run.
        QLineEdit* text = experiment.c().EHilos->findChild<QLineEdit*>();
        text->selectAll();
        QTest::keyClicks(text, "0");
        experiment.c().BIniciar->click();
        QCOMPARE(experiment.errors, QStringList{"Los hilos tienen que ser un número entero de 1 a 256."});
        QVERIFY(!experiment.window->isRunning());
        experiment.errors.clear();
        experiment.c().EHilos->setValue(1);
        // 2^64 is one past the largest quint64, so the seed is refused and the run does not start.
        experiment.c().ESemilla->setText("18446744073709551616");
        experiment.c().BIniciar->click();
        QCOMPARE(experiment.errors.size(), 1);
        QVERIFY(!experiment.window->isRunning());
    }

    // Cancelled during the permutations, the pairs and P1..P4 stay, without ranks and without export.
    void cancellingStopsTheRun()
    {
        ExperimentWindow experiment;
        QVERIFY(experiment.load());
        // A million permutations keeps the run going long enough to cancel it during the
        // permutation stage.
        experiment.c().EPermutaciones->setValue(1000000);
        QSignalSpy finished(experiment.window.get(), &TFormExperimento::experimentFinished);
        QTest::mouseClick(experiment.c().BIniciar, Qt::LeftButton);
        QVERIFY(experiment.window->isRunning());
        // While running, the start, load and permutation controls are disabled so the settings
        // cannot change mid-run.
        for (QWidget* setting : std::initializer_list<QWidget*>{experiment.c().BIniciar, experiment.c().BCargar,
                                                                experiment.c().EPermutaciones})
            QVERIFY(!setting->isEnabled());
        // Waits until the stage label shows the permutation stage, so the cancel lands there
        // rather than during the pairs.
        QVERIFY(QTest::qWaitFor([&] { return experiment.c().PEtapa->text().startsWith("Permutaciones: "); }, kWait));
        // In that stage the progress bar's maximum is the number of permutations.
        QVERIFY(experiment.c().ProgressExperimento->maximum() == 1000000);
        QTest::mouseClick(experiment.c().BCancelar, Qt::LeftButton);
        // Cancelar disables at once, and the stage reads "Cancelando ..." until the work stops.
        QVERIFY(!experiment.c().BCancelar->isEnabled());
        QCOMPARE(experiment.c().PEtapa->text(), QString("Cancelando ..."));
        QVERIFY(finished.wait(kWait));
        QVERIFY(!experiment.window->isRunning());
        QCOMPARE(experiment.c().PEtapa->text(),
                 QString("Cancelado en las permutaciones: los pares y P1-P4, sin rangos."));
        QCOMPARE(experiment.c().TPares->model()->rowCount(), 6);
        // The pairs and P1..P4 are kept, but there is no permutation outcome, so there are no
        // ranks and nothing to export.
        QVERIFY(!experiment.window->result()->permutations);
        QVERIFY(!experiment.c().PValor[0]->text().isEmpty());
        QVERIFY(experiment.c().PRango[0]->text().isEmpty());
        QVERIFY(!experiment.c().BExportar->isEnabled());
        QVERIFY(experiment.c().BIniciar->isEnabled());
    }

    // The table as CSV (both conventions) and the experiment as JSON: the bytes the core's functions give; a name
    // without the type's extension gets it.
    void theExportIsTheCoresBytes_data()
    {
        // type indexes the export dialog's three filters: 0 standard CSV, 1 Spanish CSV, 2 JSON. A
        // name without the extension is written with it.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::newRow("CSV") << 0 << "pares.csv"
                             << "pares.csv";
        QTest::newRow("Spanish CSV") << 1 << "pares"
                                     << "pares.csv";
        QTest::newRow("JSON") << 2 << "experimento"
                              << "experimento.json";
    }

    void theExportIsTheCoresBytes()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, written);
        ExperimentWindow experiment;
        QVERIFY(experiment.load());
        QVERIFY(experiment.run(30, 9));
        // exportAnswer is still empty, which acts as a cancelled dialog. The click only records
        // the offered filters, which the next answer needs.
        QTest::mouseClick(experiment.c().BExportar, Qt::LeftButton); // cancelled: nothing written
        QCOMPARE(experiment.exportFilters.size(), 3);
        experiment.exportAnswer = {experiment.path(name), experiment.exportFilters[type]};
        QTest::mouseClick(experiment.c().BExportar, Qt::LeftButton);
        QVERIFY(experiment.errors.isEmpty());
        const zelvor::wrr::ExperimentResult& result = *experiment.window->result();
        const zelvor::wrr::PairList& list = *experiment.window->list();
        std::string expected;
        if (type == 2) {
            // The JSON file is experimentJson's text plus one newline; a CSV file is csvText of
            // the same table in the chosen convention.
            expected = zelvor::wrr::experimentJson(result, list, experiment.alphabet()) + "\n";
        } else {
            expected = zelvor::csvText(zelvor::wrr::experimentTable(result, list, experiment.alphabet()),
                                       type == 0 ? zelvor::CsvConvention::Standard : zelvor::CsvConvention::Spanish);
        }
        // The written file, read byte for byte, must equal what the core functions produce.
        QCOMPARE(QByteArray::fromStdString(readBytes(experiment.path(written))), QByteArray::fromStdString(expected));
    }

    void anExportThatCannotBeWrittenSaysSo()
    {
        ExperimentWindow experiment;
        QVERIFY(experiment.load());
        QVERIFY(experiment.run(0));
        QTest::mouseClick(experiment.c().BExportar, Qt::LeftButton);
        // The folder "no/existe" does not exist, so the write fails and exactly one error is
        // shown.
        experiment.exportAnswer = {experiment.path("no/existe/pares.csv"), experiment.exportFilters[0]};
        QTest::mouseClick(experiment.c().BExportar, Qt::LeftButton);
        QCOMPARE(experiment.errors.size(), 1);
        QVERIFY2(experiment.errors.front().startsWith("Error al Exportar el Fichero "),
                 qPrintable(experiment.errors.front()));
    }

    // From the statistics window, on the text the run searched (its letters without the verse markers, or the text
    // chosen in the main window), with the guide at the experiment's chapter.
    void theStatisticsWindowOpensTheExperimentOnTheRunsText_data()
    {
        // An empty chosen means the search runs on the main window's own corpus; otherwise that
        // text is installed, chosen, and the distance combo is set to 60.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("text");
        QTest::newRow("the corpus file") << QString() << "CASA"
                                         << "Texto de la búsqueda:  2.996 letras";
        QTest::newRow("the Hebrew Torah") << TestTexts::kHebrew << "TWRH"
                                          << "Torá hebrea (WLC):  304.850 letras";
    }

    void theStatisticsWindowOpensTheExperimentOnTheRunsText()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, term);
        QFETCH(QString, text);
        WindowDriver driver(TestCorpus::smallStrand());
        if (!chosen.isEmpty()) {
            TestTexts::ship(driver.form().programFolder());
            QVERIFY(TestTexts::choose(driver.form(), chosen));
            driver.choose("ComboDistancia", zelvor::distanceIndex(60));
        }
        // The search must run first so the statistics window has a run and its text to pass on.
        driver.search(term);
        QString shownText;
        QString firstLine;
        // Handles each modal window as it opens. The statistics window has its experiment button
        // clicked; the experiment window has its text label recorded and its help opened. Any
        // other window is the guide, whose first visible line is read near its top-left corner.
        driver.onModal = [&](QDialog& dialog) {
            dialog.show();
            if (auto* statistics = qobject_cast<TFormEstadistica*>(&dialog)) {
                QVERIFY(statistics->controls().BExperimento->isEnabled());
                QTest::mouseClick(statistics->controls().BExperimento, Qt::LeftButton);
            } else if (auto* experiment = qobject_cast<TFormExperimento*>(&dialog)) {
                shownText = experiment->controls().PTexto->text();
                QTest::mouseClick(experiment->controls().BAyuda, Qt::LeftButton);
            } else {
                auto* guide = dialog.findChild<QTextEdit*>("RichEdit1");
                firstLine = guide->cursorForPosition(QPoint(4, 4)).block().text();
            }
        };
        QTest::mouseClick(driver.find<QToolButton>("BEstadistica"), Qt::LeftButton);
        // The three windows open nested, in this order.
        QCOMPARE(driver.openedWindows(), (QStringList{"FormEstadistica", "FormExperimento", "FormAyuda"}));
        // The label names the searched text and its letter count, with Spanish grouping.
        QCOMPARE(shownText, text);
        QVERIFY2(firstLine.startsWith("PANTALLA EXPERIMENTO DE PARES"), qPrintable(firstLine));
    }

    // A word of the list as a person writes it: in Hebrew its last letter in its final form.
    void aWordOfTheListReadsAsItIsWritten_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QString>("shown");
        // In Hebrew a final letter takes its final form; the same letter elsewhere in the word
        // stays plain.
        QTest::newRow("final mem") << ")BRHM" << true << "אברהם";
        QTest::newRow("final kaf, the others plain") << "KKK" << true << "ככך";
        QTest::newRow("no final form") << "MTNYH" << true << "מתניה";
        QTest::newRow("English") << "moses" << false << "moses";
        QTest::newRow("empty") << "" << true << "";
    }

    void aWordOfTheListReadsAsItIsWritten()
    {
        QFETCH(QString, letters);
        QFETCH(bool, hebrew);
        QFETCH(QString, shown);
        // English has no final forms, so its word comes back unchanged.
        const zelvor::Alphabet alphabet = hebrew ? zelvor::hebrewAlphabet() : zelvor::englishAlphabet();
        QCOMPARE(ExperimentTexts::word(letters.toStdString(), alphabet), shown);
    }

    // A strand with characters that are no letters of the alphabet, nor verse markers, is no text to read words in.
    void aStrandWithoutAnAlphabetOffersNoExperiment()
    {
        // The '#' placed at offset 1000 is neither a letter of any alphabet nor a verse marker, so
        // the strand has no alphabet to read words in.
        QByteArray strand = TestCorpus::smallStrand();
        strand[1000] = '#';
        WindowDriver driver(strand);
        driver.search("CASA");
        bool enabled = true;
        driver.onModal = [&](QDialog& dialog) {
            dialog.show();
            if (auto* statistics = qobject_cast<TFormEstadistica*>(&dialog))
                enabled = statistics->controls().BExperimento->isEnabled();
        };
        QTest::mouseClick(driver.find<QToolButton>("BEstadistica"), Qt::LeftButton);
        // Only the statistics window opens, and its experiment button is disabled.
        QCOMPARE(driver.openedWindows(), QStringList{"FormEstadistica"});
        QVERIFY(!enabled);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TFormExperimentoTest)
#include "TFormExperimentoTest.moc"
