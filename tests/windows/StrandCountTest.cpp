/*
 * Tests StrandCount, which counts a strand's letters and digits over successive steps:
 * countNext(n) counts up to n characters from a position that starts at 1, finished() turns true
 * once the position passes end() or stop() is called, and after that further steps count nothing.
 * Per-character tallies are read by index into kCounted, the letters with ñ as a single byte and
 * then the digits; upper case, accented letters, spaces and signs are not counted. The last test
 * matches the counts of the shipped corpus file against figures kept in CorpusFigures.
 */
#include "StrandCount.h"
#include "CorpusFigures.h"

#include <QFile>
#include <QtTest>

#include <string>

class StrandCountTest : public QObject
{
    Q_OBJECT

private:
    // Linear search of kCounted; a character that is not counted gives -1.
    static int indexOf(char counted)
    {
        for (int index = 0; index < StrandCount::kCharacters; ++index) {
            if (StrandCount::kCounted[static_cast<size_t>(index)] == counted)
                return index;
        }
        return -1;
    }

    static StrandCount countedWhole(std::string_view strand)
    {
        // One step as long as the strand counts it all from position 1.
        StrandCount count(strand);
        count.countNext(static_cast<int>(strand.size()));
        return count;
    }

private slots:
    void theCountedCharactersAreTheLettersThenTheDigits()
    {
        const std::string expected = std::string("abcdefghijklmn\xF1opqrstuvwxyz") + "0123456789";
        QCOMPARE(std::string(StrandCount::kCounted.begin(), StrandCount::kCounted.end()), expected);
    }

    void countsOnlyTheCountedCharacters_data()
    {
        QTest::addColumn<QByteArray>("strand");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("digits");
        // Four digits and the thirteen letters after them.
        QTest::newRow("lower case and digits") << QByteArray("0101enelprincipio") << 13 << 4;
        QTest::newRow("n with tilde") << QByteArray("a\xF1o") << 3 << 0;
        // Upper case is not counted, only abc.
        QTest::newRow("upper case") << QByteArray("ABCabc") << 3 << 0;
        // None of the six high bytes is counted, only aei.
        QTest::newRow("accented letters") << QByteArray("\xE1\xE9\xED\xF3\xFA\xD1"
                                                        "aei")
                                          << 3 << 0;
        QTest::newRow("spaces and signs") << QByteArray("a b, c.") << 3 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
    }

    void countsOnlyTheCountedCharacters()
    {
        QFETCH(QByteArray, strand);
        QFETCH(int, letters);
        QFETCH(int, digits);
        const StrandCount count = countedWhole(strand.toStdString());
        QCOMPARE(count.letters(), letters);
        QCOMPARE(count.digits(), digits);
        QCOMPARE(count.total(), letters + digits);
        // Counting the whole strand in one step leaves it finished, also for the empty strand.
        QVERIFY(count.finished());
    }

    void eachCharacterHasItsOwnCounter()
    {
        const StrandCount count = countedWhole("aab\xF1\xF1\xF1z0099");
        QCOMPARE(count.count(indexOf('a')), 2);
        QCOMPARE(count.count(indexOf('b')), 1);
        QCOMPARE(count.count(indexOf('\xF1')), 3);
        QCOMPARE(count.count(indexOf('z')), 1);
        QCOMPARE(count.count(indexOf('0')), 2);
        QCOMPARE(count.count(indexOf('9')), 2);
        QCOMPARE(count.count(indexOf('n')), 0);
    }

    void aStepCountsAtMostItsShareAndNeverPastTheEnd()
    {
        StrandCount count("abcdefghij");
        // Positions start at 1 and end() is the strand's length, so ten characters end at 10.
        QCOMPARE(count.position(), 1);
        QCOMPARE(count.end(), 10);
        count.countNext(4);
        QCOMPARE(count.position(), 5);
        QCOMPARE(count.letters(), 4);
        QVERIFY(!count.finished());
        count.countNext(100);
        // The step of 100 is cut at the end: position ends at end() + 1, that is 11, with all ten
        // letters counted.
        QCOMPARE(count.position(), 11);
        QCOMPARE(count.letters(), 10);
        QVERIFY(count.finished());
        // A finished count ignores further steps.
        count.countNext(100);
        QCOMPARE(count.letters(), 10);
    }

    void stopKeepsWhatWasCounted()
    {
        StrandCount count("aaaabbbb");
        count.countNext(4);
        // stop() ends the count after the first four characters, all of them a.
        count.stop();
        QVERIFY(count.finished());
        count.countNext(4);
        QCOMPARE(count.count(indexOf('a')), 4);
        QCOMPARE(count.count(indexOf('b')), 0);
    }

    // A strand longer than 999999 characters stops as surely as the corpus does.
    void stopEndsTheCountOnAVeryLongStrand()
    {
        const std::string strand(1'200'000, 'a');
        StrandCount count(strand);
        count.countNext(1'000'000);
        count.stop();
        QVERIFY(count.finished());
        count.countNext(1'000'000);
        // Exactly the million counted before stop() remain; the step after it adds nothing.
        QCOMPARE(count.count(indexOf('a')), 1'000'000);
    }

    void theShippedCorpusGivesItsOwnFigures()
    {
        // ZELVOR_CORPUS_FILE is a macro naming the shipped corpus file.
        QFile file(ZELVOR_CORPUS_FILE);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string strand = file.readAll().toStdString();
        const StrandCount count = countedWhole(strand);
        for (const zelvor::CharacterFigure& figure : zelvor::kCorpusCharacterCounts)
            QCOMPARE(count.count(indexOf(figure.character)), figure.count);
        QCOMPARE(count.letters(), zelvor::kCorpusLetters);
        QCOMPARE(count.digits(), zelvor::kCorpusDigits);
        // total() counts only counted characters, so kCorpusLength must be that number, not the
        // file's size in bytes.
        QCOMPARE(count.total(), zelvor::kCorpusLength);
    }
};

QTEST_APPLESS_MAIN(StrandCountTest)
#include "StrandCountTest.moc"
