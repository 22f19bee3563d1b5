#include "QtTranslations.h"

#include "mainwindow/MissingSpanishTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtTranslations(QCoreApplication& application)
{
    // The program may be run more than once in one application (the tests do).
    if (application.findChild<QTranslator*>("QtSpanish"))
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&application);
    translator->setObjectName("QtSpanish");
    // "qt_es" gathers the catalogues of every Qt module; "qtbase_es", which holds the dialogs, is enough when
    // only that one is installed.
    if (!translator->load("qt_es", folder) && !translator->load("qtbase_es", folder)) {
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator))
        return false;
    // Installed last, asked first: it answers only for the texts the catalogue lacks.
    auto* missing = new MissingSpanishTexts(&application);
    missing->setObjectName("QtSpanishMissing");
    return QCoreApplication::installTranslator(missing);
}
