// The run-state table: which commands each state of the main window leaves available, with a term typed so
// that the command rule allows the searches wherever the table lets it decide.

#include "tests/mainwindow/WindowDriver.h"

#include <QComboBox>
#include <QToolButton>

namespace {

// The table's rows in order; a control listed under a row follows that row's column.
const std::vector<std::pair<QString, QStringList>> kRows = {
    {"entry", {"ETeclado"}},
    {"primary", {"BAceptar", "BAceptarNoAni"}},
    {"secondary", {"BAceptar2"}},
    {"cancel", {"BParar"}},
    {"matrix, history", {"BMatriz", "BHistorico"}},
    {"print, save, export", {"BImprimir", "BSalvar", "BSalvarMa", "BExportar"}},
    {"load matrices", {"BCargar"}},
    {"windows", {"BHebra", "BBiblia", "BAyuda", "BAcerca", "BTexto"}},
    {"settings", {"ComboDistancia", "CBuscarSecun", "ComboBusqueda", "ComboTipo"}},
    {"hit list", {"ListBuscar"}},
    {"exit", {"BSalir"}},
    {"statistics (hit list has lines)", {"BEstadistica"}},
};

} // namespace

class RunStateTest : public QObject
{
    Q_OBJECT

private slots:
    void commands_data()
    {
        QTest::addColumn<int>("state");
        // One character per row of kRows: 1 enabled, 0 disabled.
        QTest::addColumn<QString>("enabled");
        QTest::newRow("ready, no results") << int(RunState::Ready) << "110000111110";
        QTest::newRow("search running") << int(RunState::Running) << "000100000010";
        QTest::newRow("primary done, no hit") << int(RunState::PrimaryNoHit) << "110000111110";
        QTest::newRow("primary done, hits") << int(RunState::PrimaryHits) << "111011111111";
        QTest::newRow("secondary done") << int(RunState::SecondaryDone) << "111011111111";
    }

    void commands()
    {
        QFETCH(int, state);
        QFETCH(QString, enabled);
        const auto runState = static_cast<RunState>(state);
        // In the Running row the slow strand keeps the search going while the checks below run;
        // every other row uses the small strand, whose searches have already ended inside
        // `window.search`.
        WindowDriver window(runState == RunState::Running ? TestCorpus::slowStrand() : TestCorpus::smallStrand());
        // The term is typed only after the setup searches, because a finished search empties the
        // entry. With a term present, the command rule leaves the primary and secondary columns to
        // the table.
        QString term = "LUZ";
        switch (runState) {
        case RunState::Ready:
            break;
        case RunState::Running:
            // Running row: this distance and this long term on the slow strand make the click at
            // the end of the setup start a search that is still in progress at the checks.
            window.choose("ComboDistancia", 42);
            term = "EEEEEEEEEEEEEEEEEEEA";
            break;
        case RunState::PrimaryNoHit:
            window.search("XYZ");
            break;
        case RunState::PrimaryHits:
            window.search("CASA");
            break;
        case RunState::SecondaryDone:
            window.search("CASA");
            // SecondaryDone needs a primary search with hits first: "CASA" gives two hits on the
            // small strand. "LUZ" is then searched with the secondary command.
            window.search("LUZ", "BAceptar2");
            break;
        }
        window.type(term);
        // The spy is attached before the search starts, so the wait at the end of the test has a
        // signal to catch.
        QSignalSpy finished(&window.form(), &TFormZelvor::searchFinished);
        if (runState == RunState::Running)
            QTest::mouseClick(window.button("BAceptar"), Qt::LeftButton);

        // This checks that the setup really reached the row's state before its enabling is judged;
        // otherwise a table row could pass against the wrong state.
        QCOMPARE(window.form().runState(), runState);
        for (size_t row = 0; row < kRows.size(); ++row) {
            for (const QString& name : kRows[row].second) {
                // The row index picks the character. For example, BCargar sits in row 6, and in
                // "110000111110" (Ready) character 6 is '1', so it must be enabled.
                const bool expected = enabled[static_cast<qsizetype>(row)] == '1';
                // A mismatch names the control and its row label, for example "BParar (cancel)
                // should be enabled", so the failing table cell can be found at once.
                if (window.find<QWidget>(name)->isEnabled() != expected)
                    QFAIL(qPrintable(QString("%1 (%2) should be %3")
                                         .arg(name, kRows[row].first, expected ? "enabled" : "disabled")));
            }
        }
        // Read-only is checked apart from enabled: only the Running state makes the entry
        // read-only.
        QCOMPARE(window.entry()->isReadOnly(), runState == RunState::Running);

        if (runState == RunState::Running) {
            // The running search is stopped and its end awaited, so the test ends with no search
            // left running.
            QTest::mouseClick(window.button("BParar"), Qt::LeftButton);
            QVERIFY(finished.wait(60000));
        }
    }
};

QTEST_MAIN(RunStateTest)
#include "RunStateTest.moc"
