#pragma once

#include "MatricesFile.h"
#include "Report.h"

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

    explicit FileCommands(QWidget* parent);

    // "Salvar": the report through the save dialog. Returns whether a file was written.
    bool saveReport(const zelvor::SearchModel& model, const zelvor::ReportClock& clock, const QString& programFolder);
    // "Salvar Matrices": the search records through the save dialog.
    bool saveMatrices(const zelvor::SearchModel& model);
    // "Cargar Matrices": asks for a file and reads and checks it. Returns its lines, or nothing when the user
    // cancelled, the file was unreadable or damaged (the error box has then been shown).
    std::optional<std::vector<std::string>> chooseMatricesFile(QString* chosen);
    // The open dialog of "Cargar Matrices" alone. Returns the chosen file, empty when cancelled.
    QString askMatricesFile();
    // Reads and checks a matrices file, however it was chosen. Returns its lines, or nothing when the file was
    // unreadable or damaged (the error box has then been shown).
    std::optional<std::vector<std::string>> readMatricesFile(const QString& file);
    // "Imprimir": the report through the print dialog. Returns whether it printed.
    bool printReport(const zelvor::SearchModel& model, const zelvor::ReportClock& clock);

    // Replaceable for tests: the save and open dialogs (empty result: cancelled), the print dialog's answer, and
    // the error box (caption, text).
    std::function<QString(const FileDialog&)> chooseSaveFile;
    std::function<QString(const FileDialog&)> chooseOpenFile;
    std::function<bool(class QPrinter*)> confirmPrint;
    std::function<void(const QString&, const QString&)> showError;

private:
    bool save(const FileDialog& dialog, const std::vector<std::string>& lines, const QString& errorCaption);

    QWidget* m_parent;
};
