// Qt Test under Wine: proves that a Qt Test program built for Windows runs offscreen and reports as on Linux, and
// checks the few things a Windows port relies on (UTF-8 text, accented file names, widgets taking typed text).

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class SmokeTest : public QObject
{
    Q_OBJECT

private slots:
    void utf8TextRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("spanish") << QStringLiteral("ñandú Moisés ¿Qué?");
        QTest::newRow("hebrew") << QStringLiteral("בְּרֵאשִׁית משה");
    }

    void utf8TextRoundTrips()
    {
        QFETCH(QString, text);
        QCOMPARE(QString::fromUtf8(text.toUtf8()), text);
        QLabel label(text);
        QCOMPARE(label.text(), text);
    }

    void accentedFileNameIsWrittenAndRead()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Búsqueda ñandú.txt"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write("Mois\xc3\xa9s\r\n"), qint64(9));
        out.close();
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).contains(QStringLiteral("Búsqueda ñandú.txt")));
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), QByteArray("Mois\xc3\xa9s\r\n"));
    }

    void lineEditTakesTypedLetters()
    {
        QLineEdit edit;
        edit.show();
        QTest::keyClicks(&edit, QStringLiteral("MOISES"));
        QCOMPARE(edit.text(), QStringLiteral("MOISES"));
    }
};

QTEST_MAIN(SmokeTest)
#include "SmokeTest.moc"
