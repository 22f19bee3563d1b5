#pragma once

#include "mainwindow/TFormZelvor.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <filesystem>

// The shipped texts in a test's program folder, and the text button's menu driven as a user drives it.
namespace TestTexts {

inline const QString kHebrew = QStringLiteral("Torá hebrea (WLC)");
inline const QString kEnglish = QStringLiteral("Torá King James (KJV)");

// Copies the shipped text file `file` ("Tora-WLC.ztx") into the program folder's Datos/Textos.
inline void ship(const QString& programFolder, const char* file = "Tora-WLC.ztx")
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(programFolder.toStdString()) / "Datos" / "Textos";
    fs::create_directories(folder);
    fs::copy_file(fs::path(ZELVOR_TEXTS_DIR) / file, folder / file, fs::copy_options::overwrite_existing);
}

inline QToolButton* textButton(TFormZelvor& form)
{
    return form.findChild<QToolButton*>("BTexto");
}

// Opens the text button's menu and picks the text called `name`; false when the menu has none.
inline bool choose(TFormZelvor& form, const QString& name)
{
    QMenu* menu = textButton(form)->menu();
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->text() == name) {
            action->trigger();
            return true;
        }
    }
    return false;
}

} // namespace TestTexts
