/*
 * Drives the book-browser window TFormBiblia through Qt Test against a SearchModel, checking its
 * captions and geometry, which book text is visible, the search summary labels and the listing of
 * locations. Each test builds a model that is empty, over a random lettered strand, or over a
 * loaded text file, may run a primary search, and then opens the window with open(). open() swaps
 * openMatrix for a no-op, so a click on the matrix button in a test reaches only the test's own
 * callback. Controls are found by object name through child(), which stops the run on a missing
 * name. Model state is set before open() unless a test means to change it while the window is up,
 * as the matrix-return test does.
 */
#include "windows/TFormBiblia.h"
#include "controls/Cp1252Text.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"
#include "tests/support/TestStrands.h"
#include "texts/TextFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>

using zelvor::SearchModel;

class TFormBibliaTest : public QObject
{
    Q_OBJECT

private:
    // Every search here uses the distance index built from 30, so two searches differ only by term
    // and strand.
    static void search(SearchModel& model, const char* term)
    {
        model.setDistanceIndex(zelvor::distanceIndex(30));
        model.setTypedTerm(term);
        model.runPrimary(false, nullptr);
    }

    // The strand holds only the letters a to h, so XYZ finds nothing while ABC finds more than
    // once, as afterAPrimarySearchTheLocationsAreListed asserts.
    static std::unique_ptr<SearchModel> modelOverLetters()
    {
        auto model = std::make_unique<SearchModel>();
        model->setStrandText(zelvor::fixtures::randomStrand(200, 7, "abcdefgh"));
        return model;
    }

    // openMatrix is replaced before show(), so no test opens the real matrix window; tests that
    // count openings replace it again after open().
    static std::unique_ptr<TFormBiblia> open(SearchModel& model)
    {
        auto window = std::make_unique<TFormBiblia>(model);
        window->openMatrix = [] {};
        window->show();
        return window;
    }

