#pragma once

#include "files/MatricesFile.h"
#include "files/Report.h"
#include "files/ResultExport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace zelvor {
class SearchModel;
}

// The save, load and print commands of the main window, apart from the window itself: which dialog they show,
// what they write or read, and the message boxes of their errors. The dialogs go through replaceable functions
// so that tests can answer them.
class FileCommands
{
public:
    struct FileDialog
    {
        QString title;
        QString filter;
        QString suffix;
        QString folder;
    };

    // What the export dialog answered: the file (empty: cancelled) and the file type chosen, one of its filters.
    struct ExportChoice
    {
        QString file;
        QString filter;
    };

    explicit FileCommands(QWidget* parent);

    // "Salvar": the report through the save dialog. Returns whether a file was written.
    bool saveReport(const zelvor::SearchModel& model, const zelvor::ReportClock& clock, const QString& programFolder);
    // "Salvar Matrices": the search records through the save dialog; a text other than the corpus file is named in
    // the file's last line (matricesFileLines).
    bool saveMatrices(const zelvor::SearchModel& model);
    // "Cargar Matrices": asks for a file and reads and checks it for the model's text. Returns its lines, or nothing
    // when the user cancelled, the file was unreadable or damaged, or was made on another text (the error box has
    // then been shown).
    std::optional<std::vector<std::string>> chooseMatricesFile(const zelvor::SearchModel& model, QString* chosen);
    // The open dialog of "Cargar Matrices" alone. Returns the chosen file, empty when cancelled.
    QString askMatricesFile();
    // Reads and checks a matrices file for the text the model searches, however it was chosen. Returns its lines, or
    // nothing when the file was unreadable or damaged, or was made on another text (the error box, naming both
    // texts, has then been shown).
    std::optional<std::vector<std::string>> readMatricesFile(const QString& file, const zelvor::SearchModel& model);
    // "Imprimir": the report through the print dialog. Returns whether it printed.
    bool printReport(const zelvor::SearchModel& model, const zelvor::ReportClock& clock);
    // "Exportar Resultados": the file type chosen in the dialog says what is written: one list as CSV, or all of
    // them as JSON. A name that does not end in the type's extension gets it. Returns whether a file was written.
    bool exportResults(const zelvor::SearchModel& model, const zelvor::ExportOptions& options = {});

    // Replaceable for tests: the save, open and export dialogs (empty file: cancelled), the print dialog's answer,
    // and the error box (caption, text).
    std::function<QString(const FileDialog&)> chooseSaveFile;
    std::function<QString(const FileDialog&)> chooseOpenFile;
    std::function<ExportChoice(const FileDialog&)> chooseExportFile; // the dialog's filters, ";;" between them
    std::function<bool(class QPrinter*)> confirmPrint;
    std::function<void(const QString&, const QString&)> showError;

private:
    bool save(const FileDialog& dialog, const std::vector<std::string>& lines, const QString& errorCaption);

    QWidget* m_parent;
};
