/*
 * Tests the file commands with every dialog, print confirmation and error box replaced by lambdas
 * that answer from and record into an Answers value. Each test sets the path and file type the
 * dialogs will return, calls one command, then checks its return value, the file on disk and the
 * error texts collected. A default Answers with no file plays a cancelled dialog. Expected
 * contents come from the same engine functions the commands use: the report lines, record lines
 * and export texts. The fixed clock keeps the report text repeatable. Printing goes to a PDF that
 * external poppler tools inspect, and that test is skipped when those tools are missing.
 */
#include "files/FileCommands.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"
#include "engine/Text.h"
#include "files/TextFile.h"
#include "tests/support/PdfTools.h"
#include "tests/support/SearchedModel.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using zelvor::SearchModel;

class FileCommandsTest : public QObject
{
    Q_OBJECT

private:
    // Answers holds the scripted dialog replies and records what the commands did: the last dialog
    // shown and every error as "caption|text".
    struct Answers
    {
        QString file;
        QStringList errors = {};
        FileCommands::FileDialog lastDialog = {};
        QString filter = {}; // the file type chosen in the export dialog
    };

    // Each round runs nine secondary searches and then takes one back. More rounds therefore give
    // a longer history, which the export and print tests rely on.
    static SearchModel searchedModel(int rounds = 0)
    {
        SearchModel model = zelvor::fixtures::searchedModel();
        for (int round = 0; round < rounds; ++round) {
            for (const char* term : {"DEFGH", "ABCDE", "CAB", "BAC", "ACB", "DEF", "FED", "EDF", "GHA"}) {
                model.setTypedTerm(term);
                model.runSecondary(nullptr);
            }
            model.takeBack(1);
        }
        return model;
    }

    // The lambdas capture answers by reference, so answers must outlive the returned commands.
    // Every test keeps both as locals in the same scope. The lambdas read answers.file when they
    // are called, not when they are built.
    static FileCommands commandsAnswering(Answers& answers)
    {
        FileCommands commands(nullptr);
        commands.chooseSaveFile = [&answers](const FileCommands::FileDialog& dialog) {
            answers.lastDialog = dialog;
            return answers.file;
        };
        // The open dialog shares the save reply, so chooseMatricesFile opens whatever path
        // answers.file holds.
        commands.chooseOpenFile = commands.chooseSaveFile;
        commands.chooseExportFile = [&answers](const FileCommands::FileDialog& dialog) {
            answers.lastDialog = dialog;
            return FileCommands::ExportChoice{answers.file, answers.filter};
        };
        commands.showError = [&answers](const QString& caption, const QString& text) {
            // Caption and text are joined with "|" so that tests can split them apart again.
            answers.errors << caption + "|" + text;
        };
        return commands;
    }

    // A fixed clock makes the report text repeatable, so it can be compared with Prepara_Impresion
    // output for the same clock.
    static const zelvor::ReportClock kClock;

private slots:
    void savesTheReportAndTheRecords()
    {
        QTemporaryDir folder;
        Answers answers{folder.filePath("informe.txt")};
        FileCommands commands = commandsAnswering(answers);
        SearchModel model = searchedModel();
        QVERIFY(commands.saveReport(model, kClock, folder.path()));
        QCOMPARE(answers.lastDialog.title, QString(" Zelvor   ( Salvar B\u00fasquedas )."));
        const auto report = zelvor::readBytes(answers.file.toStdString());
        QVERIFY(report.has_value());
        // Comparing split lines ignores line endings, which is why the next check requires the
        // file to end in a space followed by CRLF.
        QCOMPARE(zelvor::splitLines(*report), zelvor::Prepara_Impresion(model, kClock));
        QVERIFY(report->ends_with(" \r\n"));

        // The same commands object is reused here. Changing answers.file redirects the next dialog
        // because the lambdas read it at call time.
        answers.file = folder.filePath("run.amtz");
        QVERIFY(commands.saveMatrices(model));
        QCOMPARE(zelvor::splitLines(*zelvor::readBytes(answers.file.toStdString())), zelvor::searchRecordLines(model));
        QVERIFY(answers.errors.isEmpty());
    }

