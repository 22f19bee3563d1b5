// The statistics window: opened from the main window when there are hits, the primary term's figures, the matrix
// table sorted by number and opening the matrix window, the ledger the searches and the window append to (and a
// damaged one left alone), control runs that agree with the runner, cancelling them, and the word control's file.

#include "statswindow/TFormEstadistica.h"
#include "controls/BackgroundWorker.h"
#include "controls/ControlChart.h"
#include "controls/LocaleTexts.h"
#include "matrixview/TFormMatriz.h"
#include "stats/ControlStatistics.h"
#include "stats/RunStatistics.h"
#include "statswindow/LedgerTableModel.h"
#include "statswindow/MatrixTableModel.h"
#include "statswindow/StatisticTexts.h"
#include "statswindow/TrialLedger.h"
#include "tests/mainwindow/TestTexts.h"
#include "tests/mainwindow/WindowDriver.h"
#include "tests/support/SearchedModel.h"
#include "texts/Alphabets.h"
#include "trials/ControlTrial.h"

#if ZELVOR_WITH_CHARTS
#include <QAbstractAxis>
#include <QChart>
#endif
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <fstream>
#include <iterator>
#include <set>

using zelvor::SearchModel;

namespace {

// Every wait on a worker or on the ledger is bounded by this many milliseconds.
constexpr int kWait = 60000;

// The worked example: strand "abcabcabca", ABC up to distance 10 (skips 1..4).
SearchModel fixtureModel(zelvor::Direction direction)
{
    // The search runs before the window is built, so the window opens on a model that already has
    // hits.
    SearchModel model;
    model.setStrandText("abcabcabca");
    // Distance 10 on this strand allows skips 1 to 4: (10 − 1)/(3 − 1) = 4.
    model.setDistanceIndex(zelvor::distanceIndex(10));
    model.setDirection(direction);
    model.setTypedTerm("ABC");
    model.runPrimary(false, nullptr);
    return model;
}

// ABC up to distance 30 in a random strand of eight letters where QRSTU, made of letters the strand has nowhere
// else, is written out every 500 letters: the matrices around it score from very compact to hardly at all, so
// their p-values and scores differ by orders of magnitude.
SearchModel plantedModel()
{
    std::string strand = zelvor::fixtures::randomStrand(200, 7, "abcdefgh");
    // The bound at + 5 < size keeps each planted QRSTU inside the strand.
    for (size_t at = 250; at + 5 < strand.size(); at += 500)
        strand.replace(at, 5, "qrstu");
    SearchModel model;
    model.setStrandText(strand);
    model.setDistanceIndex(zelvor::distanceIndex(30));
    model.setTypedTerm("ABC");
    model.runPrimary(false, nullptr);
    model.setTypedTerm("QRSTU");
    model.runSecondary(nullptr);
    return model;
}

std::string readBytes(const QString& file)
{
    // Reads the file as raw bytes; a missing file yields an empty string.
    std::ifstream in(QFile::encodeName(file).toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The statistics window on a model, with a ledger and a program folder of its own (or those of `folder`, so that
// a second window finds what the first left); the windows it opens and the errors it shows are recorded.
class StatsWindow
{
public:
    // m_folder is declared before m_path, so the temporary folder exists when its path is taken
    // here, and m_path is ready before m_ledger uses it.
    explicit StatsWindow(SearchModel& model, const QString& folder = {})
        : m_model(model), m_path(folder.isEmpty() ? m_folder.path() : folder), m_ledger(m_path + "/ledger")
    {
        window = std::make_unique<TFormEstadistica>(m_model, m_ledger, m_path);
        // Both hooks only record, so no matrix window or error box opens during the tests.
        window->openMatrix = [this](int start) { openedMatrices << start; };
        window->showError = [this](const QString& text) { errors << text; };
        window->show();
    }
    // The window goes first and the ledger then finishes what it was asked; only afterwards are
    // the ledger and the temporary folder destroyed, in reverse order of declaration.
    ~StatsWindow()
    {
        window.reset();
        m_ledger.waitForIdle();
    }

    TrialLedger& ledger() { return m_ledger; }
    const EstadisticaControls& c() const { return window->controls(); }
    QString ledgerFile(const QString& suffix = {}) const
    {
        // One file for each results strand, named by its digest; a suffix such as "-2" names the
        // file started after a damaged one.
        return m_path + "/ledger/" + QString::fromStdString(zelvor::resultsStrandDigest(m_model)) + suffix + ".jsonl";
    }
    // The ledger's entries once everything asked of it is written.
    zelvor::LedgerCheck ledgerEntries(const QString& suffix = {})
    {
        // Writes are queued to the ledger, so reading before it is idle could miss the last
        // entries.
        m_ledger.waitForIdle();
        return zelvor::readLedger(QFile::encodeName(ledgerFile(suffix)).toStdString());
    }

    bool waitForCount()
    {
        // Both conditions are needed: before the count starts isCounting is already false but
        // there are no statistics yet.
        return QTest::qWaitFor([this] { return !window->isCounting() && window->termStatistics(); }, kWait);
    }
    bool waitForScores()
    {
        return QTest::qWaitFor([this] { return !window->isScoring(); }, kWait);
    }

    std::unique_ptr<TFormEstadistica> window;
    QList<int> openedMatrices; // where the matrix window was asked to start
    QStringList errors;

private:
    SearchModel& m_model;
    QTemporaryDir m_folder;
    QString m_path;
    TrialLedger m_ledger;
};

// Reads the display text through the view's model, so rows come in the order the view shows.
QString shown(const QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

} // namespace

class TFormEstadisticaTest : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so the ledger folders used here leave the
    // user's own alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theToolButtonOpensTheWindowWhenTheListHasHits_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<bool>("enabled");
        // The button follows the list shown: a secondary search with no matrices disables it
        // again, even though the primary had hits.
        QTest::newRow("no search yet") << ""
                                       << "" << false;
        QTest::newRow("primary without hits") << "XYZ"
                                              << "" << false;
        QTest::newRow("primary with hits") << "CASA"
                                           << "" << true;
        QTest::newRow("secondary with matrices") << "CASA"
                                                 << "LUZ" << true;
        QTest::newRow("secondary without matrices") << "CASA"
                                                    << "XYZ" << false;
    }

    void theToolButtonOpensTheWindowWhenTheListHasHits()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(bool, enabled);
        WindowDriver driver(TestCorpus::smallStrand());
        if (!primary.isEmpty())
            driver.search(primary);
        if (!secondary.isEmpty())
            driver.search(secondary, "BAceptar2");
        auto* button = driver.find<QToolButton>("BEstadistica");
        QCOMPARE(button->toolTip(), QString("Estadística"));
        QCOMPARE(button->isEnabled(), enabled);
        if (!enabled)
            return;
        // onModal is set before the click; it runs while the window is open and checks its title.
        driver.onModal = [](QDialog& dialog) { QCOMPARE(dialog.windowTitle(), QString(" Zelvor.     Estadística.")); };
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(driver.openedWindows(), QStringList{"FormEstadistica"});
        // After the window closes, the focus is back in the entry box.
        QVERIFY(driver.entry()->hasFocus());
    }

    // Each kind of entry in the ledger table as a person reads it: the statistic named in Spanish (a word-pair
    // experiment's "c" and "P_min" too), its value, how its control or experiment ran, and its terms in the letters
    // of the text they were found in.
    void aLedgerEntryReadsInSpanishAndInTheTextsLetters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("statistic");
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QStringList>("shown"); // statistic, value, control, terms
        using K = zelvor::TrialKind;
        // Counts carry d ≥ 2 in their name and matrices d_min 1. Values are read in the display
        // locale: 1234 grows a group separator and 3.456 is shown to two decimals.
        QTest::newRow("a count on the corpus file") << int(K::Termino) << "X" << 12.0 << QStringList{"moises"} << false
                                                    << QStringList{"X (d ≥ 2)", "12", "", "moises"};
        QTest::newRow("a count on the Hebrew Torah") << int(K::Termino) << "X" << 1234.0 << QStringList{"TWRH"} << true
                                                     << QStringList{"X (d ≥ 2)", "1.234", "", "תורה"};
        QTest::newRow("a matrix on the Hebrew Torah")
            << int(K::Matriz) << "score" << 3.456 << QStringList{"TWRH", "M$H"} << true
            << QStringList{"Puntuación", "3,46", "H = 12", "תורה · משה"};
        QTest::newRow("a control run") << int(K::Control) << "X" << 7.0 << QStringList{"luz"} << false
                                       << QStringList{"X (d ≥ 2)", "7", "letras, R = 99, semilla 7", "luz"};
        QTest::newRow("a word pair") << int(K::Experimento) << "c" << 0.00123 << QStringList{"Y(QB", "L)H"} << true
                                     << QStringList{"c del par", "0,00123", "D(w) impresa", "יעקב · לאה"};
        QTest::newRow("a list of pairs with permutations")
            << int(K::Experimento) << "P_min" << 0.004 << QStringList{} << true
            << QStringList{"P mín. (P1..P4)", "0,004", "999 permutaciones, semilla 1, D(w) impresa", ""};
    }

