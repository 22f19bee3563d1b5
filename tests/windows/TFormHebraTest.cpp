/*
 * Drives the character-count window TFormHebra through Qt Test: its layout, the figures it opens
 * on, and the counting run that the Verifica button starts. The run is under way right after the
 * click and reports through the signals stepCounted and runFinished. A window is built over a
 * Strand of raw corpus bytes or over a loaded Text, and the two show different controls: value
 * boxes named by character plus book boxes for the corpus, boxes named by letter place plus a book
 * table for a text. display() gathers the shown figures so the end of a run can be compared with
 * the opening state. runToTheEnd() and cancelAfter() wait on or steer a run through those signals,
 * so a QSignalSpy is created before the click that starts the run.
 */
#include "windows/TFormHebra.h"
#include "controls/LocaleTexts.h"
#include "engine/CorpusFigures.h"
#include "engine/Strand.h"
#include "engine/StrandCount.h"
#include "engine/Text.h"
#include "texts/Alphabets.h"
#include "texts/TextFiles.h"

#include <QFile>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

#include <filesystem>
#include <memory>

using zelvor::Strand;

namespace {

// Long enough for any run of the tests; a run ends by itself well before.
constexpr int kRunTimeoutMs = 60000;

// Hebrew letters (Michigan-Claremont bytes) in two books of two verses each, the third verse left empty: Genesis
// ")BB", ")G", Exodus "", "$$T". Dalet and most other letters do not occur.
std::shared_ptr<const zelvor::Text> hebrewTwoBooks()
{
    zelvor::Text text;
    text.about.name = "Dos libros hebreos";
    text.about.language = "he";
    text.about.direction = zelvor::WritingDirection::RightToLeft;
    text.alphabet = zelvor::hebrewAlphabet();
    text.books = {{"Gen", "Génesis"}, {"Exod", "Éxodo"}};
    // Each entry reads as book, chapter, verse, then the offset and length of its run in letters:
    // offsets 0, 3, 5, 5 with lengths 3, 2, 0, 3 cover the eight letters with no gap, the third
    // verse taking none.
    text.verses = {{0, 1, 1, 0, 3}, {0, 1, 2, 3, 2}, {1, 1, 1, 5, 0}, {1, 1, 2, 5, 3}};
    // The readable verse texts, one for each verse, the empty verse included.
    text.verseTexts = {"אבב", "אג", "", "שׁשת"};
    // Offsets into letters, 0, 3 and 5, the starts of the three verses that hold letters.
    text.wordStarts = {0, 3, 5};
    text.letters = ")BB)G$$T";
    return std::make_shared<const zelvor::Text>(std::move(text));
}

// English, seven books of one verse each, book k (1..7) holding k a's: more books than the corpus file's five.
std::shared_ptr<const zelvor::Text> englishSevenBooks()
{
    zelvor::Text text;
    text.about.name = "Siete libros ingleses";
    text.about.language = "en";
    text.alphabet = zelvor::englishAlphabet();
    text.books = {{"Gen", "Génesis"},       {"Exod", "Éxodo"}, {"Lev", "Levítico"}, {"Num", "Números"},
                  {"Deut", "Deuteronomio"}, {"Josh", "Josué"}, {"Judg", "Jueces"}};
    for (int book = 0; book < 7; ++book) {
        // Book k gets one verse of k a's starting at the current end of letters, so the books hold
        // 1 to 7 letters and the whole text 1+2+…+7 = 28 a's, the 28 the english row expects.
        text.verses.push_back({book, 1, 1, static_cast<int>(text.letters.size()), book + 1});
        text.verseTexts.push_back(std::string(static_cast<size_t>(book + 1), 'a'));
        text.wordStarts.push_back(static_cast<int>(text.letters.size()));
        text.letters += std::string(static_cast<size_t>(book + 1), 'a');
    }
    return std::make_shared<const zelvor::Text>(std::move(text));
}

// The shipped Hebrew Torah, loaded once.
std::shared_ptr<const zelvor::Text> westminsterLeningrad()
{
    // The static is set on first use and shared by every wlc row; qFatal ends the run when the
    // file cannot be loaded.
    static const std::shared_ptr<const zelvor::Text> loaded = [] {
        zelvor::TextOutcome outcome = zelvor::loadTextFile(std::filesystem::path(ZELVOR_TEXTS_DIR) / "Tora-WLC.ztx");
        if (!outcome.ok())
            qFatal("%s", outcome.message.c_str());
        return std::make_shared<const zelvor::Text>(std::move(outcome.text));
    }();
    return loaded;
}

// The texts of the tables by their names there.
std::shared_ptr<const zelvor::Text> textNamed(const QString& name)
{
    // Any name other than hebrew or english gives the Torah text, so wlc works as a row name.
    if (name == "hebrew")
        return hebrewTwoBooks();
    if (name == "english")
        return englishSevenBooks();
    return westminsterLeningrad();
}

// The texts of every shown figure and the colours of the value boxes, in display()'s order; the
// defaulted == compares both lists element by element.
struct ShownFigures
{
    QStringList texts;
    QList<QColor> colours;
    bool operator==(const ShownFigures&) const = default;
};

} // namespace

