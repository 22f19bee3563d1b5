#include "windows/TFormHebra.h"
#include "controls/LocaleTexts.h"
#include "engine/CorpusFigures.h"
#include "engine/Strand.h"
#include "engine/StrandCount.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using zelvor::Strand;

namespace {

// Long enough for any run of the tests; a run ends by itself well before.
constexpr int kRunTimeoutMs = 60000;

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

    static QColor textColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }

    static ShownFigures display(const TFormHebra& window)
    {
        ShownFigures shown;
        for (const QLineEdit* box : window.controls().values) {
            shown.texts << box->text();
            shown.colours << textColour(box);
        }
        for (const QLineEdit* total :
             {window.controls().ETotalLetras, window.controls().ETotalNumeros, window.controls().ETotalHebra})
            shown.texts << total->text();
        for (const QLineEdit* book : window.controls().books)
            shown.texts << book->text();
        return shown;
    }

    static void runToTheEnd(TFormHebra& window)
    {
        QSignalSpy finished(&window, &TFormHebra::runFinished);
        QTest::mouseClick(window.controls().BVerifica, Qt::LeftButton);
        QVERIFY(finished.wait(kRunTimeoutMs));
    }

    // Cancels the run of `window` as soon as a step has gone past `position`.
    static void cancelAfter(TFormHebra& window, int position)
    {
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

    static void expectIdle(const TFormHebra& window, const QString& progress)
    {
        QVERIFY(window.controls().BVerifica->isEnabled());
        QVERIFY(!window.controls().BCancelar->isEnabled());
        QCOMPARE(window.controls().PProceso->text(), progress);
        QCOMPARE(window.controls().ProgressBar1->value(), 0);
        QVERIFY(!window.isRunning());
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
        QCOMPARE(window->controls().ProgressBar1->size(), QSize(260, 13));
        expectIdle(*window, " Proceso");
    }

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
        QCOMPARE(value->palette().color(QPalette::Base), QColor(Qt::black));
    }

    void theWindowOpensOnTheShippedCorpusFigures()
    {
        const Strand strand;
        auto window = open(strand);
        for (const zelvor::CharacterFigure& figure : zelvor::kCorpusCharacterCounts) {
            const size_t index = static_cast<size_t>(std::find(zelvor::StrandCount::kCounted.begin(),
                                                               zelvor::StrandCount::kCounted.end(), figure.character) -
                                                     zelvor::StrandCount::kCounted.begin());
            const QLineEdit* value = window->controls().values[index];
            QCOMPARE(value->text(), LocaleTexts::groupedNumber(figure.count));
            QCOMPARE(textColour(value), figure.count == 0 ? QColor(Qt::red) : QColor(Qt::white));
        }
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
        const Strand strand(file.readAll().toStdString());
        auto window = open(strand);
        const ShownFigures opening = display(*window);
        QList<int> growingA;
        connect(window.get(), &TFormHebra::stepCounted, window.get(), [&] {
            static const QRegularExpression separators("\\D");
            growingA << window->controls().values[0]->text().remove(separators).toInt();
        });
        runToTheEnd(*window);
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
        QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
        QVERIFY(window->isRunning());
        QVERIFY(!window->controls().BVerifica->isEnabled());
        QVERIFY(window->controls().BCancelar->isEnabled());
        QCOMPARE(window->controls().PProceso->text(), " Procesando ...");
        for (const QLineEdit* value : window->controls().values) {
            QCOMPARE(value->text(), "0");
            QCOMPARE(textColour(value), QColor(Qt::white));
        }
        for (const QLineEdit* total :
             {window->controls().ETotalLetras, window->controls().ETotalNumeros, window->controls().ETotalHebra})
            QCOMPARE(total->text(), "0");
    }

    void charactersOutsideTheCountedOnesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("digits");
        QTest::newRow("upper case") << QByteArray("0101ABCabc") << 3 << 4;
        QTest::newRow("accented letters") << QByteArray("0101\xE1\xE9\xED\xF3\xFA\xF1") << 1 << 4;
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
        QVERIFY(letters + digits < strand.length());
    }

    void cancellingHalfWayShowsThePartialCounts()
    {
        const Strand strand = halfAndHalf();
        auto window = open(strand);
        window->setStepSize(1000);
        cancelAfter(*window, 3000);
        QSignalSpy finished(window.get(), &TFormHebra::runFinished);
        QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
        QVERIFY(finished.wait(kRunTimeoutMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(box(*window, "EA")->text(), LocaleTexts::groupedNumber(3000));
        QCOMPARE(textColour(box(*window, "EA")), QColor(Qt::white));
        for (int index = 1; index < zelvor::StrandCount::kCharacters; ++index) {
            const QLineEdit* value = window->controls().values[static_cast<size_t>(index)];
            QCOMPARE(value->text(), "0");
            QCOMPARE(textColour(value), QColor(Qt::red));
        }
        QCOMPARE(window->controls().ETotalLetras->text(), LocaleTexts::groupedNumber(3000));
        QCOMPARE(window->controls().ETotalNumeros->text(), "0");
        QCOMPARE(window->controls().ETotalHebra->text(), LocaleTexts::groupedNumber(3000));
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
        disconnect(window.get(), &TFormHebra::stepCounted, nullptr, nullptr);

        QSignalSpy finished(window.get(), &TFormHebra::runFinished);
        QTest::mouseClick(window->controls().BVerifica, Qt::LeftButton);
        for (const QLineEdit* value : window->controls().values) {
            QCOMPARE(value->text(), "0");
            QCOMPARE(textColour(value), QColor(Qt::white));
        }
        QVERIFY(finished.wait(kRunTimeoutMs));
        for (const char* met : {"EA", "EB"}) {
            QCOMPARE(box(*window, met)->text(), LocaleTexts::groupedNumber(3000));
            QCOMPARE(textColour(box(*window, met)), QColor(Qt::white));
        }
        for (int index = 2; index < zelvor::StrandCount::kCharacters; ++index)
            QCOMPARE(textColour(window->controls().values[static_cast<size_t>(index)]), QColor(Qt::red));
        QCOMPARE(window->controls().ETotalHebra->text(), LocaleTexts::groupedNumber(6000));
    }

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
        QVERIFY(steps.wait(kRunTimeoutMs));
        if (closeBox)
            window->close();
        else
            QTest::mouseClick(window->controls().BSalir, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(!window->isRunning());
    }
};

QTEST_MAIN(TFormHebraTest)
#include "TFormHebraTest.moc"
