#include "ZelvorProgram.h"

#include "mainwindow/MainTexts.h"
#include "mainwindow/QtTranslations.h"
#include "mainwindow/TFormZelvor.h"
#include "mainwindow/WindowCommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

int runZelvor(QApplication& application, const QString& programFolder, const QString& matricesFile)
{
    QApplication::setApplicationName(MainTexts::kApplicationTitle);
    installQtTranslations(application);
    // Only the close dialog ends the program; closing a window never does by itself.
    application.setQuitOnLastWindowClosed(false);

    TFormZelvor form(programFolder);
    if (!form.FormCreate())
        return 1;
    QObject::connect(&form, &TFormZelvor::exitRequested, &application,
                     [](int exitCode) { QCoreApplication::exit(exitCode); });
    form.show();
    if (!matricesFile.isEmpty()) {
        // The replay searches the corpus, which the window loads when it first becomes active; that may not have
        // happened yet, so it is loaded here first.
        QTimer::singleShot(0, &form, [&form, matricesFile] {
            form.FormActivate();
            form.windows().loadMatricesFile(matricesFile);
        });
    }
    return QApplication::exec();
}

std::optional<QString> matricesFileArgument(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return QString();
    if (arguments.size() > 1 || arguments.front().isEmpty() || arguments.front().startsWith('-'))
        return std::nullopt;
    return QFileInfo(arguments.front()).absoluteFilePath();
}
