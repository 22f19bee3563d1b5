// Qt's own dialogs speak Spanish once the program has loaded Qt's Spanish translations.

#include "mainwindow/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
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

    // Texts Qt's Spanish catalogue lacks: the file dialog's type column names a folder "Folder", the print
    // dialog's range "Pages".
    void textsTheCatalogueLacksAreSpanish_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("spanish");
        QTest::newRow("folder") << "QAbstractFileIconProvider"
                                << "Folder"
                                << "Carpeta";
        QTest::newRow("pages") << "QPrintSettingsOutput"
                               << "Pages"
                               << "P\u00e1ginas";
        QTest::newRow("duplex") << "QPrintSettingsOutput"
                                << "Double Sided Printing"
                                << "Impresi\u00f3n a doble cara";
        // Everything else is still the catalogue's.
        QTest::newRow("catalogue") << "QPrintSettingsOutput"
                                   << "Pages from"
                                   << "P\u00e1ginas desde";
    }

    void textsTheCatalogueLacksAreSpanish()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, spanish);
        QCOMPARE(QCoreApplication::translate(context.toLatin1(), source.toLatin1()), spanish);
    }

    // What the file dialog shows of a folder, in its type column.
    void theFileDialogsFolderTypeIsSpanish()
    {
        QFileSystemModel files;
        files.setRootPath(QDir::tempPath());
        const QModelIndex folder = files.index(QDir::tempPath());
#ifdef Q_OS_WIN
        // Windows names the type itself, in the system's language.
        QCOMPARE(files.type(folder), QString("Carpeta de archivos"));
#else
        QCOMPARE(files.type(folder), QString("Carpeta"));
#endif
    }

    void loadingTwiceKeepsOneOfEachTranslator()
    {
        QVERIFY(installQtTranslations(*qApp));
        QCOMPARE(qApp->findChildren<QTranslator*>().size(), 2);
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
