// Choosing the text the main window searches: the menu of texts, the caption and banner that name it, the question
// before the present work is cleared, a damaged text file refused, and the chosen text kept when the window becomes
// active again.

#include "controls/LocaleTexts.h"
#include "engine/Strand.h"
#include "mainwindow/TextCommands.h"
#include "platform/DataFolder.h"
#include "tests/mainwindow/ModalAnswer.h"
#include "tests/mainwindow/TestTexts.h"
#include "tests/mainwindow/WindowDriver.h"
#include "texts/TextCatalogue.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// kCorpusTextName is read through its data() and size(), so QString::fromUtf8 takes an explicit
// length and needs no terminating null; the name must be UTF-8 to compare equal with the menu's
// first entry.
const QString kHebrew = TestTexts::kHebrew;
const QString kSpanish = QString::fromUtf8(zelvor::kCorpusTextName.data(), zelvor::kCorpusTextName.size());

// A user's text whose header is the Hebrew Torah's but whose verses are cut short after the first.
void writeDamagedUserText()
{
    // The file goes to zelvor::userTextsFolder(), not into the TestCorpus program folder, so the
    // test that writes it removes it by hand.
    const fs::path folder = zelvor::userTextsFolder();
    fs::create_directories(folder);
    // Only the header line and the first verse line of the shipped Hebrew file are read, so the
    // copy keeps a valid header but lacks the rest of the verses.
    std::ifstream in(fs::path(ZELVOR_TEXTS_DIR) / "Tora-WLC.ztx", std::ios::binary);
    std::string header;
    std::string verse;
    std::getline(in, header);
    std::getline(in, verse);
    std::string text = header;
    // The header must contain the Hebrew name's UTF-8 bytes. The length comes from toUtf8()
    // because the header is bytes: "Torá hebrea (WLC)" is 17 characters but 18 bytes, since á
    // takes two. The new name "Roto" is what the menu then lists.
    text.replace(text.find(kHebrew.toStdString()), kHebrew.toUtf8().size(), "Roto");
    std::ofstream(folder / "Roto.ztx", std::ios::binary) << text << '\n' << verse << '\n';
}

// Emitting aboutToShow first runs whatever fills the menu on showing, as TestTexts::choose does.
// `checked` must not be null, and it is written only when some action is checked, so a caller
// reusing it keeps the old value otherwise.
QStringList menuTexts(QToolButton* button, QString* checked)
{
    emit button->menu()->aboutToShow();
    QStringList names;
    for (QAction* action : button->menu()->actions()) {
        if (action->isSeparator())
            continue;
        names << action->text();
        if (action->isChecked())
            *checked = action->text();
    }
    return names;
}

// The button's window() must be the TFormZelvor, or qobject_cast gives null. A failing QVERIFY2
// here returns only from this helper, so the calling test is marked failed but goes on.
void triggerText(QToolButton* button, const QString& name)
{
    QVERIFY2(TestTexts::choose(*qobject_cast<TFormZelvor*>(button->window()), name), qPrintable(name));
}

} // namespace

class TextChoiceTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> m_window;

    QToolButton* textButton() { return m_window->find<QToolButton>("BTexto"); }
    // A non-null alphabet means a text with its own alphabet is searched. The catalogue's first
    // text is the corpus file, listed first in the menu as kSpanish.
    void backToTheCorpusFile()
    {
        if (m_window->model().alphabet())
            m_window->form().texts().choose(m_window->form().texts().catalogue().texts.front());
    }

