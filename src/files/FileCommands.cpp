/*
 * Implements the main window's file commands on top of Qt dialogs. Each public command builds a
 * FileDialog description, asks through one of the replaceable function members, turns the chosen
 * name into a filesystem path and hands the lines or bytes to the file helpers. Any failure goes
 * to showError, with the helper's reason added as a second sentence. The constructor binds those
 * members to real modal dialogs on the parent widget, and tests may overwrite them afterwards.
 * Export is the one command whose answer carries a file type as well as a name: the chosen filter
 * is matched back against the exportTypes table to pick the format and lists.
 */
#include "FileCommands.h"

#include "controls/Captions.h"
#include "platform/FileReplace.h"

#include "controls/Cp1252Text.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"
#include "files/ReportPrinter.h"
#include "files/TextFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

QString askSave(QWidget* parent, const FileCommands::FileDialog& dialog)
{
    QFileDialog chooser(parent, dialog.title, dialog.folder, dialog.filter);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(dialog.suffix);
    // value(0) yields an empty QString when nothing is selected, so a cancel and an empty
    // selection both read as cancelled to the callers.
    return chooser.exec() == QDialog::Accepted ? chooser.selectedFiles().value(0) : QString();
}

QString askOpen(QWidget* parent, const FileCommands::FileDialog& dialog)
{
    QFileDialog chooser(parent, dialog.title, dialog.folder, dialog.filter);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setOption(QFileDialog::ReadOnly);
    chooser.setDefaultSuffix(dialog.suffix);
    return chooser.exec() == QDialog::Accepted ? chooser.selectedFiles().value(0) : QString();
}

// A file's failure reason as the second line of an error box: a sentence of its own.
QString reasonLine(const std::string& reason)
{
    // Example: "el disco está lleno" becomes "\nEl disco está lleno.", which is appended to the
    // caller's first line.
    QString line = QString::fromStdString(reason);
    if (!line.isEmpty())
        line[0] = line[0].toUpper();
    return "\n" + line + ".";
}

// The path a file name of the dialogs names, as the system spells it (from UTF-16 on Windows, where a narrow string
// would be in the ANSI code page and lose the letters outside it).
std::filesystem::path localPath(const QString& file)
{
    return QFileInfo(file).filesystemFilePath();
}

// The export dialog's file types and what each writes.
struct ExportType
{
    QString filter;
    zelvor::ExportFormat format;
    std::vector<zelvor::ExportItem> items;
};

// The table is built once, on the first call, and lives for the rest of the program, so
// exportResults may hold a reference into it across calls.
const std::vector<ExportType>& exportTypes()
{
    using zelvor::ExportFormat;
    using zelvor::ExportList;
    // Each list as plain CSV, then as CSV for a spreadsheet set to Spanish (semicolons, decimal comma).
    static const std::vector<ExportType> types = [] {
        // This order fixes the order of the CSV filters in the dialog, and the first entry
        // (Coincidencias as plain CSV) is what exportResults falls back to.
        const std::vector<std::pair<QString, ExportList>> lists = {
            {QStringLiteral("Coincidencias"), ExportList::Hits},
            {QStringLiteral("Registros de T\u00e9rminos"), ExportList::TermRecords},
            {QStringLiteral("Ubicaciones"), ExportList::Locations},
            {QStringLiteral("Hist\u00f3rico"), ExportList::History}};
        std::vector<ExportType> made;
        for (const auto& [name, list] : lists)
            made.push_back({name + QStringLiteral(" (*.csv)"), ExportFormat::Csv, {{list}}});
        for (const auto& [name, list] : lists)
            made.push_back({name + QStringLiteral(", hoja de c\u00e1lculo en espa\u00f1ol (*.csv)"),
                            ExportFormat::CsvSpanish,
                            {{list}}});
        made.push_back({QStringLiteral("Resultados completos (*.json)"), ExportFormat::Json, zelvor::allExportItems()});
        return made;
    }();
    return types;
}

