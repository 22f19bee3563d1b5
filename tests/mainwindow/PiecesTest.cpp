// The main window's small pieces on their own: elapsed-time counting and formatting, locale texts, the clock the
// report takes, the run-state table, the code page boundary.

#include "controls/Cp1252Text.h"
#include "controls/LocaleTexts.h"
#include "files/Report.h"
#include "mainwindow/ElapsedTime.h"
#include "mainwindow/RunClock.h"
#include "mainwindow/RunState.h"

#include <QTest>

// No shared fixture: each slot builds the objects it checks.
class PiecesTest : public QObject
{
    Q_OBJECT

private slots:
    void elapsedTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << 0 << "00:00:00";
        QTest::newRow("nine seconds") << 9 << "00:00:09";
        QTest::newRow("61 seconds") << 61 << "00:01:01";
        QTest::newRow("one hour") << 3600 << "01:00:00";
        QTest::newRow("hour, minute, second") << 3661 << "01:01:01";
    }

    void elapsedTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        ElapsedTime elapsed;
        // One tick per second, so 3661 ticks carry into 1 hour, 1 minute and 1 second.
        for (int i = 0; i < seconds; ++i)
            elapsed.tick();
        const QString text = ElapsedTime::twoDigits(elapsed.hours()) + ":" + ElapsedTime::twoDigits(elapsed.minutes()) +
                             ":" + ElapsedTime::twoDigits(elapsed.seconds());
        QCOMPARE(text, shown);
        elapsed.reset();
        QCOMPARE(elapsed.seconds() + elapsed.minutes() + elapsed.hours(), 0);
    }

    void twoDigits()
    {
        QCOMPARE(ElapsedTime::twoDigits(0), QString("00"));
        QCOMPARE(ElapsedTime::twoDigits(7), QString("07"));
        QCOMPARE(ElapsedTime::twoDigits(59), QString("59"));
        // twoDigits pads to two digits but never cuts, so 123 stays three digits.
        QCOMPARE(ElapsedTime::twoDigits(123), QString("123"));
    }

    // The tests run in the C locale, where the program speaks Spanish.
    void spanishWithoutLocale()
    {
        const QLocale locale = LocaleTexts::displayLocale();
        QCOMPARE(locale.language(), QLocale::Spanish);
        QCOMPARE(LocaleTexts::dateText(QDate(2026, 12, 6), locale), QString("domingo, 6 de diciembre de 2026"));
        QCOMPARE(LocaleTexts::groupedNumber(595042, locale), QString("595.042"));
        QCOMPARE(LocaleTexts::groupedNumber(0, locale), QString("0"));
        QCOMPARE(LocaleTexts::timeText(QTime(9, 5, 7), locale), QString("9:05:07"));
    }

    // The report formats the status bar's moment itself: in Spanish, its date and time are the panels' texts, on
    // every day of the week and in every month.
    void reportShowsTheStatusBarsMoment()
    {
        const QLocale locale = LocaleTexts::displayLocale();
        // Steps of 23 days through 2026 hit every month, since no month is shorter than 23 days,
        // and since 23 is 2 more than 21 each step moves the weekday by two, so seven steps cover
        // all seven days.
        for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(23)) {
            for (const QTime time : {QTime(0, 0, 0), QTime(9, 5, 7), QTime(23, 59, 59)}) {
                std::tm when{};
                // std::tm counts years from 1900 and months from 0.
                when.tm_year = day.year() - 1900;
                when.tm_mon = day.month() - 1;
                when.tm_mday = day.day();
                // dayOfWeek runs from 1 for Monday to 7 for Sunday while tm_wday runs from 0 for
                // Sunday, so % 7 maps Sunday's 7 to 0 and leaves the rest.
                when.tm_wday = day.dayOfWeek() % 7;
                when.tm_hour = time.hour();
                when.tm_min = time.minute();
                when.tm_sec = time.second();
                QCOMPARE(Cp1252Text::toQt(zelvor::spanishLongDate(when)), LocaleTexts::dateText(day, locale));
                QCOMPARE(Cp1252Text::toQt(zelvor::clockTime(when)), LocaleTexts::timeText(time, locale));
            }
        }
        RunClock clock;
        // Two ticks while counting must give an elapsed time of 2 seconds, and the report's moment
        // must format to the same texts as the clock's own.
        clock.setCounting(true);
        clock.tick();
        clock.tick();
        const zelvor::ReportClock report = clock.reportClock();
        QCOMPARE(Cp1252Text::toQt(zelvor::spanishLongDate(report.when)), clock.dateText());
        QCOMPARE(Cp1252Text::toQt(zelvor::clockTime(report.when)), clock.timeText());
        QCOMPARE(report.elapsedSeconds, 2);
    }

    void otherLocaleKeepsPattern()
    {
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        // Another locale keeps the Spanish pattern with its "de" but uses that locale's day and
        // month names and its digit grouping.
        QCOMPARE(LocaleTexts::dateText(QDate(2026, 12, 6), english), QString("Sunday, 6 de December de 2026"));
        QCOMPARE(LocaleTexts::groupedNumber(595042, english), QString("595,042"));
    }

    void runStateTable()
    {
        const CommandAvailability running = commandsIn(RunState::Running);
        QCOMPARE(running.cancel, Availability::Enabled);
        QCOMPARE(running.exit, Availability::Enabled);
        QCOMPARE(running.entry, Availability::Disabled);
        QCOMPARE(commandsIn(RunState::Ready).secondary, Availability::Disabled);
        QCOMPARE(commandsIn(RunState::PrimaryHits).secondary, Availability::ByRule);
        QCOMPARE(commandsIn(RunState::PrimaryNoHit).results, Availability::Disabled);
        QCOMPARE(commandsIn(RunState::SecondaryDone).reports, Availability::Enabled);
    }

    void codePage()
    {
        const std::string bytes = Cp1252Text::fromQt("NIÑO ñ Búsqueda");
        // Ñ, ñ and ú each become one byte in code page 1252, and turning the bytes back gives the
        // same text.
        QCOMPARE(bytes, std::string("NI\xD1O \xF1 B\xFAsqueda"));
        QCOMPARE(Cp1252Text::toQt(bytes), QString("NIÑO ñ Búsqueda"));
        // A character outside the code page, here U+05D0, is dropped, leaving "ab".
        QCOMPARE(Cp1252Text::fromQt(QString("a") + QChar(0x05D0) + "b"), std::string("ab"));
    }
};

// QTEST_MAIN supplies main; the .moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(PiecesTest)
#include "PiecesTest.moc"
