// Qt's own dialogs speak Spanish once the program has loaded Qt's Spanish translations.

#include "mainwindow/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installQtTranslations(*qApp)); }

    void standardButtonsAreSpanish_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "Cancelar";
        QTest::newRow("Save") << int(QDialogButtonBox::Save) << "Guardar";
        QTest::newRow("Open") << int(QDialogButtonBox::Open) << "Abrir";
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << "&S\u00ed";
        QTest::newRow("No") << int(QDialogButtonBox::No) << "&No";
    }

    void standardButtonsAreSpanish()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        const auto standard = static_cast<QDialogButtonBox::StandardButton>(button);
        const QDialogButtonBox box(standard);
        QCOMPARE(box.button(standard)->text(), text);
    }

    // The save dialog the save commands open, with its overwrite question, is Qt's own.
    void theFileDialogIsSpanish()
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList texts;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            texts << button->text();
        QVERIFY2(texts.contains("&Guardar") && texts.contains("Cancelar"), qPrintable(texts.join(", ")));
    }

    void loadingTwiceKeepsOneTranslator()
    {
        QVERIFY(installQtTranslations(*qApp));
        QCOMPARE(qApp->findChildren<QTranslator*>().size(), 1);
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