    void aLedgerEntryReadsInSpanishAndInTheTextsLetters()
    {
        QFETCH(int, kind);
        QFETCH(QString, statistic);
        QFETCH(double, value);
        QFETCH(QStringList, terms);
        QFETCH(bool, hebrew);
        QFETCH(QStringList, shown);
        zelvor::LedgerEntry entry;
        entry.kind = static_cast<zelvor::TrialKind>(kind);
        entry.statistic = statistic.toStdString();
        entry.value = value;
        // Mirrors how the ledger records them: matrices with d_min 1, every other kind with 2.
        entry.minSkip = entry.kind == zelvor::TrialKind::Matriz ? 1 : 2;
        for (const QString& term : terms)
            entry.terms.push_back(term.toStdString());
        // Only a matrix has an H, and only a control has a control name, runs and seed; an
        // experiment names its D(w) formula, and P_min adds permutations and a seed.
        if (entry.kind == zelvor::TrialKind::Matriz)
            entry.hits = 12;
        if (entry.kind == zelvor::TrialKind::Control) {
            entry.control = "letras";
            entry.controlRuns = 99;
            entry.seed = 7;
        }
        if (entry.kind == zelvor::TrialKind::Experimento) {
            entry.dFormula = "impresa";
            if (statistic == "P_min") {
                entry.permutations = 999;
                entry.seed = 1;
            }
        }
        const zelvor::Alphabet alphabet = zelvor::hebrewAlphabet();
        const QLocale locale = LocaleTexts::displayLocale();
        // The four readings in the order of the shown column; terms are joined with " · " and read
        // in Hebrew letters only when the row asks for it.
        const QStringList read{StatisticTexts::statisticText(entry), StatisticTexts::valueText(entry, locale),
                               StatisticTexts::controlText(entry),
                               StatisticTexts::termTexts(entry, hebrew ? &alphabet : nullptr).join(" · ")};
        QCOMPARE(read, shown);
    }

    // On the Hebrew Torah the window shows the primary term in Hebrew letters, and offers the word-pair experiment
    // on that text.
    void onTheHebrewTorahTheTermIsHebrewAndTheExperimentIsOffered()
    {
        WindowDriver driver(TestCorpus::smallStrand());
        TestTexts::ship(driver.form().programFolder());
        QVERIFY(TestTexts::choose(driver.form(), TestTexts::kHebrew));
        driver.choose("ComboDistancia", zelvor::distanceIndex(60));
        driver.choose("ComboBusqueda", int(zelvor::Direction::Directa));
        driver.search("TWRH");
        QString term;
        bool experiment = false;
        driver.onModal = [&](QDialog& dialog) {
            auto& statistics = static_cast<TFormEstadistica&>(dialog);
            term = statistics.controls().ETermino->text();
            // openExperiment is set only when the window offers the experiment, so its truth value
            // tells whether it does.
            experiment = static_cast<bool>(statistics.openExperiment);
        };
        QTest::mouseClick(driver.find<QToolButton>("BEstadistica"), Qt::LeftButton);
        QCOMPARE(driver.openedWindows(), QStringList{"FormEstadistica"});
        // A left-to-right mark keeps the Hebrew term before its tag.
        QCOMPARE(term, QString("\u200Eתורה (d-nr)"));
        QVERIFY(experiment);
    }