private slots:
    // Each test function gets a fresh window on the small strand, with the Hebrew text shipped
    // into its program folder, so no choice or search carries over between tests.
    void init()
    {
        m_window = std::make_unique<WindowDriver>(TestCorpus::smallStrand());
        TestTexts::ship(m_window->form().programFolder());
    }
    void cleanup() { m_window.reset(); }

    void theMenuListsTheTextsWithTheOneSearchedChecked()
    {
        QCOMPARE(textButton()->geometry(), QRect(646, 3, 26, 26));
        QCOMPARE(textButton()->toolTip(), QString(" Elegir Texto "));
        QString checked;
        // The corpus file comes first and the shipped text after it, with the corpus checked
        // before anything is chosen.
        QCOMPARE(menuTexts(textButton(), &checked), QStringList({kSpanish, kHebrew}));
        QCOMPARE(checked, kSpanish);
        triggerText(textButton(), kHebrew);
        // On a text with an alphabet of its own the menu offers its on-screen keyboard too.
        QCOMPARE(menuTexts(textButton(), &checked), QStringList({kSpanish, kHebrew, "Teclado en pantalla ..."}));
        QCOMPARE(checked, kHebrew);
    }

    void aChosenTextIsNamedAndSearchedAndKeptOnActivation()
    {
        triggerText(textButton(), kHebrew);
        TFormZelvor& form = m_window->form();
        QCOMPARE(form.windowTitle(), " Zelvor.   " + kHebrew);
        QCOMPARE(m_window->text("PCastellano"), kHebrew);
        QVERIFY(m_window->model().alphabet());
        // 304850 is the length the Hebrew text is expected to give, against the 3000 letters of
        // smallStrand. PConTora shows it grouped in the display locale's way.
        QCOMPARE(m_window->model().strand().length(), 304850);
        QCOMPARE(m_window->text("PConTora"), LocaleTexts::groupedNumber(304850, LocaleTexts::displayLocale()));
        const zelvor::Strand* searched = &m_window->model().strand();
        // Comparing the strand's address proves that activation kept the same strand object rather
        // than loading the corpus file again.
        form.FormActivate();
        QCOMPARE(&m_window->model().strand(), searched);
        QCOMPARE(form.windowTitle(), " Zelvor.   " + kHebrew);

        backToTheCorpusFile();
        QCOMPARE(form.windowTitle(), QString(" Zelvor."));
        QCOMPARE(m_window->text("PCastellano"), QString("Biblia en Castellano"));
        QVERIFY(!m_window->model().alphabet());
        QCOMPARE(m_window->model().strand().length(), 3000);
    }

    void aSearchCaptionKeepsTheTextsName()
    {
        triggerText(textButton(), kHebrew);
        MessageLog capped; // over 5000 hits at the default distance
        m_window->search("TWRH");
        // After a search the caption still ends with the text's name.
        QCOMPARE(m_window->form().windowTitle(), " Zelvor.   " + kHebrew);
        QVERIFY(m_window->hitList()->count() > 0);
    }

    void theWorkIsClearedOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("Aceptar") << true;
        QTest::newRow("Cancelar") << false;
    }
    void theWorkIsClearedOnlyWhenTheUserAgrees()
    {
        QFETCH(bool, agree);
        m_window->search("CASA");
        // The two CASA hits are the forward ones at 200 and 2000 in smallStrand.
        QCOMPARE(m_window->hitList()->count(), 2);
        QString question;
        // The handler is set up before the trigger because the question box is modal and would
        // otherwise block triggerText. The question is saved so it can be checked after the box
        // has closed.
        answerNextModal<QMessageBox>([&](QMessageBox* box) {
            question = box->windowTitle() + "|" + box->text();
            QCOMPARE(box->button(QMessageBox::Ok)->text(), QString("&Aceptar"));
            QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString("&Cancelar"));
            box->button(agree ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        triggerText(textButton(), kHebrew);
        QCOMPARE(question, "Zelvor.   Aviso.|Al cambiar de texto se borran las búsquedas y los resultados "
                           "presentes.\n¿Cambiar a «" +
                               kHebrew + "»?");
        // Agreeing clears every part of the present work: hits, entry, history, primary hits, the
        // hit counter and the matrix button. Cancelling keeps the corpus file with its one search
        // and two hits.
        if (agree) {
            QCOMPARE(m_window->form().windowTitle(), " Zelvor.   " + kHebrew);
            QCOMPARE(m_window->hitList()->count(), 0);
            QVERIFY(m_window->entry()->text().isEmpty());
            QVERIFY(m_window->model().history().empty());
            QVERIFY(m_window->model().primaryHits().empty());
            QCOMPARE(m_window->text("PCoincidencias"), QString("0"));
            QVERIFY(!m_window->button("BMatriz")->isEnabled());
        } else {
            QCOMPARE(m_window->form().windowTitle(), QString(" Zelvor."));
            QCOMPARE(m_window->hitList()->count(), 2);
            QCOMPARE(m_window->model().history().size(), size_t{1});
            QVERIFY(!m_window->model().alphabet());
        }
    }

    void aDamagedTextIsRefusedAndTheTextSearchedStays()
    {
        writeDamagedUserText();
        // The Hebrew text is chosen first, so the check below shows the refused file leaves the
        // previously chosen text in place, not the corpus. With no search made, no question box
        // appears.
        triggerText(textButton(), kHebrew);
        MessageLog log;
        triggerText(textButton(), "Roto");
        // The refusal is one logged message, held as "title|text", whose text names the damaged
        // file.
        QCOMPARE(log.entries().size(), 1);
        QVERIFY2(log.entries().front().startsWith("Zelvor.   Error.|"), qPrintable(log.entries().front()));
        QVERIFY2(log.entries().front().contains("Roto.ztx"), qPrintable(log.entries().front()));
        QCOMPARE(m_window->form().windowTitle(), " Zelvor.   " + kHebrew);
        QCOMPARE(m_window->model().strand().length(), 304850);
        fs::remove(zelvor::userTextsFolder() / "Roto.ztx");
    }
};

QTEST_MAIN(TextChoiceTest)
#include "TextChoiceTest.moc"