class TFormHebraTest : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<TFormHebra> open(const Strand& strand)
    {
        auto window = std::make_unique<TFormHebra>(strand);
        window->show();
        return window;
    }

    // The foreground colour from the palette: the tests expect red for a zero count and white for
    // a count met, or for a reset box during a run.
    static QColor textColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }

    // The order is value boxes, the totals that exist, the book boxes, then the book table row by
    // row; a total that is a null pointer for a text is skipped, so one function serves both kinds
    // of window.
    static ShownFigures display(const TFormHebra& window)
    {
        ShownFigures shown;
        for (const QLineEdit* box : window.controls().values) {
            shown.texts << box->text();
            shown.colours << textColour(box);
        }
        for (const QLineEdit* total : {window.controls().ETotalLetras, window.controls().ETotalNumeros,
                                       window.controls().ETotalVersiculos, window.controls().ETotalHebra}) {
            if (total)
                shown.texts << total->text();
        }
        for (const QLineEdit* book : window.controls().books)
            shown.texts << book->text();
        // The table exists only for a text; for the corpus TLibros is null and this part adds
        // nothing.
        if (const QTableWidget* books = window.controls().TLibros) {
            for (int row = 0; row < books->rowCount(); ++row) {
                for (int column = 0; column < books->columnCount(); ++column)
                    shown.texts << books->item(row, column)->text();
            }
        }
        return shown;
    }

    static void runToTheEnd(TFormHebra& window)
    {
        // The spy is created before the click so runFinished cannot be missed; QVERIFY in a helper
        // returns only from the helper, so a timeout records a failure while the calling test goes
        // on.
        QSignalSpy finished(&window, &TFormHebra::runFinished);
        QTest::mouseClick(window.controls().BVerifica, Qt::LeftButton);
        QVERIFY(finished.wait(kRunTimeoutMs));
    }

    // Cancels the run of `window` as soon as a step has gone past `position`.
    static void cancelAfter(TFormHebra& window, int position)
    {
        // The handler holds the window by reference and stays connected until removed, so a later
        // run on the same window would be cancelled again unless it is disconnected; the enabled
        // check avoids clicking Cancelar once the run has stopped.
        QObject::connect(&window, &TFormHebra::stepCounted, &window, [&window, position](int next) {
            if (next > position && window.controls().BCancelar->isEnabled())
                QTest::mouseClick(window.controls().BCancelar, Qt::LeftButton);
        });
    }

    static QLineEdit* box(const TFormHebra& window, const char* name)
    {
        auto* found = window.findChild<QLineEdit*>(name);
        if (!found)
            qFatal("no value box %s", name);
        return found;
    }

    // Idle means Verifica enabled, Cancelar disabled, the progress bar at 0 and isRunning false;
    // the caller gives the progress label, which is " Proceso" before any run and " Fin Proceso"
    // after one.
    static void expectIdle(const TFormHebra& window, const QString& progress)
    {
        QVERIFY(window.controls().BVerifica->isEnabled());
        QVERIFY(!window.controls().BCancelar->isEnabled());
        QCOMPARE(window.controls().PProceso->text(), progress);
        QCOMPARE(window.controls().ProgressBar1->value(), 0);
        QVERIFY(!window.isRunning());
    }

    // Where a widget of the window stands, in the window's coordinates.
    static int xIn(const TFormHebra& window, const char* name)
    {
        auto* found = window.findChild<QWidget*>(name);
        if (!found)
            qFatal("no widget %s", name);
        // mapTo gives the widget's origin in window coordinates, so boxes inside the letters'
        // scroll area compare fairly with labels placed elsewhere.
        return found->mapTo(&window, QPoint(0, 0)).x();
    }

    static QStringList bookRow(const QString& name, int letters, int verses)
    {
        // One expected table row: the book name, then its letters and verses grouped the way the
        // window formats numbers.
        return {name, LocaleTexts::groupedNumber(letters), LocaleTexts::groupedNumber(verses)};
    }

    // 3000 a's then 3000 b's, counted 1000 at a time: a cancel after the third step has met only the a's.
    static Strand halfAndHalf() { return Strand(std::string(3000, 'a') + std::string(3000, 'b')); }