    // The window opens counting with d_min 2; choosing another d_min while it counts recounts.
    void thePrimaryTermAgainstChance_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("minSkip");
        QTest::addColumn<QStringList>("figures"); // X, E, X/E, p
        QTest::addColumn<QString>("reading");     // how the sentence under the figures begins
        // Directa with d_min 1 is the worked example. With d_min 2 the skips 2 to 4 give 6 + 4 + 2
        // = 12 slots, so E = 12/20 = 0,6, and Completa doubles each E.
        QTest::newRow("Directa, d_min 1")
            << int(zelvor::Direction::Directa) << 1 << QStringList{"4", "1", "4,000", "0,018988"}
            << "Más de las que se esperan por azar: p = 0,018988. Con las ";
        QTest::newRow("Completa, d_min 1")
            << int(zelvor::Direction::Completa) << 1 << QStringList{"6", "2", "3,000", "0,016564"}
            << "Más de las que se esperan por azar: p = 0,016564. Con las ";
        QTest::newRow("Directa, d_min 2")
            << int(zelvor::Direction::Directa) << 2 << QStringList{"1", "0,6", "1,667", "0,45119"}
            << "Algo más de las que se esperan por azar, pero una diferencia así es corriente (p = 0,45119).";
        QTest::newRow("Completa, d_min 2")
            << int(zelvor::Direction::Completa) << 2 << QStringList{"3", "1,2", "2,500", "0,12051"}
            << "Algo más de las que se esperan por azar, pero una diferencia así es corriente (p = 0,12051).";
    }

    void thePrimaryTermAgainstChance()
    {
        QFETCH(int, direction);
        QFETCH(int, minSkip);
        QFETCH(QStringList, figures);
        QFETCH(QString, reading);
        SearchModel model = fixtureModel(static_cast<zelvor::Direction>(direction));
        StatsWindow stats(model);
        // A direction of value 0 is tagged (d-nr), any other (c-nr).
        QCOMPARE(stats.c().ETermino->text(), QString(direction == 0 ? "ABC (d-nr)" : "ABC (c-nr)"));
        QCOMPARE(stats.c().ESaltoMinimo->value(), 2);
        // Here D = 10, N = 10 and L = 3: min(9, 9/2) = 4.
        QCOMPARE(stats.c().ESaltoMinimo->maximum(), 4); // D* = min(D - 1, (N - 1) / (L - 1))
        // Going through 1 makes the value change in every row, so the window counts again even
        // when minSkip is the default 2.
        stats.c().ESaltoMinimo->setValue(1);
        stats.c().ESaltoMinimo->setValue(minSkip);
        QVERIFY(stats.waitForCount());
        QCOMPARE(stats.c().PObservadas->text(), figures[0]);
        QCOMPARE(stats.c().PEsperadas->text(), figures[1]);
        QCOMPARE(stats.c().PRazon->text(), figures[2]);
        QCOMPARE(stats.c().PProbabilidad->text(), figures[3]);
        QVERIFY(stats.c().PContando->text().isEmpty());
        QVERIFY(stats.c().PDetalle->text().startsWith(QString("Saltos %1 a 4:").arg(minSkip)));
        // A small p is read with its adjusted value once the ledger holds the count.
        QTRY_VERIFY2(stats.c().PLecturaTermino->text().startsWith(reading),
                     qPrintable(stats.c().PLecturaTermino->text()));
        // Only the rows with a small p go on to name the session's tests and a Holm-adjusted p.
        if (reading.endsWith("Con las "))
            QTRY_VERIFY2(stats.c().PLecturaTermino->text().contains("pruebas de esta sesión, p ajustada (Holm) = "),
                         qPrintable(stats.c().PLecturaTermino->text()));

        // What was shown is in the ledger, once, with the d_min shown last.
        const zelvor::LedgerCheck ledger = stats.ledgerEntries();
        QCOMPARE(ledger.status, zelvor::LedgerStatus::Ok);
        QVERIFY(!ledger.entries.empty());
        const zelvor::LedgerEntry& last = ledger.entries.back();
        QCOMPARE(last.minSkip, minSkip);
        // The p recorded, formatted as the window formats it, must be the p shown.
        QCOMPARE(StatisticTexts::probability(last.p, LocaleTexts::displayLocale()), figures[3]);
        QCOMPARE(last.session, TrialLedger::sessionId());
    }

    void theMatrixTableSortsByNumber_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        // Five columns in both orders give ten rows.
        for (int column : {MatrixTableModel::Hit, MatrixTableModel::Location, MatrixTableModel::PValue,
                           MatrixTableModel::Score, MatrixTableModel::Charged}) {
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
                QTest::addRow("column %d %s", column, order == Qt::AscendingOrder ? "up" : "down")
                    << column << int(order);
        }
    }

    // What the user reads must be in order as numbers, not as texts ("10" after "9", "1,5e-05" below "0,001").
    void theMatrixTableSortsByNumber()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        SearchModel model = plantedModel();
        StatsWindow stats(model);
        QVERIFY(stats.waitForScores());
        QTableView* table = stats.c().TMatrices;
        const int rows = table->model()->rowCount();
        QVERIFY(rows > 20);
        // Five pixels into the section's header; a second click on the same section flips the
        // order when the first did not give the one wanted.
        QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(table->horizontalHeader()->sectionViewportPosition(column) + 5, 5));
        if (table->horizontalHeader()->sortIndicatorOrder() != static_cast<Qt::SortOrder>(order))
            QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {},
                              QPoint(table->horizontalHeader()->sectionViewportPosition(column) + 5, 5));
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), column);
        const QLocale locale = LocaleTexts::displayLocale();
        // The start is past every value in the chosen direction, so the first row always passes.
        double before = order == Qt::AscendingOrder ? -1e300 : 1e300;
        bool textOrderDiffers = false;
        QString previousText;
        for (int row = 0; row < rows; ++row) {
            double number = 0;
            // The location text is not read as a number; its order is checked on the start of the
            // row's primary hit, reached through the list index and the matrix list.
            if (column == MatrixTableModel::Location) {
                const int list = stats.window->matrixOnRow(row);
                number = model.primaryHits()[static_cast<size_t>(model.matrices()[static_cast<size_t>(list)])].start;
            } else {
                bool ok = false;
                number = locale.toDouble(shown(table, row, column), &ok);
                QVERIFY2(ok, qPrintable(shown(table, row, column)));
            }
            if (order == Qt::AscendingOrder)
                QVERIFY2(number >= before, qPrintable(QString("row %1: %2 after %3").arg(row).arg(number).arg(before)));
            else
                QVERIFY2(number <= before, qPrintable(QString("row %1: %2 after %3").arg(row).arg(number).arg(before)));
            const QString text = shown(table, row, column);
            // Set when two neighbouring unequal numbers would sort the other way as texts, which
            // proves the data can tell a number sort from a text sort.
            if (row > 0 && number != before && (text < previousText) == (order == Qt::AscendingOrder))
                textOrderDiffers = true;
            before = number;
            previousText = text;
        }
        // Only these three columns must show such a pair; score and location are checked for
        // numeric order alone.
        if (column == MatrixTableModel::Hit || column == MatrixTableModel::PValue ||
            column == MatrixTableModel::Charged)
            QVERIFY2(textOrderDiffers, "the fixture does not tell numbers from texts");
    }

    // A double click asks for the matrix window on the row's matrix, whatever the table's order, and records the
    // matrix as a trial; the table stays as it was.
    void aDoubleClickAsksForTheMatrixWindowOnThatMatrix()
    {
        SearchModel model = zelvor::fixtures::searchedModel({"DEFGH", "ABCDE"});
        StatsWindow stats(model);
        QVERIFY(stats.waitForScores());
        QTableView* table = stats.c().TMatrices;
        // A descending sort makes the table's row differ from the list's order, so the row must be
        // mapped through matrixOnRow.
        table->sortByColumn(MatrixTableModel::Hit, Qt::DescendingOrder);
        const int row = 3;
        const int list = stats.window->matrixOnRow(row);
        // list > 0 keeps the check from passing just because row and list start at the same place.
        QVERIFY(list > 0);
        const QRect cell = table->visualRect(table->model()->index(row, MatrixTableModel::Location));
        // A click selects the row first, then the double click opens it, as a user would.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // Exactly one request, for the list index of the row clicked, not the row number.
        QCOMPARE(stats.openedMatrices, QList<int>{list});
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), int(MatrixTableModel::Hit));
        QCOMPARE(table->selectionModel()->selectedRows().front().row(), row);
        int matrixTrials = 0;
        for (const zelvor::LedgerEntry& entry : stats.ledgerEntries().entries)
            matrixTrials += entry.kind == zelvor::TrialKind::Matriz ? 1 : 0;
        // Opening the matrix adds exactly one Matriz entry.
        QCOMPARE(matrixTrials, 1);
    }

    void fromTheMainWindowTheMatrixWindowHandsItsMatrixBack_data()
    {
        QTest::addColumn<bool>("salir");
        QTest::newRow("left by Salir") << true;
        QTest::newRow("left by the close box") << false;
    }

    // Opened from the statistics window, the matrix window starts on the row's matrix, shows its score, and
    // "&Salir" hands the matrix it ended on back to the main window's hit list, the close box nothing. The row
    // opened and the window showing it are one trial; the next matrix, shown there, is another.
    void fromTheMainWindowTheMatrixWindowHandsItsMatrixBack()
    {
        QFETCH(bool, salir);
        WindowDriver driver(QByteArray::fromStdString(zelvor::fixtures::randomStrand(200, 7, "abcdefgh")));
        driver.choose("ComboDistancia", zelvor::distanceIndex(30));
        driver.search("ABC");
        driver.search("DEFGH", "BAceptar2");
        driver.search("ABCDE", "BAceptar2");
        int list = -1;
        int shownMatrix = -1;
        QString scoreInTable;
        QString scoreInWindow;
        // onModal runs for each window opened: first the statistics window, then, from its double
        // click, the matrix window inside it.
        driver.onModal = [&](QDialog& dialog) {
            if (auto* statistics = qobject_cast<TFormEstadistica*>(&dialog)) {
                statistics->show();
                QVERIFY(QTest::qWaitFor([&] { return !statistics->isScoring(); }, kWait));
                QTableView* table = statistics->controls().TMatrices;
                const int row = 3;
                list = statistics->matrixOnRow(row);
                scoreInTable = shown(table, row, MatrixTableModel::Score);
                const QRect cell = table->visualRect(table->model()->index(row, MatrixTableModel::Location));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
            auto& matrix = static_cast<TFormMatriz&>(dialog);
            matrix.show();
            shownMatrix = matrix.Indice_Matriz();
            scoreInWindow = matrix.scoreBox()->text();
            // Moves to the next matrix, list + 1, before leaving, so the matrix handed back
            // differs from the one opened.
            matrix.BSiguienteClick();
            if (salir)
                matrix.BSalirClick();
            else
                matrix.reject();
        };
        QTest::mouseClick(driver.find<QToolButton>("BEstadistica"), Qt::LeftButton);
        QCOMPARE(driver.openedWindows(), (QStringList{"FormEstadistica", "FormMatriz"}));
        QVERIFY(list > 0);
        QCOMPARE(shownMatrix, list);
        QCOMPARE(scoreInWindow, "Puntuación " + scoreInTable);
        // Salir selects list + 1 in the main window; the close box leaves the selection at 0.
        QCOMPARE(driver.form().view().indiceSeleccion, salir ? list + 1 : 0);
        if (salir)
            QCOMPARE(driver.hitList()->currentRow(), list + 1);

        TrialLedger& ledger = driver.form().windows().ledger();
        ledger.waitForIdle();
        const QString file = WindowDriver::ledgerFolder() + "/" +
                             QString::fromStdString(zelvor::resultsStrandDigest(driver.model())) + ".jsonl";
        std::set<long long> judged;
        for (const zelvor::LedgerEntry& entry : zelvor::readLedger(QFile::encodeName(file).toStdString()).entries) {
            // The ledger numbers a matrix by its hit index plus one, hence the + 1 below; both the
            // opened matrix and the next one must be there.
            if (entry.kind == zelvor::TrialKind::Matriz && entry.matrix)
                judged.insert(*entry.matrix);
        }
        const zelvor::MatrixList& matrices = driver.model().matrices();
        for (int shown : {list, list + 1})
            QVERIFY(judged.count(matrices[static_cast<size_t>(shown)] + 1));
    }

    void withoutSecondaryTermsThereIsNoScore()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        StatsWindow stats(model);
        // With no secondary terms the score column reads "--" and the best-of-H measure is
        // disabled in the combo's item model, so it cannot be chosen.
        QVERIFY(stats.c().PMatrices->text().contains("no hay puntuación"));
        QCOMPARE(shown(stats.c().TMatrices, 0, MatrixTableModel::Score), QString("--"));
        auto* measures = qobject_cast<QStandardItemModel*>(stats.c().ComboEstadistico->model());
        QVERIFY(!measures->item(int(zelvor::ControlMeasure::BestOfH))->isEnabled());
    }

    // The main window's searches tell the ledger; its lines chain, and opening the window again appends nothing
    // it already holds.
    void theSearchesAppendToTheLedger()
    {
        WindowDriver driver(TestCorpus::smallStrand());
        TrialLedger& ledger = driver.form().windows().ledger();
        driver.search("CASA");
        ledger.waitForIdle();
        const QString file = WindowDriver::ledgerFolder() + "/" +
                             QString::fromStdString(zelvor::resultsStrandDigest(driver.model())) + ".jsonl";
        zelvor::LedgerCheck check = zelvor::readLedger(QFile::encodeName(file).toStdString());
        QCOMPARE(check.status, zelvor::LedgerStatus::Ok);
        QCOMPARE(check.entries.size(), size_t{1});
        QCOMPARE(check.entries[0].kind, zelvor::TrialKind::Termino);
        // The search records its count with d_min 2 and the term in lower case.
        QCOMPARE(check.entries[0].minSkip, 2);
        QCOMPARE(check.entries[0].terms, std::vector<std::string>{"casa"});

        driver.search("LUZ", "BAceptar2");
        ledger.waitForIdle();
        check = zelvor::readLedger(QFile::encodeName(file).toStdString());
        QCOMPARE(check.status, zelvor::LedgerStatus::Ok); // every "prev" is the digest of the line before it
        QCOMPARE(check.entries.size(), size_t{2});
        const zelvor::LedgerEntry& matrix = check.entries[1];
        QCOMPARE(matrix.kind, zelvor::TrialKind::Matriz);
        QCOMPARE(matrix.terms, (std::vector<std::string>{"casa", "luz"}));
        // The matrix entry holds both terms, H = 2 and the first matrix as number 1.
        QCOMPARE(matrix.hits, 2LL);
        QCOMPARE(matrix.matrix, 1LL);
        QCOMPARE(matrix.session, TrialLedger::sessionId());

        // Opening the window twice counts and scores again, but both trials are held already, so
        // the entry count stays at 2.
        for (int opening = 0; opening < 2; ++opening) {
            driver.onModal = [](QDialog& dialog) {
                auto& statistics = static_cast<TFormEstadistica&>(dialog);
                QVERIFY(QTest::qWaitFor([&] { return !statistics.isCounting() && !statistics.isScoring(); }, kWait));
            };
            QTest::mouseClick(driver.find<QToolButton>("BEstadistica"), Qt::LeftButton);
        }
        ledger.waitForIdle();
        QCOMPARE(zelvor::readLedger(QFile::encodeName(file).toStdString()).entries.size(), size_t{2});
    }

    // The term is counted once: the search's trial counts it, and the statistics window and a control run of the
    // same count show that count; another d_min is another count.
    void theWindowShowsTheCountTheSearchMade()
    {
        WindowDriver driver(TestCorpus::smallStrand());
        TrialLedger& ledger = driver.form().windows().ledger();
        driver.search("CASA");
        ledger.waitForIdle();
        const zelvor::TrialCache& trials = *ledger.trials();
        // After one search the ledger's cache has made one count and hashed the strand once.
        QCOMPARE(trials.countsMade(), 1);
        QCOMPARE(trials.strandsHashed(), 1);
        // X is computed here apart from the ledger's cache; countsMade is still 1 afterwards.
        const long long observed = zelvor::primaryTermStatistics(driver.model(), 2, nullptr)->observed;
        driver.onModal = [&trials, observed](QDialog& dialog) {
            auto& statistics = static_cast<TFormEstadistica&>(dialog);
            QVERIFY(QTest::qWaitFor([&] { return !statistics.isCounting() && statistics.termStatistics(); }, kWait));
            QCOMPARE(statistics.termStatistics()->observed, observed);
            statistics.controls().ERepeticiones->setValue(3);
            QSignalSpy finished(&statistics, &TFormEstadistica::controlFinished);
            statistics.controls().BIniciar->click();
            QVERIFY(finished.wait(kWait));
            // A control of the same count reuses the search's count for the real value.
            QCOMPARE(trials.countsMade(), 1);
            statistics.controls().ESaltoMinimo->setValue(1);
            QVERIFY(QTest::qWaitFor([&] { return !statistics.isCounting() && statistics.termStatistics(); }, kWait));
            // Only a new d_min makes a second count, and the strand is never hashed again.
            QCOMPARE(trials.countsMade(), 2);
        };
        QTest::mouseClick(driver.find<QToolButton>("BEstadistica"), Qt::LeftButton);
        QCOMPARE(driver.openedWindows(), QStringList{"FormEstadistica"});
        QCOMPARE(trials.strandsHashed(), 1);
    }

    void anEditedLedgerIsLeftAloneAndTheWindowSaysSo()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        QTemporaryDir folder;
        QString file;
        std::string damaged;
        {
            StatsWindow first(model, folder.path());
            QVERIFY(first.waitForCount());
            // Counts at d_min 2, 1 and 3 make three lines.
            for (int minSkip : {1, 3}) {
                first.c().ESaltoMinimo->setValue(minSkip);
                QVERIFY(first.waitForCount());
            }
            QTRY_COMPARE(first.ledgerEntries().entries.size(), size_t{3});
            file = first.ledgerFile();
            // The middle line's count changed by hand: the third line no longer chains to it.
            damaged = readBytes(file);
            // The second line starts after the first newline; "\"value\":" is 8 bytes, so a 1 is
            // put in front of that line's number.
            const size_t second = damaged.find('\n') + 1;
            const size_t value = damaged.find("\"value\":", second);
            damaged.insert(value + 8, "1");
            std::ofstream(QFile::encodeName(file).toStdString(), std::ios::binary) << damaged;
        }
        StatsWindow stats(model, folder.path());
        QSignalSpy problems(&stats.ledger(), &TrialLedger::problem);
        QLabel* notice = stats.c().PAvisoRegistro;
        // The new window finds that the third line no longer chains, names that line and the new
        // "-2" file, and points PRegistro at it.
        QVERIFY(QTest::qWaitFor([&] { return notice->text().contains("ha sido modificado"); }, kWait));
        QVERIFY(notice->text().contains("línea 3"));
        QVERIFY(notice->text().contains(stats.ledgerFile("-2").section('/', -1)));
        QCOMPARE(stats.c().PRegistro->toolTip(), QDir::toNativeSeparators(stats.ledgerFile("-2")));
        QVERIFY(stats.waitForCount());
        const zelvor::LedgerCheck fresh = stats.ledgerEntries("-2");
        // The new file holds only the count this window made.
        QCOMPARE(fresh.status, zelvor::LedgerStatus::Ok);
        QCOMPARE(fresh.entries.size(), size_t{1});
        // The damaged file is not rewritten or repaired, and the problem is signalled once.
        QCOMPARE(readBytes(file), damaged);
        QCOMPARE(problems.count(), 1);
    }

    void aComputationOutOfMemoryIsReportedAndTheWorkerGoesOn()
    {
        BackgroundWorker worker(10);
        QSignalSpy finished(&worker, &BackgroundWorker::finished);
        // A task that throws bad_alloc still ends with finished, and the worker marks itself
        // failed and stops.
        worker.start([](zelvor::SearchProgress*) { throw std::bad_alloc(); });
        QVERIFY(finished.wait(kWait));
        QVERIFY(worker.failed());
        QVERIFY(!worker.isRunning());

        bool ran = false;
        // The same worker takes the next task, and its failed mark is cleared.
        worker.start([&ran](zelvor::SearchProgress*) { ran = true; });
        QVERIFY(finished.wait(kWait));
        QVERIFY(ran);
        QVERIFY(!worker.failed());
    }

    void aTrialOutOfMemoryGoesUnrecordedAndTheLedgerSaysSo()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        QTemporaryDir folder;
        StatsWindow stats(model, folder.path());
        QVERIFY(stats.waitForCount());
        const size_t before = stats.ledgerEntries().entries.size();
        QSignalSpy problems(&stats.ledger(), &TrialLedger::problem);
        // The entry is built by the callable; when that throws bad_alloc, nothing is appended and
        // problem carries the Spanish message.
        stats.ledger().record([]() -> zelvor::LedgerEntry { throw std::bad_alloc(); });
        QVERIFY(problems.wait(kWait));
        QCOMPARE(problems.first().first().toString(),
                 QString("No hay memoria suficiente para anotar el ensayo en el registro."));
        QCOMPARE(stats.ledgerEntries().entries.size(), before);
    }

    void aControlRunAgreesWithTheRunner_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("measure");
        QTest::newRow("letras, count") << int(zelvor::ControlKind::Letras) << int(zelvor::ControlMeasure::TermCount);
        QTest::newRow("versiculos, count")
            << int(zelvor::ControlKind::Versiculos) << int(zelvor::ControlMeasure::TermCount);
        QTest::newRow("letras, best of H") << int(zelvor::ControlKind::Letras) << int(zelvor::ControlMeasure::BestOfH);
    }

    void aControlRunAgreesWithTheRunner()
    {
        QFETCH(int, control);
        QFETCH(int, measure);
        SearchModel model = zelvor::fixtures::searchedModel({"DEFGH"});
        StatsWindow stats(model);
        QVERIFY(stats.waitForScores());
        stats.c().ComboControl->setCurrentIndex(control);
        stats.c().ComboEstadistico->setCurrentIndex(measure);
        stats.c().ERepeticiones->setValue(19);
        // The seed is above 2^63 but below 2^64, so it must be read as an unsigned 64-bit number.
        stats.c().ESemilla->setText("12345678901234567890");
        QSignalSpy finished(stats.window.get(), &TFormEstadistica::controlFinished);
        QTest::mouseClick(stats.c().BIniciar, Qt::LeftButton);
        // Iniciar is disabled while the run goes and enabled again at its end.
        QVERIFY(!stats.c().BIniciar->isEnabled());
        QVERIFY(finished.wait(kWait));
        QVERIFY(stats.errors.isEmpty());

        zelvor::ControlTrial trial;
        trial.measure = static_cast<zelvor::ControlMeasure>(measure);
        trial.control = static_cast<zelvor::ControlKind>(control);
        trial.runs = 19;
        trial.seed = 12345678901234567890ull;
        // The same trial is built from the model and run through the runner directly; its p and
        // values must equal the window's.
        const zelvor::ControlStatistic statistic = zelvor::controlStatistic(zelvor::runSnapshot(model), trial);
        double real = 0;
        // For the count the real value is the statistic on the real strand; for best of H it is
        // the highest proximity score over the current matrices, starting from 0.
        if (trial.measure == zelvor::ControlMeasure::TermCount) {
            zelvor::SearchProgress progress;
            real = *statistic({model.resultsStrand().text(), 0, 0, &progress});
        } else {
            const zelvor::ProximityScorer scorer = zelvor::runProximityScorer(model);
            for (const std::string& matrix : zelvor::currentMatrixTexts(model))
                real = std::max(real, scorer.score(matrix).proximity.score);
        }
        const zelvor::ControlSetup setup = zelvor::prepareControl(model.resultsStrand().text(), trial.control);
        zelvor::ControlRunSettings settings;
        settings.seed = trial.seed;
        settings.runs = trial.runs;
        settings.realValue = real;
        const zelvor::ControlRunResult direct = zelvor::runControls(*setup.source, settings, statistic, nullptr);

        const std::optional<zelvor::ControlRunResult>& shown = stats.window->controlResult();
        QVERIFY(shown && shown->p);
        QCOMPARE(*shown->p, *direct.p);
        QCOMPARE(shown->values, direct.values);
        QCOMPARE(stats.c().PControlP->text(), StatisticTexts::probability(*direct.p, LocaleTexts::displayLocale()));
        int drawn = 0;
        // Every control value is drawn in the histogram, 19 in all, with the real value marked.
        for (int count : stats.c().Histograma->histogram().counts)
            drawn += count;
        QCOMPARE(drawn, 19);
        QCOMPARE(stats.c().Histograma->markedValue(), std::optional<double>(real));

        const zelvor::LedgerCheck ledger = stats.ledgerEntries();
        QCOMPARE(ledger.status, zelvor::LedgerStatus::Ok);
        // The control is the last entry, with its name, runs, seed, p and real value.
        const zelvor::LedgerEntry& recorded = ledger.entries.back();
        QCOMPARE(recorded.kind, zelvor::TrialKind::Control);
        QCOMPARE(recorded.control, std::optional<std::string>(zelvor::controlName(trial.control)));
        QCOMPARE(recorded.controlRuns, 19LL);
        QCOMPARE(recorded.seed, std::optional<uint64_t>(12345678901234567890ull));
        QCOMPARE(recorded.p, *direct.p);
        QCOMPARE(recorded.value, real);
        QVERIFY(stats.c().BIniciar->isEnabled());
    }

    // A value typed into a box is the one used, whether the run starts by a click, by its key or from code, and
    // whether or not the user pressed Enter; the result says what it was run with.
    void aValueTypedWithoutEnterIsTheOneUsed_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("Iniciar clicked") << "click";
        QTest::newRow("Alt+I") << "key";
        QTest::newRow("clicked from code") << "code";
    }

    void aValueTypedWithoutEnterIsTheOneUsed()
    {
        QFETCH(QString, start);
        SearchModel model = zelvor::fixtures::searchedModel();
        StatsWindow stats(model);
        QVERIFY(stats.waitForCount());
        // The seed is set directly; the two spin boxes get typed text with no Enter.
        stats.c().ESemilla->setText("7");
        // d mín. first: leaving it for the repetitions box commits it, as leaving any box does; the repetitions
        // box keeps the focus and its typed text.
        for (const auto& [box, typed] :
             {std::pair{stats.c().ESaltoMinimo, QString("3")}, std::pair{stats.c().ERepeticiones, QString("17")}}) {
            QLineEdit* text = box->findChild<QLineEdit*>();
            text->setFocus();
            text->selectAll();
            QTest::keyClicks(text, typed);
        }
        // 99 is the repetitions box's value before the typed 17 is committed.
        QCOMPARE(stats.c().ERepeticiones->value(), 99); // not yet committed
        QSignalSpy finished(stats.window.get(), &TFormEstadistica::controlFinished);
        if (start == "click")
            QTest::mouseClick(stats.c().BIniciar, Qt::LeftButton);
        else if (start == "key")
            QTest::keyClick(stats.window.get(), Qt::Key_I, Qt::AltModifier);
        else
            stats.c().BIniciar->click();
        QVERIFY(finished.wait(kWait));
        QVERIFY(stats.errors.isEmpty());
        // The run used 17 and d_min 3, and the count was made again from 3 as the window shows.
        QCOMPARE(stats.window->controlResult()->values.size(), size_t{17});
        QCOMPARE(stats.c().PControlUsado->text(), QString("letras, R = 17, semilla 7, término abc, d mín. 3"));
        const zelvor::LedgerEntry recorded = stats.ledgerEntries().entries.back();
        QCOMPARE(recorded.controlRuns, 17LL);
        QCOMPARE(recorded.minSkip, 3);
        QCOMPARE(stats.c().ESaltoMinimo->value(), 3); // and the term's figures were counted again from 3
        QVERIFY(stats.waitForCount());
        QVERIFY(stats.c().PDetalle->text().startsWith("Saltos 3 a"));
    }

    // Text left in a box commits as the focus leaves it, which happens while the window is taken down: that must
    // not start a count on a worker already gone.
    void closingWithATypedValueStartsNothing()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        StatsWindow stats(model);
        QVERIFY(stats.waitForCount());
        QLineEdit* text = stats.c().ESaltoMinimo->findChild<QLineEdit*>();
        text->setFocus();
        // Typing 3 leaves uncommitted text in the d_min box, which holds the focus.
        text->selectAll();
        QTest::keyClicks(text, "3");
        // Taking the window down moves the focus and commits the value; passing means nothing
        // crashes.
        stats.window.reset();
    }

    void aTypedValueOutOfRangeStopsTheRun()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        StatsWindow stats(model);
        QLineEdit* text = stats.c().ERepeticiones->findChild<QLineEdit*>();
        text->selectAll();
        // R = 0 is below the allowed 1 to 1 000 000, so Iniciar shows the error and starts no run.
        QTest::keyClicks(text, "0");
        stats.c().BIniciar->click();
        QCOMPARE(stats.errors, QStringList{"Las repeticiones R tienen que ser un número entero de 1 a 1.000.000."});
        QVERIFY(!stats.window->isControlRunning());
    }

    // Every letter the same: every shuffle is the real text, every control gives the real count, and the window
    // says that such a control tells nothing. The chart shows no axis until there are values.
    void aControlThatCannotSeparateAnythingSaysSo()
    {
        SearchModel model;
        // With 300 copies of a, every permutation is the real strand, so every control value
        // equals the real one and p is 1.
        model.setStrandText(std::string(300, 'a'));
        model.setDistanceIndex(zelvor::distanceIndex(10));
        model.setDirection(zelvor::Direction::Directa);
        model.setTypedTerm("AAA");
        QVERIFY(model.runPrimary(false, nullptr).found > 0);
        StatsWindow stats(model);
        QVERIFY(stats.waitForCount());
        const auto axesShown = [&stats] {
            bool shown = false;
#if ZELVOR_WITH_CHARTS
            for (const QAbstractAxis* axis : stats.c().Histograma->chart()->axes())
                shown = shown || axis->isVisible();
#else
            // The histogram drawn without Qt Charts shows its axes exactly when it has bins.
            shown = !stats.c().Histograma->histogram().counts.empty();
#endif
            return shown;
        };
        // No control values yet, so no axis is shown.
        QVERIFY(!axesShown());
        stats.c().ERepeticiones->setValue(9);
        QSignalSpy finished(stats.window.get(), &TFormEstadistica::controlFinished);
        stats.c().BIniciar->click();
        QVERIFY(finished.wait(kWait));
        QCOMPARE(stats.c().PControlP->text(), QString("1"));
        QVERIFY2(stats.c().PLecturaControl->text().startsWith("Los 9 textos de control dan todos el mismo valor que el "
                                                              "real"),
                 qPrintable(stats.c().PLecturaControl->text()));
        QVERIFY(stats.c().PLecturaControl->text().contains("no separa"));
        QVERIFY(axesShown());
    }

    // The same control with the same seed is the same trial: the ledger keeps it once, and the window says why
    // nothing was added.
    void aRepeatedControlIsRecordedOnceAndTheWindowSaysSo()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        StatsWindow stats(model);
        QVERIFY(stats.waitForCount());
        stats.c().ERepeticiones->setValue(9);
        stats.c().ESemilla->setText("42");
        QSignalSpy finished(stats.window.get(), &TFormEstadistica::controlFinished);
        // Waiting on the ledger after each run makes the second run see the first one recorded.
        for (int run = 0; run < 2; ++run) {
            stats.c().BIniciar->click();
            QVERIFY(finished.wait(kWait));
            stats.ledger().waitForIdle();
        }
        QTRY_VERIFY2(stats.c().PLecturaControl->text().contains("repite uno ya anotado"),
                     qPrintable(stats.c().PLecturaControl->text()));
        int controls = 0;
        for (const zelvor::LedgerEntry& entry : stats.ledgerEntries().entries)
            controls += entry.kind == zelvor::TrialKind::Control ? 1 : 0;
        // One Control entry for two runs with seed 42; seed 43 makes another trial and the reading
        // drops "repite".
        QCOMPARE(controls, 1);
        // Another seed is another trial.
        stats.c().ESemilla->setText("43");
        stats.c().BIniciar->click();
        QVERIFY(finished.wait(kWait));
        QTRY_VERIFY(!stats.c().PLecturaControl->text().contains("repite"));
    }

    void ayudaOpensTheGuideAtTheStatistics()
    {
        WindowDriver driver(TestCorpus::smallStrand());
        driver.search("CASA");
        QString firstLine;
        driver.onModal = [&firstLine](QDialog& dialog) {
            if (auto* statistics = qobject_cast<TFormEstadistica*>(&dialog)) {
                // Ayuda opens the guide as a further window inside the statistics window's
                // onModal.
                QTest::mouseClick(statistics->controls().BAyuda, Qt::LeftButton);
                return;
            }
            dialog.show();
            auto* guide = dialog.findChild<QTextEdit*>("RichEdit1");
            // The first visible line is read at a point just inside the guide's top left corner.
            firstLine = guide->cursorForPosition(QPoint(4, 4)).block().text();
        };
        QTest::mouseClick(driver.find<QToolButton>("BEstadistica"), Qt::LeftButton);
        QCOMPARE(driver.openedWindows(), (QStringList{"FormEstadistica", "FormAyuda"}));
        QVERIFY2(firstLine.startsWith("PANTALLA ESTADÍSTICA"), qPrintable(firstLine));
    }

    // Earlier versions kept the ledger in a folder named after the window's caption; it moves, whole, to the
    // program's folder the first time the ledger is opened.
    void theLedgerLeavesTheFolderEarlierVersionsUsed()
    {
        // Both folders start empty, and the default is removed again at the end, so other tests do
        // not find the moved file.
        QDir(TrialLedger::defaultFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(TrialLedger::earlierFolder()));
        QFile earlier(TrialLedger::earlierFolder() + "/abcd.jsonl");
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("línea\n");
        earlier.close();
        {
            // Building a ledger is what moves the file; its folder must be the default one.
            TrialLedger ledger;
            QCOMPARE(ledger.folder(), TrialLedger::defaultFolder());
        }
        QVERIFY(TrialLedger::defaultFolder().endsWith("/zelvor"));
        QVERIFY(!QDir(TrialLedger::earlierFolder()).exists());
        QCOMPARE(QByteArray::fromStdString(readBytes(TrialLedger::defaultFolder() + "/abcd.jsonl")),
                 QByteArray("línea\n"));
        QDir(TrialLedger::defaultFolder()).removeRecursively();
    }

    void aCancelledControlRunLeavesNothingInTheLedger()
    {
        SearchModel model = zelvor::fixtures::searchedModel({"DEFGH"});
        StatsWindow stats(model);
        QVERIFY(stats.waitForScores());
        stats.c().ComboEstadistico->setCurrentIndex(int(zelvor::ControlMeasure::BestOfH));
        // A million best-of-H runs keeps the run going long enough to cancel it.
        stats.c().ERepeticiones->setValue(1000000);
        QSignalSpy finished(stats.window.get(), &TFormEstadistica::controlFinished);
        QTest::mouseClick(stats.c().BIniciar, Qt::LeftButton);
        // Cancelling only after progress and a rate are shown means a started run is cancelled.
        QVERIFY(QTest::qWaitFor([&] { return stats.c().ProgressControl->value() > 0; }, kWait));
        QVERIFY(stats.c().PRitmo->text().endsWith("por minuto"));
        QTest::mouseClick(stats.c().BCancelar, Qt::LeftButton);
        QVERIFY(!stats.c().BCancelar->isEnabled());
        QVERIFY(finished.wait(kWait));
        QVERIFY(!stats.window->isControlRunning());
        // A cancelled run has a result with status Cancelled but no p, and no Control entry is
        // recorded.
        QCOMPARE(stats.window->controlResult()->status, zelvor::ControlRunStatus::Cancelled);
        QVERIFY(stats.c().PControlP->text().isEmpty());
        QVERIFY(stats.c().BIniciar->isEnabled());
        for (const zelvor::LedgerEntry& entry : stats.ledgerEntries().entries)
            QVERIFY(entry.kind != zelvor::TrialKind::Control);
    }

    void theWordControlNeedsItsFile()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        // The window's program folder is a fresh temporary folder, so Palabras.Toh cannot be found
        // there.
        StatsWindow stats(model);
        stats.c().ComboControl->setCurrentIndex(int(zelvor::ControlKind::Palabras));
        QSignalSpy finished(stats.window.get(), &TFormEstadistica::controlFinished);
        QTest::mouseClick(stats.c().BIniciar, Qt::LeftButton);
        // finished still comes, with one error naming the file and no result.
        QVERIFY(finished.wait(kWait));
        QCOMPARE(stats.errors.size(), 1);
        QVERIFY(stats.errors.front().contains("Palabras.Toh"));
        QVERIFY(!stats.window->controlResult());
    }

    void aSeedThatIsNotA64BitNumberIsRefused()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        StatsWindow stats(model);
        // The seed box is filled before anything is typed.
        QVERIFY(!stats.c().ESemilla->text().isEmpty()); // drawn at random, and shown
        // One more than the largest 64-bit unsigned number, so the seed is refused and no run
        // starts.
        stats.c().ESemilla->setText("18446744073709551616");
        QTest::mouseClick(stats.c().BIniciar, Qt::LeftButton);
        QCOMPARE(stats.errors.size(), 1);
        QVERIFY(!stats.window->isControlRunning());
    }

    // A family is this run's trials or the whole ledger; Bonferroni and Benjamini-Yekutieli show when asked, and
    // a control run too short for its family is named.
    void theLedgerTableJudgesAFamily()
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        QTemporaryDir folder;
        QString file;
        {
            // The first window records this run's count.
            StatsWindow stats(model, folder.path());
            QVERIFY(stats.waitForCount());
            file = stats.ledgerFile();
        }
        // An earlier run's trial, and a control of this run with too few runs for a family of three.
        const zelvor::RunSnapshot run = zelvor::runSnapshot(model);
        zelvor::LedgerEntry earlier = zelvor::termEntry(run, 5, zelvor::TermStatistics{});
        // An all-zero session marks the entry as another session's.
        earlier.session = "0000000000000000";
        zelvor::appendLedgerEntry(QFile::encodeName(file).toStdString(), earlier);
        zelvor::ControlTrial trial;
        trial.runs = 19;
        zelvor::ControlTrialResult result;
        // A control of 19 runs with p = 0.05.
        result.runs.values.assign(19, 0.0);
        result.runs.p = 0.05;
        zelvor::LedgerEntry control = zelvor::controlEntry(run, trial, result);
        control.session = TrialLedger::sessionId();
        zelvor::appendLedgerEntry(QFile::encodeName(file).toStdString(), control);

        StatsWindow stats(model, folder.path());
        QVERIFY(stats.waitForCount());
        QVERIFY(QTest::qWaitFor([&] { return stats.window->ledgerHistory().entries.size() == 3; }, kWait));
        QTableView* table = stats.c().TRegistro;
        // Family this session: the count and the control, with Holm shown and Bonferroni hidden
        // until asked.
        QCOMPARE(table->model()->rowCount(), 2); // this run's count and its control
        QVERIFY(table->isColumnHidden(LedgerTableModel::Bonferroni));
        QVERIFY(!table->isColumnHidden(LedgerTableModel::Holm));
        QVERIFY(stats.c().PAvisoControles->text().contains("R = 19"));
        QVERIFY(stats.c().PAvisoControles->text().contains("R = 39"));
        stats.c().CBonferroni->setChecked(true);
        QVERIFY(!table->isColumnHidden(LedgerTableModel::Bonferroni));
        // With a family of 2, Bonferroni gives the control's 0.05 · 2 = 0,1.
        QCOMPARE(shown(table, 1, LedgerTableModel::Bonferroni), QString("0,1"));

        stats.c().ComboFamilia->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only on user action, so it is
        // emitted by hand.
        emit stats.c().ComboFamilia->activated(1);
        QCOMPARE(table->model()->rowCount(), 3);
        // The whole ledger makes a family of 3: 0.05 · 3 = 0,15, and the R named for the control
        // grows to 59.
        QCOMPARE(shown(table, 2, LedgerTableModel::Bonferroni), QString("0,15"));
        QVERIFY(stats.c().PAvisoControles->text().contains("R = 59"));
    }
};

QTEST_MAIN(TFormEstadisticaTest)
#include "TFormEstadisticaTest.moc"
