// Every window of the program as a user sees it, after a search with a secondary term: no control lies under
// another widget, and no caption, value or button text is cut by its box. The windows that show a text's letters
// are looked at on the Hebrew Torah too, read right to left.

#include "files/TFormHistoricos.h"
#include "matrixview/TFormMatriz.h"
#include "statswindow/TFormEstadistica.h"
#include "statswindow/TrialLedger.h"
#include "tests/mainwindow/ModalAnswer.h"
#include "tests/mainwindow/TestTexts.h"
#include "tests/mainwindow/WindowDriver.h"
#include "tests/support/UnderWine.h"
#include "tests/support/WindowLayoutCheck.h"
#include "tests/wrrwindow/ExperimentFixture.h"
#include "texts/Alphabets.h"
#include "windows/TFormAcercaDe.h"
#include "windows/TFormAyuda.h"
#include "windows/TFormBiblia.h"
#include "windows/TFormCerrar.h"
#include "windows/TFormHebra.h"
#include "windows/TFormInicio.h"
#include "windows/TFormTeclado.h"
#include "windows/TFormTextos.h"
#include "wrrwindow/TFormExperimento.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A window made on the driver's run, and the widgets it lays over others on purpose.
struct WindowCase
{
    std::function<std::unique_ptr<QWidget>(WindowDriver&)> make;
    QSet<QString> overlays;
};

QString answer;

// The experiment's window with a list loaded (and its notices) and a run with permutations shown.
std::unique_ptr<QWidget> experimentWindow()
{
    static QTemporaryDir folder;
    const QString list = folder.filePath("lista.tsv");
    QFile file(list);
    if (!file.open(QIODevice::WriteOnly) || file.write(zelvor::fixtures::kExperimentList) < 0)
        qFatal("Cannot write the list");
    file.close();
    auto window = std::make_unique<TFormExperimento>(zelvor::fixtures::experimentText());
    window->show();
    window->loadList(list);
    window->controls().EPermutaciones->setValue(99);
    QSignalSpy finished(window.get(), &TFormExperimento::experimentFinished);
    window->BIniciarClick();
    finished.wait(60000);
    return window;
}

const std::map<QString, WindowCase>& windows()
{
    static const std::map<QString, WindowCase> cases = {
        // The corpus size sits on the status bar, the character counter in its caption's box, the notices over the
        // hit area.
        {"main", {nullptr, {"PConTora", "PError", "PNohay", "PAviso", "LContadorLatinos"}}},
        // The terms' markers and the red frame lie over the grid.
        {"matrix",
         {[](WindowDriver& driver) {
              return std::make_unique<TFormMatriz>(driver.model(), 0, 2, "lunes, 7 de diciembre de 2026", "10:11:12");
          },
          // The terms' counts sit at the right end of their letters' boxes.
          {"Matriz", "LRIni", "LRFin", "Panel1", "Panel2", "Pc1", "Pc2", "PCont1", "PCont2", "PCont3", "PCont4",
           "PCont5", "PCont6", "PCont7", "PCont8", "PCont9", "PCont10"}}},
        {"history", {[](WindowDriver& driver) { return std::make_unique<TFormHistoricos>(driver.model()); }, {}}},
        {"bible", {[](WindowDriver& driver) { return std::make_unique<TFormBiblia>(driver.model()); }, {}}},
        {"strand", {[](WindowDriver& driver) { return std::make_unique<TFormHebra>(driver.model().strand()); }, {}}},
        {"help", {[](WindowDriver&) { return std::make_unique<TFormAyuda>(); }, {}}},
        {"about", {[](WindowDriver&) { return std::make_unique<TFormAcercaDe>(); }, {}}},
        {"texts", {[](WindowDriver&) { return std::make_unique<TFormTextos>(); }, {}}},
        // The buttons stand on their panel.
        {"start",
         {[](WindowDriver&) { return std::make_unique<TFormInicio>(QStringLiteral("v. 3.1")); },
          {"BAceptar", "BCancelar"}}},
        {"close", {[](WindowDriver&) { return std::make_unique<TFormCerrar>(); }, {}}},
        {"statistics",
         {[](WindowDriver& driver) {
              // A ledger of this run only: what earlier runs recorded must not change what the window shows.
              static QTemporaryDir folder;
              static TrialLedger ledger(folder.path());
              auto window = std::make_unique<TFormEstadistica>(driver.model(), ledger, driver.form().programFolder());
              window->show();
              // Its notes and warnings filled: a control run too short for the family, and its readings.
              window->controls().ERepeticiones->setValue(9);
              QSignalSpy finished(window.get(), &TFormEstadistica::controlFinished);
              window->BIniciarClick();
              finished.wait(60000);
              QTest::qWait(200);
              return window;
          },
          {}}},
        {"experiment", {[](WindowDriver&) { return experimentWindow(); }, {}}},
        // The Hebrew letters, right to left.
        {"keyboard",
         {[](WindowDriver&) {
              QStringList letters;
              QStringList keys;
              const zelvor::Alphabet hebrew = zelvor::hebrewAlphabet();
              for (const zelvor::Letter& letter : hebrew.letters()) {
                  letters << QString::fromStdString(letter.glyph);
                  keys << QString(QChar::fromLatin1(letter.key));
              }
              return std::make_unique<TFormTeclado>(letters, keys, true);
          },
          {}}},
    };
    return cases;
}

} // namespace

class WindowsLookTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> m_driver;
    std::unique_ptr<WindowDriver> m_hebrew; // on the Hebrew Torah

    QWidget* window(const QString& name, bool hebrew, std::unique_ptr<QWidget>& made)
    {
        WindowDriver& driver = hebrew ? *m_hebrew : *m_driver;
        const WindowCase& shown = windows().at(name);
        if (!shown.make)
            return &driver.form();
        made = shown.make(driver);
        made->show();
        QTest::qWait(50);
        return made.get();
    }

private slots:
    void initTestCase()
    {
        m_driver = std::make_unique<WindowDriver>(TestCorpus::smallStrand());
        m_driver->search("CASA");
        m_driver->search("LUZ", "BAceptar2");

        m_hebrew = std::make_unique<WindowDriver>(TestCorpus::smallStrand());
        TestTexts::ship(m_hebrew->form().programFolder());
        QVERIFY(TestTexts::choose(m_hebrew->form(), TestTexts::kHebrew));
        m_hebrew->choose("ComboDistancia", zelvor::distanceIndex(60));
        m_hebrew->choose("ComboBusqueda", int(zelvor::Direction::Directa));
        MessageLog notices;
        m_hebrew->search("TWRH");
        m_hebrew->search("YHWH", "BAceptar2");
        QVERIFY(m_hebrew->model().matrices().size() > 0);
    }
    void cleanupTestCase()
    {
        m_driver.reset();
        m_hebrew.reset();
    }

    void windowLooksRight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hebrew");
        for (const auto& [name, shown] : windows())
            QTest::newRow(qPrintable(name)) << name << false;
        for (const char* name : {"main", "matrix", "history", "bible", "strand", "statistics"})
            QTest::addRow("%s on the Hebrew Torah", name) << QString(name) << true;
    }

    void windowLooksRight()
    {
        QFETCH(QString, name);
        QFETCH(bool, hebrew);
        std::unique_ptr<QWidget> made;
        QWidget* shown = window(name, hebrew, made);
        const QStringList covered = layoutcheck::coveredControls(shown, windows().at(name).overlays);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join("\n")));
        const QStringList clipped = layoutcheck::clippedTexts(shown);
        if (runningUnderWine()) {
            for (const char* tag : {"main", "main on the Hebrew Torah"})
                QEXPECT_FAIL(tag, "under Wine \"Caracteres\" is a pixel wider (Wine's MS Sans Serif)", Continue);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
    }
};

QTEST_MAIN(WindowsLookTest)
#include "WindowsLookTest.moc"