private slots:
    void theWindowHasItsCaptionSizeAndButtons()
    {
        const Strand strand;
        auto window = open(strand);
        QCOMPARE(window->windowTitle(), " Zelvor.     Hebra.");
        QCOMPARE(window->size(), QSize(590, 434));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->controls().BVerifica->text(), "&Verifica Hebra");
        QCOMPARE(window->controls().BCancelar->text(), "&Cancelar");
        QCOMPARE(window->controls().BSalir->text(), "&Salir");
        // The progress bar is 260 by 13.
        QCOMPARE(window->controls().ProgressBar1->size(), QSize(260, 13));
        // A window that has never run is idle with the label " Proceso".
        expectIdle(*window, " Proceso");
    }

    // A sample of boxes in four columns: A to I, J to Q with ENN right after N, R to Z, then the
    // digits; each box is 47 by 18 and 20 pixels below the one before, so Ñ, sixth in its column,
    // stands at 58 + 5×20 = 158, and 9, tenth, at 58 + 9×20 = 238.
    void eachCharacterHasItsValueBoxInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("A") << "EA" << QRect(66, 58, 47, 18);
        QTest::newRow("I") << "EI" << QRect(66, 218, 47, 18);
        QTest::newRow("J") << "EJ" << QRect(162, 58, 47, 18);
        QTest::newRow("N with tilde after N") << "ENN" << QRect(162, 158, 47, 18);
        QTest::newRow("Q") << "EQ" << QRect(162, 218, 47, 18);
        QTest::newRow("R") << "ER" << QRect(258, 58, 47, 18);
        QTest::newRow("Z") << "EZ" << QRect(258, 218, 47, 18);
        QTest::newRow("0") << "E0" << QRect(405, 58, 47, 18);
        QTest::newRow("9") << "E9" << QRect(405, 238, 47, 18);
    }

    void eachCharacterHasItsValueBoxInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const Strand strand;
        auto window = open(strand);
        QLineEdit* value = box(*window, qPrintable(name));
        QCOMPARE(value->geometry(), geometry);
        QVERIFY(value->isReadOnly());
        // The boxes have a black base, so the text colour alone shows whether a count is zero.
        QCOMPARE(value->palette().color(QPalette::Base), QColor(Qt::black));
    }

    void theWindowOpensOnTheShippedCorpusFigures()
    {
        const Strand strand;
        auto window = open(strand);
        for (const zelvor::CharacterFigure& figure : zelvor::kCorpusCharacterCounts) {
            // The character's position in StrandCount::kCounted is the index of its box in
            // controls().values, the boxes following that order.
            const size_t index = static_cast<size_t>(std::find(zelvor::StrandCount::kCounted.begin(),
                                                               zelvor::StrandCount::kCounted.end(), figure.character) -
                                                     zelvor::StrandCount::kCounted.begin());
            const QLineEdit* value = window->controls().values[index];
            QCOMPARE(value->text(), LocaleTexts::groupedNumber(figure.count));
            // A zero count shows red, any other white.
            QCOMPARE(textColour(value), figure.count == 0 ? QColor(Qt::red) : QColor(Qt::white));
        }
        // The W box opens red, so the shipped figures hold no W.
        QCOMPARE(textColour(box(*window, "EW")), QColor(Qt::red));
        QCOMPARE(window->controls().ETotalLetras->text(), LocaleTexts::groupedNumber(zelvor::kCorpusLetters));
        QCOMPARE(window->controls().ETotalNumeros->text(), LocaleTexts::groupedNumber(zelvor::kCorpusDigits));
        QCOMPARE(window->controls().ETotalHebra->text(), LocaleTexts::groupedNumber(zelvor::kCorpusLength));
        for (size_t book = 0; book < zelvor::kCorpusBookLengths.size(); ++book)
            QCOMPARE(window->controls().books[book]->text(),
                     LocaleTexts::groupedNumber(zelvor::kCorpusBookLengths[book]));
    }

    void verifyingTheShippedCorpusEndsOnTheOpeningFigures()
    {
        QFile file(ZELVOR_CORPUS_FILE);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole corpus file as one Strand, so the run counts the same data the shipped figures
        // describe.
        const Strand strand(file.readAll().toStdString());
        auto window = open(strand);
        const ShownFigures opening = display(*window);
        QList<int> growingA;
        // After each step the A box's text, stripped of group separators by \D, is recorded to
        // show that the count grows during the run.
        connect(window.get(), &TFormHebra::stepCounted, window.get(), [&] {
            // The static pattern is built once, not on each step.
            static const QRegularExpression separators("\\D");
            growingA << window->controls().values[0]->text().remove(separators).toInt();
        });
        runToTheEnd(*window);
        // Counting the corpus again ends on exactly the opening figures, texts and colours alike.
        QCOMPARE(display(*window), opening);
        QCOMPARE(window->controls().ETotalHebra->text(), LocaleTexts::groupedNumber(strand.length()));
        QCOMPARE(textColour(box(*window, "EW")), QColor(Qt::red));
        expectIdle(*window, " Fin Proceso");
        // The count of A was shown growing step by step.
        QVERIFY(growingA.size() > 10);
        QVERIFY(std::is_sorted(growingA.begin(), growingA.end()));
        QVERIFY(growingA.first() < growingA.last());
    }

    void aRunStartsFromWhiteZeros()
    {
        const Strand strand = halfAndHalf();
        auto window = open(strand);
        // The run does not finish within the click: straight after it isRunning is true and
        // Verifica is disabled.
        QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
        QVERIFY(window->isRunning());
        QVERIFY(!window->controls().BVerifica->isEnabled());
        QVERIFY(window->controls().BCancelar->isEnabled());
        QCOMPARE(window->controls().PProceso->text(), " Procesando ...");
        // At the start every box is reset to a white 0, before any step has been counted.
        for (const QLineEdit* value : window->controls().values) {
            QCOMPARE(value->text(), "0");
            QCOMPARE(textColour(value), QColor(Qt::white));
        }
        for (const QLineEdit* total :
             {window->controls().ETotalLetras, window->controls().ETotalNumeros, window->controls().ETotalHebra})
            QCOMPARE(total->text(), "0");
    }

    // Each text starts with the four digits 0101 and adds characters outside the counted set, so
    // letters plus digits is less than the strand length: 0101ABCabc counts abc only, 3 letters
    // and 4 digits.
    void charactersOutsideTheCountedOnesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("digits");
        QTest::newRow("upper case") << QByteArray("0101ABCabc") << 3 << 4;
        QTest::newRow("accented letters") << QByteArray("0101\xE1\xE9\xED\xF3\xFA\xF1") << 1 << 4;
        // " la luz " has 5 letters and three spaces that are not counted.
        QTest::newRow("spaces") << QByteArray("0101 la luz ") << 5 << 4;
    }

    void charactersOutsideTheCountedOnesAreLeftOut()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, letters);
        QFETCH(int, digits);
        const Strand strand(text.toStdString());
        auto window = open(strand);
        runToTheEnd(*window);
        QCOMPARE(window->controls().ETotalLetras->text(), LocaleTexts::groupedNumber(letters));
        QCOMPARE(window->controls().ETotalNumeros->text(), LocaleTexts::groupedNumber(digits));
        QCOMPARE(window->controls().ETotalHebra->text(), LocaleTexts::groupedNumber(letters + digits));
        // The strand holds characters that were left out, so the total is shorter than it.
        QVERIFY(letters + digits < strand.length());
    }

    void cancellingHalfWayShowsThePartialCounts()
    {
        const Strand strand = halfAndHalf();
        auto window = open(strand);
        // Steps of 1000 characters give six steps over the 6000 characters, with the a's in the
        // first three.
        window->setStepSize(1000);
        // cancelAfter clicks Cancelar once a step reports a position past 3000; the checks below
        // expect the 3000 a's counted and no b.
        cancelAfter(*window, 3000);
        QSignalSpy finished(window.get(), &TFormHebra::runFinished);
        QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
        QVERIFY(finished.wait(kRunTimeoutMs));
        // A cancelled run emits runFinished once, as a finished run does.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(box(*window, "EA")->text(), LocaleTexts::groupedNumber(3000));
        QCOMPARE(textColour(box(*window, "EA")), QColor(Qt::white));
        // Every box but A's, index 0, stays a red 0, B's included although the strand holds b's.
        for (int index = 1; index < zelvor::StrandCount::kCharacters; ++index) {
            const QLineEdit* value = window->controls().values[static_cast<size_t>(index)];
            QCOMPARE(value->text(), "0");
            QCOMPARE(textColour(value), QColor(Qt::red));
        }
        QCOMPARE(window->controls().ETotalLetras->text(), LocaleTexts::groupedNumber(3000));
        QCOMPARE(window->controls().ETotalNumeros->text(), "0");
        QCOMPARE(window->controls().ETotalHebra->text(), LocaleTexts::groupedNumber(3000));
        // A cancelled run also leaves the label at " Fin Proceso".
        expectIdle(*window, " Fin Proceso");
    }

    void aSecondRunAfterACancelledOneCountsEverythingAgain()
    {
        const Strand strand = halfAndHalf();
        auto window = open(strand);
        window->setStepSize(1000);
        {
            QSignalSpy finished(window.get(), &TFormHebra::runFinished);
            cancelAfter(*window, 3000);
            QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
            QVERIFY(finished.wait(kRunTimeoutMs));
        }
        // Removes every handler on stepCounted, cancelAfter's among them, which would otherwise
        // cancel the second run too.
        disconnect(window.get(), &TFormHebra::stepCounted, nullptr, nullptr);

        QSignalSpy finished(window.get(), &TFormHebra::runFinished);
        QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
        // The second run also starts from white zeros, leaving nothing of the partial counts.
        for (const QLineEdit* value : window->controls().values) {
            QCOMPARE(value->text(), "0");
            QCOMPARE(textColour(value), QColor(Qt::white));
        }
        QVERIFY(finished.wait(kRunTimeoutMs));
        for (const char* met : {"EA", "EB"}) {
            QCOMPARE(box(*window, met)->text(), LocaleTexts::groupedNumber(3000));
            QCOMPARE(textColour(box(*window, met)), QColor(Qt::white));
        }
        // Only A and B are met, 3000 each, so every box from index 2 onward ends red.
        for (int index = 2; index < zelvor::StrandCount::kCharacters; ++index)
            QCOMPARE(textColour(window->controls().values[static_cast<size_t>(index)]), QColor(Qt::red));
        QCOMPARE(window->controls().ETotalHebra->text(), LocaleTexts::groupedNumber(6000));
    }

    // A run over no characters still finishes and leaves every count at a red 0.
    void anEmptyStrandEndsWithEveryCountRed()
    {
        const Strand strand;
        auto window = open(strand);
        runToTheEnd(*window);
        for (const QLineEdit* value : window->controls().values) {
            QCOMPARE(value->text(), "0");
            QCOMPARE(textColour(value), QColor(Qt::red));
        }
        for (const QLineEdit* total :
             {window->controls().ETotalLetras, window->controls().ETotalNumeros, window->controls().ETotalHebra})
            QCOMPARE(total->text(), "0");
        expectIdle(*window, " Fin Proceso");
    }

    void aTextShowsItsOwnFigures_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QList<QStringList>>("books");
        // Some letters: their 1-based place in the alphabet, caption and count.
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("verses");
        QTest::addColumn<bool>("rightToLeft");

        // The two-book fixture: the counts 2, 2, 1, 0, 2, 1 sum to the 8 letters, and place 4
        // stays at 0 and red.
        QTest::newRow("two Hebrew books, an empty verse")
            << "hebrew" << QList<QStringList>{bookRow("Génesis", 5, 2), bookRow("Éxodo", 3, 2)}
            << QList<int>{1, 2, 3, 4, 21, 22} << QStringList{"א", "ב", "ג", "ד", "ש", "ת"}
            << QList<int>{2, 2, 1, 0, 2, 1} << 8 << 4 << true;
        // Only A occurs, 28 times; B and Z show red zeros.
        QTest::newRow("seven English books")
            << "english"
            << QList<QStringList>{bookRow("Génesis", 1, 1), bookRow("Éxodo", 2, 1),        bookRow("Levítico", 3, 1),
                                  bookRow("Números", 4, 1), bookRow("Deuteronomio", 5, 1), bookRow("Josué", 6, 1),
                                  bookRow("Jueces", 7, 1)}
            << QList<int>{1, 2, 26} << QStringList{"A", "B", "Z"} << QList<int>{28, 0, 0} << 28 << 7 << false;
        // The book rows add up to the totals: 78069 + 63531 + 44795 + 63545 + 54910 = 304850
        // letters and 1533 + 1213 + 859 + 1289 + 959 = 5853 verses.
        QTest::newRow("the Hebrew Torah (WLC)")
            << "wlc"
            << QList<QStringList>{bookRow("Génesis", 78069, 1533), bookRow("Éxodo", 63531, 1213),
                                  bookRow("Levítico", 44795, 859), bookRow("Números", 63545, 1289),
                                  bookRow("Deuteronomio", 54910, 959)}
            << QList<int>{1, 9, 10, 22} << QStringList{"א", "ט", "י", "ת"} << QList<int>{27060, 1804, 31556, 17950}
            << 304850 << 5853 << true;
    }

    void aTextShowsItsOwnFigures()
    {
        QFETCH(QString, fixture);
        QFETCH(QList<QStringList>, books);
        QFETCH(QList<int>, places);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, counts);
        QFETCH(int, letters);
        QFETCH(int, verses);
        QFETCH(bool, rightToLeft);
        const std::shared_ptr<const zelvor::Text> text = textNamed(fixture);
        // A Strand built from a Text, so the window shows the text's own alphabet and books.
        const Strand strand(text);
        auto window = open(strand);

        // The header label carries the text's name.
        QVERIFY(window->findChild<QLabel*>("PCabecera")->text().contains(QString::fromStdString(text->about.name)));
        // One value box for each letter of the alphabet.
        QCOMPARE(window->controls().values.size(), static_cast<size_t>(text->alphabet.size()));
        for (qsizetype shown = 0; shown < places.size(); ++shown) {
            // Labels and boxes are named by the letter's 1-based place: LLetra and ELetra followed
            // by the number.
            const QByteArray label = "LLetra" + QByteArray::number(places[shown]);
            const QByteArray value = "ELetra" + QByteArray::number(places[shown]);
            QCOMPARE(window->findChild<QLabel*>(label.constData())->text(), captions[shown]);
            QCOMPARE(box(*window, value.constData())->text(), LocaleTexts::groupedNumber(counts[shown]));
            QCOMPARE(textColour(box(*window, value.constData())),
                     counts[shown] == 0 ? QColor(Qt::red) : QColor(Qt::white));
        }
        QCOMPARE(window->controls().ETotalLetras->text(), LocaleTexts::groupedNumber(letters));
        QCOMPARE(window->controls().ETotalVersiculos->text(), LocaleTexts::groupedNumber(verses));
        // A text has no digits, so its total equals its letter count.
        QCOMPARE(window->controls().ETotalHebra->text(), LocaleTexts::groupedNumber(letters));

        // The corpus file's characters, digits and five books are not the text's.
        QVERIFY(!window->findChild<QLineEdit*>("EA"));
        QVERIFY(!window->controls().ETotalNumeros && !window->findChild<QLineEdit*>("ETotalNumeros"));
        QVERIFY(window->controls().books.empty() && !window->findChild<QLineEdit*>("ELibro1"));
        const QTableWidget* table = window->controls().TLibros;
        // One table row for each book of the text, seven for the English fixture where the corpus
        // has only its book boxes.
        QCOMPARE(table->rowCount(), books.size());
        for (int row = 0; row < table->rowCount(); ++row) {
            const QStringList shown{table->item(row, 0)->text(), table->item(row, 1)->text(),
                                    table->item(row, 2)->text()};
            QCOMPARE(shown, books[row]);
        }

        // Read where a reader of the script looks: the first column of letters, and each letter's caption before
        // its value, on the right for a text written right to left.
        QCOMPARE(xIn(*window, "LLetra1") > xIn(*window, "ELetra1"), rightToLeft);
        // Letter 10 stands in a later column than letter 1, so for a right-to-left text the
        // columns run from the right.
        QCOMPARE(xIn(*window, "ELetra1") > xIn(*window, "ELetra10"), rightToLeft);
        // The letters' scroll area lies wholly to the left of the book table.
        QVERIFY(window->findChild<QScrollArea*>("ALetras")->geometry().right() < table->geometry().left());
    }

    void verifyingATextCountsItsLettersAgain_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("two Hebrew books") << "hebrew";
        QTest::newRow("the Hebrew Torah (WLC)") << "wlc";
    }

    void verifyingATextCountsItsLettersAgain()
    {
        QFETCH(QString, fixture);
        const Strand strand(textNamed(fixture));
        auto window = open(strand);
        // Steps of 5000 letters, so the Torah run takes several steps and the two-book one a
        // single step.
        window->setStepSize(5000);
        const ShownFigures opening = display(*window);
        QSignalSpy finished(window.get(), &TFormHebra::runFinished);
        QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
        // Right after the click every box, and the letters total, is a white 0.
        for (const QLineEdit* value : window->controls().values) {
            QCOMPARE(value->text(), "0");
            QCOMPARE(textColour(value), QColor(Qt::white));
        }
        QCOMPARE(window->controls().ETotalLetras->text(), "0");
        QVERIFY(finished.wait(kRunTimeoutMs));
        // The recount ends on the same figures the window opened with, for texts as well as for
        // the corpus.
        QCOMPARE(display(*window), opening);
        expectIdle(*window, " Fin Proceso");
    }

    void leavingDuringARunEndsItAndClosesTheWindow_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Salir") << false;
        QTest::newRow("close box") << true;
    }

    void leavingDuringARunEndsItAndClosesTheWindow()
    {
        QFETCH(bool, closeBox);
        const Strand strand = halfAndHalf();
        auto window = open(strand);
        window->setStepSize(1000);
        QSignalSpy steps(window.get(), &TFormHebra::stepCounted);
        QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
        // Waiting for the first step ensures the run is under way when the window is left.
        QVERIFY(steps.wait(kRunTimeoutMs));
        // The close box goes through window->close(), Salir through its button; both must end the
        // run.
        if (closeBox)
            window->close();
        else
            QTest::mouseClick(window->controls().BSalir, Qt::LeftButton);
        // The window is hidden and the run has ended, whichever way it was left.
        QVERIFY(!window->isVisible());
        QVERIFY(!window->isRunning());
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot as a test, each _data slot
// feeding the slot it is named after.
QTEST_MAIN(TFormHebraTest)
#include "TFormHebraTest.moc"
