/*
 * Checks that groupedCount writes a count with the given locale's separator every three digits: a
 * dot for Spanish and German, a comma for English, no separator under four digits, and a minus
 * sign kept ahead of the groups.
 */
#include "windows/GroupedCount.h"

#include <QtTest>

class GroupedCountTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsEveryThreeDigits_data()
    {
        // Each row gives a value, the locale to format it in and the exact text expected.
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("zero") << 0LL << spanish << "0";
        QTest::newRow("three digits") << 999LL << spanish << "999";
        QTest::newRow("four digits") << 4040LL << spanish << "4.040";
        QTest::newRow("six digits") << 595042LL << spanish << "595.042";
        QTest::newRow("seven digits") << 1234567LL << spanish << "1.234.567";
        QTest::newRow("negative") << -1234LL << spanish << "-1.234";
        QTest::newRow("English") << 4040LL << QLocale(QLocale::English, QLocale::UnitedStates) << "4,040";
        QTest::newRow("German") << 571632LL << QLocale(QLocale::German, QLocale::Germany) << "571.632";
    }

    void groupsEveryThreeDigits()
    {
        QFETCH(qlonglong, value);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(groupedCount(value, locale), text);
    }
};

// Formatting needs no application object, so the appless main is enough.
QTEST_APPLESS_MAIN(GroupedCountTest)
#include "GroupedCountTest.moc"
