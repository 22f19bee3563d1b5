#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Tests read the PDF files the program writes with poppler's tools (pdfinfo, pdftotext, pdftoppm), which the test
// command installs on Linux. A Windows build of the tests, run under Wine, has no such programs: there those checks
// are skipped, while on Linux a missing tool still fails the test.
namespace PdfTools {

inline bool available()
{
#ifdef Q_OS_WIN
    for (const QString& tool : {QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"), QStringLiteral("pdftoppm")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return false;
    }
#endif
    return true;
}

inline constexpr const char* kMissing = "poppler's pdfinfo, pdftotext and pdftoppm are not installed";

} // namespace PdfTools
