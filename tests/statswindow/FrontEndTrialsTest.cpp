// The same trials through both front ends give the same ledger entries: the main window's searches, a matrix opened
// from the statistics window and its two kinds of control run, against zelvor-cli run as a program with --registro
// on the same strand and settings. Entries are compared field by field, all but the time, the session and the chain.

#include "engine/SearchSettings.h"
#include "stats/Ledger.h"
#include "stats/RunStatistics.h"
#include "statswindow/EstadisticaControls.h"
#include "statswindow/TFormEstadistica.h"
#include "tests/mainwindow/WindowDriver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestStrands.h"
#include "trials/ControlTrial.h"

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

constexpr int kWait = 60000;
constexpr int kRuns = 6;
constexpr uint64_t kCountSeed = 8;
constexpr uint64_t kMatrixSeed = 9;
constexpr int kMatrixShown = 2; // the matrix opened, I of the current list (1-based)

// An entry's fields as "name=value" in the order the ledger writes them, without the time, the session and "prev":
// what must agree between two programs that make the same trial.
QStringList fields(zelvor::LedgerEntry entry)
{
    entry.time = "-";
    entry.session.reset();
    const nlohmann::ordered_json line = nlohmann::ordered_json::parse(zelvor::ledgerLine(entry, ""));
    QStringList named;
    for (const auto& [name, value] : line.items()) {
        if (name != "time" && name != "prev")
            named << QString::fromStdString(name + "=" + value.dump());
    }
    return named;
}

std::vector<zelvor::LedgerEntry> entriesOf(const QString& file)
{
    const zelvor::LedgerCheck check = zelvor::readLedger(QFile::encodeName(file).toStdString());
    if (check.status != zelvor::LedgerStatus::Ok)
        qWarning("%s does not verify: %s", qPrintable(file), check.message.c_str());
    return check.entries;
}

// Runs zelvor-cli with `arguments`; true when it ended well.
bool cli(const std::vector<std::string>& arguments)
{
    zelvor::fixtures::ChildProcess run(ZELVOR_CLI, arguments);
    return run.started() && run.finish() == 0;
}

// In the statistics window: a control run of `measure` with kRuns runs and `seed`, to its end.
void runControl(TFormEstadistica& window, zelvor::ControlMeasure measure, uint64_t seed)
{
    const EstadisticaControls& c = window.controls();
    c.ComboControl->setCurrentIndex(static_cast<int>(zelvor::ControlKind::Letras));
    c.ComboEstadistico->setCurrentIndex(static_cast<int>(measure));
    c.ERepeticiones->setValue(kRuns);
    c.ESemilla->setText(QString::number(seed));
    QSignalSpy finished(&window, &TFormEstadistica::controlFinished);
    c.BIniciar->click();
    QVERIFY(finished.wait(kWait));
    QVERIFY(window.controlResult() && window.controlResult()->p);
}

} // namespace

class FrontEndTrialsTest : public QObject
{
    Q_OBJECT

private slots:
    void bothFrontEndsRecordTheSameTrialsAlike()
    {
        const std::string strand = zelvor::fixtures::randomStrand(200, 7, "abcdefgh");
        QTemporaryDir folder;
        const std::string corpus = QFile::encodeName(folder.filePath("corpus.toh")).toStdString();
        const std::string ledger = QFile::encodeName(folder.filePath("ensayos.jsonl")).toStdString();
        {
            QFile file(QString::fromStdString(corpus));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(strand.data(), static_cast<qint64>(strand.size()));
        }

        // zelvor-cli: the searches, matrix I shown and the count's control; then the same searches and the control
        // of matrix I's score. Its defaults are the window's: "Completa", "Más Corta.", d_min 2.
        const std::vector<std::string> searches = {"--corpus",     corpus,  "ABC",          "--distancia", "30",
                                                   "--secundaria", "DEFGH", "--secundaria", "ABCDE"};
        std::vector<std::string> first = searches;
        first.insert(first.end(),
                     {"--mostrar", "proximidad:" + std::to_string(kMatrixShown), "--control", "letras", "--ejecuciones",
                      std::to_string(kRuns), "--semilla", std::to_string(kCountSeed), "--registro", ledger});
        std::vector<std::string> second = searches;
        second.insert(second.end(),
                      {"--control", "letras", "--ejecuciones", std::to_string(kRuns), "--semilla",
                       std::to_string(kMatrixSeed), "--matriz", std::to_string(kMatrixShown), "--registro", ledger});
        QVERIFY(cli(first));
        QVERIFY(cli(second));

        // The main window: the same searches, then the statistics window opens matrix I and runs both controls,
        // judging matrix I's score.
        WindowDriver driver(QByteArray::fromStdString(strand));
        driver.choose("ComboDistancia", zelvor::distanceIndex(30));
        driver.search("ABC");
        driver.search("DEFGH", "BAceptar2");
        driver.search("ABCDE", "BAceptar2");
        driver.onModal = [](QDialog& dialog) {
            auto* statistics = qobject_cast<TFormEstadistica*>(&dialog);
            if (!statistics)
                return; // the matrix window: its score is the row's, already recorded
            QVERIFY(QTest::qWaitFor([&] { return !statistics->isCounting() && !statistics->isScoring(); }, kWait));
            QTableView* table = statistics->controls().TMatrices;
            int row = 0;
            while (statistics->matrixOnRow(row) != kMatrixShown - 1)
                ++row;
            const QModelIndex cell = table->model()->index(row, 0);
            table->selectRow(row);
            statistics->TMatricesDblClick(cell);
            runControl(*statistics, zelvor::ControlMeasure::TermCount, kCountSeed);
            table->selectRow(row);
            runControl(*statistics, zelvor::ControlMeasure::BestOfH, kMatrixSeed);
        };
        QTest::mouseClick(driver.find<QToolButton>("BEstadistica"), Qt::LeftButton);
        driver.form().windows().ledger().waitForIdle();

        const std::vector<zelvor::LedgerEntry> window =
            entriesOf(WindowDriver::ledgerFolder() + "/" +
                      QString::fromStdString(zelvor::resultsStrandDigest(driver.model())) + ".jsonl");
        const std::vector<zelvor::LedgerEntry> command = entriesOf(QString::fromStdString(ledger));
        // Window: the count, the best matrix after each secondary search, matrix I, the two controls (the count the
        // statistics window shows is the search's own trial). The CLI's second run repeats its searches' trials.
        QCOMPARE(window.size(), size_t{6});
        QCOMPARE(command.size(), size_t{9});
        const std::vector<size_t> same = {0, 1, 2, 3, 4, 8};
        for (size_t i = 0; i < same.size(); ++i)
            QCOMPARE(fields(window[i]), fields(command[same[i]]));
        for (size_t i = 0; i < 3; ++i)
            QCOMPARE(fields(command[5 + i]), fields(command[i]));

        QCOMPARE(window[4].statistic, std::string("X"));
        QCOMPARE(window[5].statistic, std::string("best_score"));
        QCOMPARE(window[5].minSkip, 1);
        QCOMPARE(window[5].matrix, window[3].matrix);
        QCOMPARE(window[5].value, window[3].value);
        QCOMPARE(window[0].minSkip, 2);
        QCOMPARE(window[4].minSkip, 2);
        QCOMPARE(window[0].session, TrialLedger::sessionId());
    }
};

QTEST_MAIN(FrontEndTrialsTest)
#include "FrontEndTrialsTest.moc"