QString suffixOf(zelvor::ExportFormat format)
{
    // Both CSV conventions share the extension; only JSON differs.
    return format == zelvor::ExportFormat::Json ? "json" : "csv";
}

FileCommands::ExportChoice askExport(QWidget* parent, const FileCommands::FileDialog& dialog)
{
    QFileDialog chooser(parent, dialog.title, dialog.folder, dialog.filter);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(dialog.suffix);
    // When the user switches file type, the default suffix follows it, so a bare name typed under
    // the JSON type gets ".json" from the dialog itself. The chooser is the connection's context,
    // so the handler goes away with the dialog.
    QObject::connect(&chooser, &QFileDialog::filterSelected, &chooser, [&chooser](const QString& filter) {
        chooser.setDefaultSuffix(filter.endsWith("(*.json)") ? "json" : "csv");
    });
    if (chooser.exec() != QDialog::Accepted)
        return {};
    // selectedNameFilter is the filter's full text, which exportResults compares for equality with
    // ExportType::filter.
    return {chooser.selectedFiles().value(0), chooser.selectedNameFilter()};
}

} // namespace

// Each lambda reaches m_parent through this, so every dialog and box is parented on the widget
// given here. Replacing one member leaves the others bound.
FileCommands::FileCommands(QWidget* parent) : m_parent(parent)
{
    chooseSaveFile = [this](const FileDialog& dialog) { return askSave(m_parent, dialog); };
    chooseOpenFile = [this](const FileDialog& dialog) { return askOpen(m_parent, dialog); };
    chooseExportFile = [this](const FileDialog& dialog) { return askExport(m_parent, dialog); };
    // The print dialog writes the user's choices into printer, and only Accepted counts as
    // consent.
    confirmPrint = [this](QPrinter* printer) { return QPrintDialog(printer, m_parent).exec() == QDialog::Accepted; };
    showError = [this](const QString& caption, const QString& text) {
        QMessageBox::critical(m_parent, caption, text, QMessageBox::Ok);
    };
}

bool FileCommands::save(const FileDialog& dialog, const std::vector<std::string>& lines, const QString& errorCaption)
{
    const QString file = chooseSaveFile(dialog);
    // A cancelled dialog returns false without an error box.
    if (file.isEmpty())
        return false;
    const zelvor::FileResult written = zelvor::saveLines(localPath(file), lines);
    if (!written.ok()) {
        // Example: a full disk shows "Error al Salvar el Fichero\nEl disco está lleno.".
        showError(errorCaption, "Error al Salvar el Fichero" + reasonLine(written.message));
        return false;
    }
    return true;
}

bool FileCommands::saveReport(const zelvor::SearchModel& model, const zelvor::ReportClock& clock,
                              const QString& programFolder)
{
    const FileDialog dialog{QStringLiteral(" Zelvor   ( Salvar B\u00fasquedas )."),
                            QStringLiteral("B\u00fasquedas ( .txt ) (*.txt)"), "txt", programFolder};
    // These are the same lines printReport prints, so a saved report matches a printed one.
    return save(dialog, zelvor::Prepara_Impresion(model, clock), "Zelvor  Error");
}

bool FileCommands::saveMatrices(const zelvor::SearchModel& model)
{
    const FileDialog dialog{" Zelvor   ( Salvar Matrices ).", "Matrices Zelvor ( .amtz ) (*.amtz)", "amtz", {}};
    return save(dialog, zelvor::matricesFileLines(model), QStringLiteral("Zelvor_Tor\u00e1  Error"));
}

std::optional<std::vector<std::string>> FileCommands::chooseMatricesFile(const zelvor::SearchModel& model,
                                                                         QString* chosen)
{
    // chosen is written only when the file read and checked, so the caller's value stays as it was
    // on a cancel or an error; a null chosen is allowed.
    const QString file = askMatricesFile();
    if (file.isEmpty())
        return std::nullopt;
    std::optional<std::vector<std::string>> lines = readMatricesFile(file, model);
    if (lines && chosen)
        *chosen = file;
    return lines;
}

