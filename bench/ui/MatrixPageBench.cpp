// Measures the matrix window's printing and exporting: how long the window is busy building its picture and
// writing a PNG, SVG or PDF of it (the export runs on the window thread, so that is how long the window stops
// answering), how long printing to a PDF printer takes, and how large the files are. Fails when one of them
// takes a second or more, or a file reaches 1 MB.
//
//   zelvor_page_bench [repetitions]      (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "matrixview/MatrixExport.h"
#include "matrixview/TFormMatriz.h"
#include "tests/support/SearchedModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qint64 kLimitMilliseconds = 1000;
constexpr qint64 kLimitBytes = 1024 * 1024;

struct Timing
{
    qint64 fastest = 0;
    qint64 slowest = 0;
};

Timing measure(int repetitions, const std::function<void()>& work)
{
    std::vector<qint64> times;
    for (int round = 0; round < repetitions; ++round) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.elapsed());
    }
    return {*std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end())};
}

bool report(const char* what, Timing timing, qint64 bytes = -1)
{
    std::printf("%-34s %5lld ms fastest, %5lld ms slowest", what, static_cast<long long>(timing.fastest),
                static_cast<long long>(timing.slowest));
    if (bytes >= 0)
        std::printf(", %8lld bytes", static_cast<long long>(bytes));
    std::printf("\n");
    return timing.slowest < kLimitMilliseconds && bytes < kLimitBytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    zelvor::SearchModel model = zelvor::fixtures::searchedModel({"DEFGH", "ABCDE"});
    TFormMatriz window(model, 1, 2, "lunes, 7 de diciembre de 2026", "10:11:12");
    window.openHistory = [] {};
    window.show();
    QApplication::processEvents();
    QTemporaryDir folder;

    bool withinLimits = report("picture of the window", measure(repetitions, [&] { window.picture(); }));
    for (const PictureFormat format : MatrixExportCommand::kFormats) {
        const QString file = folder.filePath("matriz." + pictureSuffix(format));
        window.exportCommand().chooseFile = [&](const MatrixExportCommand::Dialog&) {
            return MatrixExportCommand::Choice{file, static_cast<int>(format)};
        };
        window.exportCommand().showError = [](const QString&, const QString& text) {
            std::printf("%s\n", qPrintable(text));
        };
        const QString what = "Exportar (" + pictureSuffix(format) + "), click to file";
        const Timing timing = measure(repetitions, [&] { window.controls().BExportar->click(); });
        withinLimits = report(qPrintable(what), timing, QFileInfo(file).size()) && withinLimits;
    }
    const QString printed = folder.filePath("impresa.pdf");
    const Timing printing = measure(repetitions, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        window.printTo(&printer);
    });
    withinLimits = report("printTo, PDF printer", printing, QFileInfo(printed).size()) && withinLimits;
    std::printf("Limits: %lld ms, %lld bytes\n", static_cast<long long>(kLimitMilliseconds),
                static_cast<long long>(kLimitBytes));
    return withinLimits ? 0 : 1;
}
