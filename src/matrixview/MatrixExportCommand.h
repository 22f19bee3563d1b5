#pragma once

#include "matrixview/MatrixExport.h"
#include "matrixview/MatrixPicture.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// "Exportar" of the matrix window: asks for a file and its type, and writes the shown matrix as a PNG, SVG or
// PDF picture. The save dialog and the error box go through replaceable functions so that tests can answer them.
class MatrixExportCommand
{
public:
    struct Dialog
    {
        QString title;
        QStringList filters; // in the order of kFormats
    };
    struct Choice
    {
        QString file; // empty: cancelled
        int filter = 0;
    };

    // The file types offered, in the dialog's order; the first is the default. SVG where this build writes it.
#if ZELVOR_WITH_SVG
    static constexpr PictureFormat kFormats[] = {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf};
#else
    static constexpr PictureFormat kFormats[] = {PictureFormat::Png, PictureFormat::Pdf};
#endif

    explicit MatrixExportCommand(QWidget* parent);

    // Asks for the file; the chosen filter decides the type and the file's suffix. Returns whether a file was
    // written; a failure has shown its error box.
    bool run(const MatrixPicture& picture);

    static Dialog dialog();

    std::function<Choice(const Dialog&)> chooseFile;
    std::function<void(const QString&, const QString&)> showError; // caption, text

private:
    QWidget* m_parent;
};