    // qFatal ends the whole test binary on a missing control, so a renamed control fails at its
    // lookup and not later as a null dereference.
    template <typename T> static T* child(const QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // findChild<QLabel*> also fails when the named widget is not a QLabel, so this aborts through
    // child() in that case too.
    static QString text(const QWidget& window, const char* name) { return child<QLabel>(window, name)->text(); }

    // The names of the book texts that are visible.
    static QStringList shownTexts(const TFormBiblia& window)
    {
        QStringList shown;
        // Walks every book text in controls().texts, so comparing against a one-element list also
        // proves that every other text is hidden.
        for (const QPlainTextEdit* text : window.controls().texts) {
            if (text->isVisible())
                shown << text->objectName();
        }
        return shown;
    }

    // The split is on newline only, one verse per line; an empty document gives a list holding one
    // empty string.
    static QStringList lines(const QPlainTextEdit* text) { return text->toPlainText().split(QLatin1Char('\n')); }

    // The state right after opening and after returning from the matrix window: only MGenesis
    // visible, with its name and its 50-chapter caption.
    static void expectGenesisAlone(const TFormBiblia& window)
    {
        QCOMPARE(shownTexts(window), QStringList{"MGenesis"});
        QCOMPARE(text(window, "LLibro"), "Génesis");
        QCOMPARE(text(window, "PLibroCap"), "Génesis   50  Capítulos");
    }

private slots:
    void theWindowHasItsCaptionSizeAndTextArea()
    {
        SearchModel model;
        auto window = open(model);
        QCOMPARE(window->windowTitle(), " Zelvor.     Libros.");
        QCOMPARE(window->size(), QSize(728, 454));
        // Equal minimum and maximum sizes mean the window cannot be resized away from 728 by 454.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // Every book text has the same rectangle, so they sit on top of each other and shownTexts
        // decides which one is seen.
        for (const QPlainTextEdit* text : window->controls().texts) {
            QCOMPARE(text->geometry(), QRect(14, 133, 700, 263));
            QVERIFY(text->isReadOnly());
            QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
            QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
        QCOMPARE(child<QPushButton>(*window, "BMatriz")->text(), " &Matriz");
        QCOMPARE(child<QPushButton>(*window, "BSalir")->text(), "&Salir");
    }

    // Two ways to have no primary-search data: no search at all (the empty term skips search()),
    // and a search for XYZ that has no hits on the a-to-h strand.
    void withoutAPrimarySearchThereIsNoData_data()
    {
        QTest::addColumn<QString>("term");
        QTest::newRow("no search yet") << QString();
        QTest::newRow("a search without hits") << "XYZ";
    }

    void withoutAPrimarySearchThereIsNoData()
    {
        QFETCH(QString, term);
        auto model = modelOverLetters();
        // An empty term means no search is run, not a search for the empty string.
        if (!term.isEmpty())
            search(*model, qPrintable(term));
        auto window = open(*model);
        int matrixOpenings = 0;
        // Set after open() so the count starts at zero for this window.
        window->openMatrix = [&matrixOpenings] { ++matrixOpenings; };
        QCOMPARE(window->controls().MBusca_Libro2->toPlainText(), "No ha realizado búsqueda primaria.");
        QCOMPARE(text(*window, "PBusqueda"), "Sin Datos .....");
        QCOMPARE(text(*window, "PMatriz"), "0");
        QPushButton* matriz = child<QPushButton>(*window, "BMatriz");
        QVERIFY(!matriz->isEnabled());
        // A disabled QPushButton gets no mouse click, so openMatrix must not run and the count
        // stays 0.
        QTest::mouseClick(matriz, Qt::LeftButton);
        QCOMPARE(matrixOpenings, 0);
        expectGenesisAlone(*window);
    }

    void afterAPrimarySearchTheLocationsAreListed()
    {
        auto model = modelOverLetters();
        search(*model, "ABC");
        // The number of matrices found; it must exceed 1 for the listing to hold several entries.
        const int hits = static_cast<int>(model->matrices().size());
        QVERIFY(hits > 1);
        auto window = open(*model);
        // The term typed as ABC is shown in lower case.
        QCOMPARE(text(*window, "PBusqueda"), "abc");
        QCOMPARE(text(*window, "PMatriz"), QString::number(hits));
        QVERIFY(child<QPushButton>(*window, "BMatriz")->isEnabled());
        const QStringList listed = lines(window->controls().MBusca_Libro2);
        // The listing must equal the engine's locationLines converted from CP1252 to Qt text, line
        // for line.
        QCOMPARE(listed, Cp1252Text::toQt(zelvor::locationLines(*model)));
        QVERIFY(listed.first().startsWith("Matriz .. 1    Letra .. a   "));
        // The fourth line, index 3, is a rule of 48 dashes.
        QCOMPARE(listed.at(3), QString(48, QLatin1Char('-')));
    }

    void theBrowserOpensOnGenesisAtItsFirstVerse()
    {
        SearchModel model;
        auto window = open(model);
        expectGenesisAlone(*window);
        const QPlainTextEdit* genesis = window->controls().texts[0];
        // Opening leaves Genesis scrolled to the top, its first block being chapter 1 verse 1 in
        // the two-digit chapter-verse form.
        QCOMPARE(genesis->verticalScrollBar()->value(), 0);
        QVERIFY(genesis->document()->firstBlock().text().startsWith("01-01 - "));
    }

    // Each row is a book button's object name, its caption (the & marks the shortcut letter), the
    // text it shows, the book label, the chapters label and the book's count of verse lines.
    void aBookButtonShowsThatBookAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("chapters");
        QTest::addColumn<int>("verses");
        QTest::newRow("Genesis") << "BGenesis"
                                 << "&Génesis"
                                 << "MGenesis"
                                 << "Génesis"
                                 << "Génesis   50  Capítulos" << 1533;
        QTest::newRow("Exodus") << "BExodo"
                                << "É&xodo"
                                << "MExodo"
                                << "Éxodo"
                                << "Éxodo   40  Capítulos" << 1213;
        QTest::newRow("Leviticus") << "BLevitico"
                                   << "&Levítico"
                                   << "MLevitico"
                                   << "Levítico"
                                   << "Levítico   27  Capítulos" << 859;
        QTest::newRow("Numbers") << "BNumeros"
                                 << "&Números"
                                 << "MNumeros"
                                 << "Números"
                                 << "Números   36  Capítulos" << 1288;
        QTest::newRow("Deuteronomy") << "BDeuteronomio"
                                     << "&Deuteronomio"
                                     << "MDeuteronomio"
                                     << "Deuteronomio"
                                     << "Deuteronomio   34  Capítulos" << 959;
    }

    void aBookButtonShowsThatBookAlone()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, memo);
        QFETCH(QString, book);
        QFETCH(QString, chapters);
        QFETCH(int, verses);
        SearchModel model;
        auto window = open(model);
        QPushButton* bookButton = child<QPushButton>(*window, qPrintable(button));
        QCOMPARE(bookButton->text(), caption);
        QTest::mouseClick(bookButton, Qt::LeftButton);
        QCOMPARE(shownTexts(*window), QStringList{memo});
        QCOMPARE(text(*window, "LLibro"), book);
        QCOMPARE(text(*window, "PLibroCap"), chapters);
        const QStringList verseLines = lines(child<QPlainTextEdit>(*window, qPrintable(memo)));
        // One line per verse, so the line count of the text is the book's verse count: 1533 for
        // Genesis, 1288 for Numbers.
        QCOMPARE(verseLines.size(), verses);
        QVERIFY(verseLines.first().startsWith("01-01 - "));
    }

    // Showing a second book hides the first, so after Exodus then Genesis only Genesis is visible.
    void exodusThenGenesisShowsGenesisAlone()
    {
        SearchModel model;
        auto window = open(model);
        QTest::mouseClick(child<QPushButton>(*window, "BExodo"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*window, "BGenesis"), Qt::LeftButton);
        expectGenesisAlone(*window);
    }

    void numbersEndsAtChapter36Verse13AndItsLongestChapterHas89Verses()
    {
        SearchModel model;
        auto window = open(model);
        const QStringList numbers = lines(child<QPlainTextEdit>(*window, "MNumeros"));
        QVERIFY(numbers.last().startsWith("36-13 - "));
        QVERIFY(numbers.last().contains("Moisés"));
        // The anchored pattern 07-89 matches one line and 07-90 none, so chapter 7 of Numbers has
        // exactly 89 verses.
        QCOMPARE(numbers.filter(QRegularExpression("^07-89 - ")).size(), 1);
        QVERIFY(numbers.filter(QRegularExpression("^07-90 ")).isEmpty());
    }

    void aBookKeepsItsScrollPositionWhileTheWindowIsOpen()
    {
        SearchModel model;
        auto window = open(model);
        // The widget found before the clicks is the one read afterwards, so switching books must
        // hide and show it without resetting its scroll bar.
        QPlainTextEdit* exodus = child<QPlainTextEdit>(*window, "MExodo");
        QTest::mouseClick(child<QPushButton>(*window, "BExodo"), Qt::LeftButton);
        exodus->verticalScrollBar()->setValue(500);
        QTest::mouseClick(child<QPushButton>(*window, "BGenesis"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*window, "BExodo"), Qt::LeftButton);
        QCOMPARE(exodus->verticalScrollBar()->value(), 500);
    }

    void returningFromTheMatrixWindowShowsGenesisAndTheCurrentSearch()
    {
        auto model = modelOverLetters();
        search(*model, "ABC");
        auto window = open(*model);
        int matrixOpenings = 0;
        // While the matrix window is open the main window's state may move on; the browser shows it afterwards.
        window->openMatrix = [&] {
            ++matrixOpenings;
            // The new search runs inside the matrix callback, so after the click the window must
            // read the model again; the labels and the listing below come from BCD, not ABC.
            search(*model, "BCD");
        };
        // Numbers is shown first so that the return to Genesis can be seen.
        QTest::mouseClick(child<QPushButton>(*window, "BNumeros"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*window, "BMatriz"), Qt::LeftButton);
        QCOMPARE(matrixOpenings, 1);
        expectGenesisAlone(*window);
        QCOMPARE(text(*window, "PBusqueda"), "bcd");
        QCOMPARE(text(*window, "PMatriz"), QString::number(static_cast<int>(model->matrices().size())));
        QCOMPARE(lines(window->controls().MBusca_Libro2), Cp1252Text::toQt(zelvor::locationLines(*model)));
    }

    // The heading of the verses stands over them as they read: chapter and verse at the left over the corpus
    // file's and a text written left to right, at the right over a text written right to left, the book's chapters
    // panel on the other side.
    void theHeadingOfTheVersesFollowsTheirDirection_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("term"); // searched first: the browser reads the text of the results
        QTest::addColumn<bool>("rightToLeft");
        // An empty file means the built-in corpus with no search; the other rows load a text and
        // search it, only the Hebrew one written right to left.
        QTest::newRow("the corpus file") << QString() << QString() << false;
        QTest::newRow("the King James Torah") << "Tora-KJV.ztx"
                                              << "LORD" << false;
        QTest::newRow("the Hebrew Torah") << "Tora-WLC.ztx"
                                          << "TWRH" << true;
    }

    void theHeadingOfTheVersesFollowsTheirDirection()
    {
        QFETCH(QString, file);
        QFETCH(QString, term);
        QFETCH(bool, rightToLeft);
        SearchModel model;
        if (!file.isEmpty()) {
            zelvor::TextOutcome loaded =
                zelvor::loadTextFile(std::filesystem::path(ZELVOR_TEXTS_DIR) / file.toStdString());
            QVERIFY2(loaded.ok(), loaded.message.c_str());
            model.loadText(std::make_shared<const zelvor::Text>(std::move(loaded.text)));
            model.setDirection(zelvor::Direction::Directa);
            model.setDistanceIndex(zelvor::distanceIndex(60));
            model.setTypedTerm(term.toStdString());
            model.runPrimary(false, nullptr);
        }
        auto window = open(model);
        const QLabel* heading = child<QLabel>(*window, "LCabecera");
        const QLabel* chapters = child<QLabel>(*window, "PLibroCap");
        // Without a loaded text the verses are the first book text; with one they are the single
        // widget returned by textVerses().
        const QRect verses =
            file.isEmpty() ? window->controls().texts.front()->geometry() : window->textVerses()->geometry();
        const QString shown = heading->text().trimmed();
        // A left-to-right heading starts with Capítulo, while a right-to-left one ends with
        // Versículo, its order mirrored.
        QCOMPARE(shown.startsWith("Capítulo"), !rightToLeft);
        QCOMPARE(shown.endsWith("Versículo"), rightToLeft);
        if (rightToLeft) {
            // Right to left: the heading is flush with the verses' right edge and right-aligned,
            // and the chapters panel starts at their left edge; the else branch is the mirror
            // image.
            QCOMPARE(heading->geometry().right(), verses.right());
            QVERIFY(heading->alignment() & Qt::AlignRight);
            QCOMPARE(chapters->x(), verses.left());
        } else {
            QCOMPARE(heading->x(), verses.left());
            QCOMPARE(chapters->geometry().right(), verses.right());
        }
        // In both directions the labels must not overlap and the heading text must fit its label
        // without clipping.
        QVERIFY(!heading->geometry().intersects(chapters->geometry()));
        QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->width());
    }

    void salirClosesTheWindow()
    {
        SearchModel model;
        auto window = open(model);
        QTest::mouseClick(child<QPushButton>(*window, "BSalir"), Qt::LeftButton);
        // Salir hides the window; the widget object itself stays alive with the unique_ptr.
        QVERIFY(!window->isVisible());
    }

    // On the Hebrew Torah the books are the text's, in a box instead of the five buttons, each verse its readable
    // text right to left, and the letters of the hits in Hebrew.
    void onAHebrewTextTheBooksAndVersesAreTheTexts()
    {
        zelvor::TextOutcome wlc = zelvor::loadTextFile(std::filesystem::path(ZELVOR_TEXTS_DIR) / "Tora-WLC.ztx");
        QVERIFY2(wlc.ok(), wlc.message.c_str());
        SearchModel model;
        model.loadText(std::make_shared<const zelvor::Text>(std::move(wlc.text)));
        model.setDirection(zelvor::Direction::Directa);
        model.setDistanceIndex(zelvor::distanceIndex(60));
        model.setTypedTerm("TWRH");
        model.runPrimary(false, nullptr);
        auto window = open(model);
        // The corpus book buttons are hidden on a loaded text; its books come in a combo box with
        // five items instead.
        for (const auto* button : window->controls().bookButtons)
            QVERIFY(!button->isVisible());
        QComboBox* books = window->textBooks();
        QVERIFY(books && books->isVisible());
        QCOMPARE(books->count(), 5);
        QCOMPARE(books->itemText(4), QString("Deuteronomio"));
        QPlainTextEdit* verses = window->textVerses();
        QCOMPARE(verses->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(verses->document()->firstBlock().text(), QString("01-01 - בראשית ברא אלהים את השמים ואת הארץ"));
        // One block per verse, 1533 in Genesis.
        QCOMPARE(verses->document()->blockCount(), 1533);
        QCOMPARE(child<QLabel>(*window, "PLibroCap")->text(), QString("Génesis   50  Capítulos"));

        books->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so the
        // test emits it itself to make the window switch books.
        emit books->activated(1);
        QCOMPARE(child<QLabel>(*window, "LLibro")->text(), QString("Éxodo"));
        QVERIFY2(verses->document()->firstBlock().text().startsWith("01-01 - ואלה שמות"),
                 qPrintable(verses->document()->firstBlock().text()));
        QCOMPARE(child<QLabel>(*window, "PLibroCap")->text(), QString("Éxodo   40  Capítulos"));

        const QString locations = child<QPlainTextEdit>(*window, "MBusca_Libro2")->toPlainText();
        // The listing and the search label show the hits in Hebrew letters, not in the typed term
        // TWRH.
        QVERIFY2(locations.startsWith("Matriz .. 1    Letra .. ת   "), qPrintable(locations.left(80)));
        QCOMPARE(child<QLabel>(*window, "PBusqueda")->text(), QString("תורה"));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test, each
// _data slot feeding the slot it is named after.
QTEST_MAIN(TFormBibliaTest)
#include "TFormBibliaTest.moc"