    void aCancelledDialogWritesNothing()
    {
        Answers answers;
        FileCommands commands = commandsAnswering(answers);
        QVERIFY(!commands.saveReport(searchedModel(), kClock, {}));
        // With no file chosen, chooseMatricesFile returns no records.
        QVERIFY(!commands.chooseMatricesFile(SearchModel(), nullptr).has_value());
        // A file type is set so that the export is cancelled only by the missing file name.
        answers.filter = "Coincidencias (*.csv)";
        QVERIFY(!commands.exportResults(searchedModel()));
        QVERIFY(answers.errors.isEmpty());
    }

    // The file type chosen says what is written; a name without its extension gets it.
    void exportsWhatTheFileTypeSays_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("list"); // -1: all four lists, as JSON
        QTest::addColumn<bool>("spanish");
        QTest::newRow("hits") << "Coincidencias (*.csv)"
                              << "c"
                              << "c.csv" << int(zelvor::ExportList::Hits) << false;
        QTest::newRow("records") << "Registros de T\u00e9rminos (*.csv)"
                                 << "r.CSV"
                                 << "r.CSV" << int(zelvor::ExportList::TermRecords) << false;
        // The u.txt row shows that a different extension is kept and ".csv" is appended after it.
        // The r.CSV row shows that a matching extension in another case is left as it is.
        QTest::newRow("locations") << "Ubicaciones (*.csv)"
                                   << "u.txt"
                                   << "u.txt.csv" << int(zelvor::ExportList::Locations) << false;
        QTest::newRow("history") << "Hist\u00f3rico (*.csv)"
                                 << "h.json"
                                 << "h.json.csv" << int(zelvor::ExportList::History) << false;
        QTest::newRow("everything") << "Resultados completos (*.json)"
                                    << "todo"
                                    << "todo.json" << -1 << false;
        QTest::newRow("hits for a Spanish spreadsheet") << "Coincidencias, hoja de c\u00e1lculo en espa\u00f1ol (*.csv)"
                                                        << "e"
                                                        << "e.csv" << int(zelvor::ExportList::Hits) << true;
        QTest::newRow("history for a Spanish spreadsheet")
            << "Hist\u00f3rico, hoja de c\u00e1lculo en espa\u00f1ol (*.csv)"
            << "h"
            << "h.csv" << int(zelvor::ExportList::History) << true;
    }

    void exportsWhatTheFileTypeSays()
    {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(int, list);
        QFETCH(bool, spanish);
        QTemporaryDir folder;
        Answers answers{folder.filePath(name)};
        answers.filter = filter;
        FileCommands commands = commandsAnswering(answers);
        SearchModel model = searchedModel(1);
        QVERIFY(commands.exportResults(model));
        QCOMPARE(answers.lastDialog.title, QString(" Zelvor   ( Exportar Resultados )."));
        // The dialog's filter is a ";;"-separated list, and the chosen type must be one of its
        // entries.
        QVERIFY(answers.lastDialog.filter.split(";;").contains(filter));
        // Exactly one file must be written, under the expected name.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        const zelvor::ExportFormat csv = spanish ? zelvor::ExportFormat::CsvSpanish : zelvor::ExportFormat::Csv;
        // A list of -1 expects every export item as JSON. Any other value expects that single list
        // as CSV, in the Spanish variant when the row asks for it.
        const std::string expected =
            list < 0 ? zelvor::exportText(model, zelvor::ExportFormat::Json, zelvor::allExportItems())
                     : zelvor::exportText(model, csv, {{static_cast<zelvor::ExportList>(list)}});
        QCOMPARE(zelvor::readBytes(folder.filePath(written).toStdString()), std::optional<std::string>(expected));
        QVERIFY(answers.errors.isEmpty());
    }

    void aFailedExportShowsTheReason()
    {
        QTemporaryDir folder;
        // Folders that do not exist make the write fail.
        Answers answers{folder.filePath("no/such/folder/x.json")};
        answers.filter = "Resultados completos (*.json)";
        FileCommands commands = commandsAnswering(answers);
        QVERIFY(!commands.exportResults(searchedModel()));
        QCOMPARE(answers.errors.size(), 1);
        const QStringList parts = answers.errors.front().split("|");
        QCOMPARE(parts.value(0), QString("Zelvor.   Error."));
        const QStringList lines = parts.value(1).split("\n");
        QCOMPARE(lines.value(0), "Error al Exportar el Fichero " + answers.file);
        // The second line holds the reason. Only its presence is checked, since its wording is not
        // fixed by this test.
        QVERIFY(!lines.value(1).isEmpty());
    }

    void aFailedSaveShowsItsErrorBox_data()
    {
        QTest::addColumn<bool>("matrices");
        QTest::addColumn<QString>("caption");
        QTest::newRow("report") << false << "Zelvor  Error";
        QTest::newRow("matrices") << true << "Zelvor_Tor\u00e1  Error";
    }

    void aFailedSaveShowsItsErrorBox()
    {
        QFETCH(bool, matrices);
        QFETCH(QString, caption);
        QTemporaryDir folder;
        Answers answers{folder.filePath("no/such/folder/x.txt")};
        FileCommands commands = commandsAnswering(answers);
        SearchModel model = searchedModel();
        QVERIFY(matrices ? !commands.saveMatrices(model) : !commands.saveReport(model, kClock, {}));
        // The two commands use different captions but report the same missing-folder reason.
        QCOMPARE(answers.errors, QStringList{caption + "|Error al Salvar el Fichero\nLa carpeta no existe."});
    }

    void anUnreadableMatricesFileSaysWhy_data()
    {
        QTest::addColumn<qsizetype>("size"); // -1: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << qsizetype(-1) << "El fichero no existe.";
        // This is one byte over the limit.
        QTest::newRow("far too large") << qsizetype(zelvor::kMatricesFileMaxBytes + 1)
                                       << "El fichero es demasiado grande (m\u00e1s de 1 MiB).";
    }

    void anUnreadableMatricesFileSaysWhy()
    {
        QFETCH(qsizetype, size);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        Answers answers{folder.filePath("x.amtz")};
        if (size >= 0) {
            QFile file(answers.file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // resize() gives the file its size without any real content, so the refusal must come
            // from the size check alone.
            QVERIFY(file.resize(size));
        }
        FileCommands commands = commandsAnswering(answers);
        QVERIFY(!commands.chooseMatricesFile(SearchModel(), nullptr).has_value());
        QCOMPARE(answers.errors,
                 QStringList{"Zelvor.   Error.|No se puede leer el fichero " + answers.file + "\n" + reason});
    }

    void refusesADamagedMatricesFile()
    {
        QTemporaryDir folder;
        Answers answers{folder.filePath("bad.amtz")};
        QVERIFY(zelvor::writeLines(answers.file.toStdString(),
                                   {"01SIABC                 abc                 000010220N", "01SIABC"}, nullptr));
        FileCommands commands = commandsAnswering(answers);
        QVERIFY(!commands.chooseMatricesFile(SearchModel(), nullptr).has_value());
        QCOMPARE(answers.errors.size(), 1);
        QVERIFY(answers.errors.front().startsWith("Zelvor.   Error.|"));
        QVERIFY(answers.errors.front().contains("L\u00ednea 2: el registro tiene 7 caracteres"));

        // Rewritten with only the valid record, the file loads one record and reports its path
        // through the chosen pointer.
        QVERIFY(zelvor::writeLines(answers.file.toStdString(),
                                   {"01SIABC                 abc                 000010220N"}, nullptr));
        QString chosen;
        QCOMPARE(commands.chooseMatricesFile(SearchModel(), &chosen)->size(), size_t(1));
        QCOMPARE(chosen, answers.file);
    }

    // A file made on one text is refused on another before anything is replayed, the error box naming both.
    void refusesAMatricesFileMadeOnAnotherText()
    {
        // A small Text is built by hand. The error box names this text by its about.name and names
        // the file's text separately.
        auto text = std::make_shared<zelvor::Text>();
        text->about.name = "Texto peque\xC3\xB1o";
        text->alphabet = zelvor::Alphabet({{'A', "\xD7\x90", 'A', {}, false}, {'B', "\xD7\x91", 'B', {}, false}});
        text->books = {{"Gen", "G\xC3\xA9nesis"}};
        text->letters = "ABBABAABAB";
        text->verses = {{0, 1, 1, 0, 10}};
        text->wordStarts = {0};
        text->verseTexts = {""};
        SearchModel onText;
        onText.loadText(text);

        QTemporaryDir folder;
        Answers answers{folder.filePath("rv.amtz")};
        QVERIFY(zelvor::writeLines(answers.file.toStdString(),
                                   {"01SIABC                 abc                 000010220N"}, nullptr));
        FileCommands commands = commandsAnswering(answers);
        QVERIFY(!commands.chooseMatricesFile(onText, nullptr).has_value());
        QCOMPARE(answers.errors,
                 QStringList{"Zelvor.   Error.|El fichero de matrices " + answers.file +
                             " se hizo con el texto \u00abReina-Valera 1909 (Tor\u00e1)\u00bb, y el texto elegido es "
                             "\u00abTexto peque\u00f1o\u00bb.\nElija el texto del fichero para cargarlo."});
    }

    void printsALongReportOnSeveralPortraitPages()
    {
        // The test is skipped when the PDF tools it shells out to are missing.
        if (!PdfTools::available())
            QSKIP(PdfTools::kMissing);
        QTemporaryDir folder;
        const QString file = folder.filePath("informe.pdf");
        Answers answers;
        FileCommands commands = commandsAnswering(answers);
        // The value starts at Landscape, so reading Portrait afterwards proves printReport set the
        // orientation before asking for confirmation.
        QPageLayout::Orientation asked = QPageLayout::Landscape;
        commands.confirmPrint = [&](QPrinter* printer) {
            asked = printer->pageLayout().orientation();
            // Sending the print to a PDF file lets pdfinfo and pdftotext inspect the result.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return true;
        };
        SearchModel model = searchedModel(3);
        // At least 30 history lines are enough to push the report onto a second page, and exactly
        // two pages are expected.
        QVERIFY(model.history().size() >= 30);
        QVERIFY(commands.printReport(model, kClock));
        QCOMPARE(asked, QPageLayout::Portrait);
        QProcess info;
        info.start("pdfinfo", {file});
        QVERIFY(info.waitForFinished());
        const QString details = QString::fromUtf8(info.readAllStandardOutput());
        // The \b keeps a page count such as 20 from matching.
        QVERIFY2(details.contains(QRegularExpression("Pages:\\s+2\\b")), qPrintable(details));
        QProcess text;
        text.start("pdftotext", {"-layout", file, "-"});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(printed.contains("Comentarios Personales"));
        QVERIFY(printed.contains(QString::fromStdString(zelvor::historyLines(model)[0])));
    }

    void aCancelledPrintPrintsNothing()
    {
        Answers answers;
        FileCommands commands = commandsAnswering(answers);
        // Refusing the confirmation must make printReport return false.
        commands.confirmPrint = [](QPrinter*) { return false; };
        QVERIFY(!commands.printReport(searchedModel(), kClock));
    }
};

// Monday 7 December 2026, 10:11:12, one second of searches.
const zelvor::ReportClock FileCommandsTest::kClock{[] {
                                                       // The year is counted from 1900, so 126 means 2026.
                                                       // Months start at 0, so 11 means December. tm_wday 1
                                                       // is Monday.
                                                       std::tm when{};
                                                       when.tm_year = 126;
                                                       when.tm_mon = 11;
                                                       when.tm_mday = 7;
                                                       when.tm_wday = 1;
                                                       when.tm_hour = 10;
                                                       when.tm_min = 11;
                                                       when.tm_sec = 12;
                                                       return when;
                                                   }(),
                                                   1};

// QTEST_MAIN runs each private slot as a test. The moc include is needed because this Q_OBJECT
// class is defined in the .cpp file.
QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
