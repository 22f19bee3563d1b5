#include "ZelvorProgram.h"

#include "MainTexts.h"
#include "QtTranslations.h"
#include "TFormZelvor.h"

#include <QApplication>

int runZelvor(QApplication& application, const QString& programFolder)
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
    return QApplication::exec();
}
