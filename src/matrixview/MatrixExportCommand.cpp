/*
 * Runs the matrix window's export. dialog() builds a title and one filter line per entry of
 * kFormats. chooseFile asks for a file, and run maps the chosen filter index back to a
 * PictureFormat, adds its suffix and passes the page to exportMatrixPicture. A failure is reported
 * through showError. The constructor points both replaceable functions at a real QFileDialog and
 * QMessageBox on the parent widget. Filter lines and kFormats must keep the same order, because an
 * index into one is used as an index into the other.
 */
#include "MatrixExportCommand.h"

#include "controls/Captions.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>
#include <iterator>

namespace {

// The save dialog's line for `format`.
QString filterText(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return QStringLiteral("Imagen PNG ( .png ) (*.png)");
    case PictureFormat::Svg:
        return QStringLiteral("Imagen SVG ( .svg ) (*.svg)");
    case PictureFormat::Pdf:
        return QStringLiteral("Documento PDF ( .pdf ) (*.pdf)");
    }
    // Reached only for a value outside the enum, and gives an empty filter line.
    return {};
}

// The save dialog, whose default suffix follows the chosen filter.
MatrixExportCommand::Choice askFile(QWidget* parent, const MatrixExportCommand::Dialog& dialog)
{
    QFileDialog chooser(parent, dialog.title);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilters(dialog.filters);
    chooser.setDefaultSuffix(pictureSuffix(MatrixExportCommand::kFormats[0]));
    // Keeps the default suffix in step with the filter the user picks. The filter's index in the
    // list is also its index in kFormats.
    QObject::connect(&chooser, &QFileDialog::filterSelected, &chooser, [&chooser, &dialog](const QString& filter) {
        const int index = static_cast<int>(dialog.filters.indexOf(filter));
        if (index >= 0)
            chooser.setDefaultSuffix(pictureSuffix(MatrixExportCommand::kFormats[index]));
    });
    if (chooser.exec() != QDialog::Accepted)
        return {};
    // A selected filter not found in the list (indexOf gives -1) falls back to 0, the first
    // format.
    return {chooser.selectedFiles().value(0),
            std::max(0, static_cast<int>(dialog.filters.indexOf(chooser.selectedNameFilter())))};
}

} // namespace

MatrixExportCommand::MatrixExportCommand(QWidget* parent) : m_parent(parent)
{
    chooseFile = [this](const Dialog& dialog) { return askFile(m_parent, dialog); };
    showError = [this](const QString& caption, const QString& text) {
        QMessageBox::critical(m_parent, caption, text, QMessageBox::Ok);
    };
}

MatrixExportCommand::Dialog MatrixExportCommand::dialog()
{
    Dialog dialog{QStringLiteral(" Zelvor   ( Exportar Matriz )."), {}};
    for (PictureFormat format : kFormats)
        dialog.filters << filterText(format);
    return dialog;
}

bool MatrixExportCommand::run(const MatrixPicture& picture)
{
    const Choice choice = chooseFile(dialog());
    if (choice.file.isEmpty())
        return false;
    // The clamp keeps an answer from a replaced chooseFile inside kFormats. For example, filter 5
    // with three formats picks index 2, and -1 picks index 0.
    const PictureFormat format = kFormats[std::clamp(choice.filter, 0, int(std::size(kFormats)) - 1)];
    // The suffix is added before writing, so the error text names the file as it was actually
    // tried.
    const QString file = withPictureSuffix(choice.file, format);
    const ExportResult result = exportMatrixPicture(picture, format, file);
    if (!result.written)
        showError(Captions::kError, QStringLiteral("No se puede exportar la matriz a ") +
                                        QDir::toNativeSeparators(file) + ":\n" + result.reason + ".");
    return result.written;
}