QString FileCommands::askMatricesFile()
{
    return chooseOpenFile(
        {" Zelvor.  Abrir fichero  ( Cargar Matrices ).", "Matrices Zelvor ( *.amtz ) (*.amtz)", "amtz", {}});
}

std::optional<std::vector<std::string>> FileCommands::readMatricesFile(const QString& file,
                                                                       const zelvor::SearchModel& model)
{
    // The read is bounded, and a larger file fails with the tooLarge reason.
    const zelvor::ReadResult read = zelvor::readFile(localPath(file), zelvor::kMatricesFileMaxBytes);
    if (!read.result.ok()) {
        showError(Captions::kError, "No se puede leer el fichero " + file + reasonLine(read.result.message));
        return std::nullopt;
    }
    std::vector<std::string> lines = zelvor::splitLines(read.bytes);
    // The check runs against model.strand(), the text searched now.
    const zelvor::MatricesFileCheck check = zelvor::checkMatricesFile(lines, model.strand());
    // This test must come before the validity test: a mismatch also leaves check.valid false, and
    // testing that first would show the damaged-file box instead of naming both texts.
    if (check.otherText) {
        // The text names are UTF-8, whereas check.message() is Windows-1252, hence the different
        // conversions here and below.
        showError(Captions::kError, "El fichero de matrices " + file + " se hizo con el texto \u00ab" +
                                        QString::fromStdString(check.otherText->fileText) +
                                        "\u00bb, y el texto elegido es \u00ab" +
                                        QString::fromStdString(check.otherText->searchedText) +
                                        "\u00bb.\nElija el texto del fichero para cargarlo.");
        return std::nullopt;
    }
    if (!check.valid) {
        showError(Captions::kError,
                  "Fichero de matrices da\u00f1ado: " + file + "\n" + Cp1252Text::toQt(check.message()));
        return std::nullopt;
    }
    return lines;
}

bool FileCommands::printReport(const zelvor::SearchModel& model, const zelvor::ReportClock& clock)
{
    const std::vector<std::string> lines = zelvor::Prepara_Impresion(model, clock);
    // Orientation is set before the dialog, so it is only the default the user sees and may
    // change.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!confirmPrint(&printer))
        return false;
    ::printReport(&printer, lines);
    return true;
}

bool FileCommands::exportResults(const zelvor::SearchModel& model, const zelvor::ExportOptions& options)
{
    QStringList filters;
    for (const ExportType& type : exportTypes())
        filters << type.filter;
    // ";;" is Qt's separator between name filters given as one string.
    const FileDialog dialog{" Zelvor   ( Exportar Resultados ).", filters.join(";;"), "csv", {}};
    const ExportChoice choice = chooseExportFile(dialog);
    if (choice.file.isEmpty())
        return false;
    const auto chosen = std::find_if(exportTypes().begin(), exportTypes().end(),
                                     [&choice](const ExportType& type) { return type.filter == choice.filter; });
    // A filter that matches no entry, such as one answered by a test, falls back to the first
    // type.
    const ExportType& type = chosen != exportTypes().end() ? *chosen : exportTypes().front();
    QString file = choice.file;
    // The extension test ignores case. For example, "datos.CSV" is kept, "datos" becomes
    // "datos.csv" and "datos.txt" becomes "datos.txt.csv".
    if (QFileInfo(file).suffix().compare(suffixOf(type.format), Qt::CaseInsensitive) != 0)
        file += "." + suffixOf(type.format);
    // The whole export text is built in memory from the type's format, items and options before
    // anything is written.
    const zelvor::FileResult written =
        zelvor::writeFileSafely(localPath(file), zelvor::exportText(model, type.format, type.items, options));
    if (!written.ok()) {
        showError(Captions::kError, "Error al Exportar el Fichero " + file + reasonLine(written.message));
        return false;
    }
    return true;
}
