// The one grouped-number formatter of the windows: every group of three digits separated, four-digit numbers too,
// with the locale's separator and minus sign.

#include "controls/LocaleTexts.h"

#include <QtTest>

#include <limits>

// Table-driven: each row gives a value, a locale and the exact text expected.
class GroupedNumberTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsEveryThreeDigits_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        // Spanish groups with a period, so most rows show the digit grouping directly.
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("zero") << 0LL << spanish << "0";
        QTest::newRow("one digit") << 7LL << spanish << "7";
        QTest::newRow("largest of three digits") << 999LL << spanish << "999";
        // The rows from 1.000 to 9.999 pin that four-digit numbers are grouped as well.
        QTest::newRow("smallest of four digits") << 1000LL << spanish << "1.000";
        QTest::newRow("four digits") << 4040LL << spanish << "4.040";
        QTest::newRow("largest of four digits") << 9999LL << spanish << "9.999";
        QTest::newRow("smallest of five digits") << 10000LL << spanish << "10.000";
        QTest::newRow("largest of six digits") << 999999LL << spanish << "999.999";
        QTest::newRow("the corpus") << 595099LL << spanish << "595.099";
        QTest::newRow("smallest of seven digits") << 1000000LL << spanish << "1.000.000";
        QTest::newRow("seven digits") << 1234567LL << spanish << "1.234.567";
        // The maximum takes six separators, which checks that grouping runs across the whole
        // value.
        QTest::newRow("largest") << std::numeric_limits<qlonglong>::max() << spanish << "9.223.372.036.854.775.807";
        QTest::newRow("minus three digits") << -999LL << spanish << "-999";
        QTest::newRow("minus four digits") << -1234LL << spanish << "-1.234";
        // The minimum has no positive counterpart in qlonglong, so this row catches any path that
        // negates the value before grouping it.
        QTest::newRow("smallest") << std::numeric_limits<qlonglong>::min() << spanish << "-9.223.372.036.854.775.808";
        // Other locales supply their own separator: a comma here, and a period for German.
        QTest::newRow("English") << 4040LL << QLocale(QLocale::English, QLocale::UnitedStates) << "4,040";
        QTest::newRow("German") << 571632LL << QLocale(QLocale::German, QLocale::Germany) << "571.632";
    }

    void groupsEveryThreeDigits()
    {
        QFETCH(qlonglong, value);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(LocaleTexts::groupedNumber(value, locale), text);
    }
};

// No QApplication is created, since only strings are formatted.
QTEST_APPLESS_MAIN(GroupedNumberTest)
#include "GroupedNumberTest.moc"
