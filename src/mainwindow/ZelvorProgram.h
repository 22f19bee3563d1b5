#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QApplication;

// The program's life after the application object exists: title, start dialog, main window, message loop.
// `matricesFile`, when not empty, is replayed once the main window is up, as "Cargar Matrices" replays the file
// its dialog chose. Returns the exit code: 1 when the start dialog is declined (before any window shows) or when
// leaving is confirmed.
int runZelvor(QApplication& application, const QString& programFolder, const QString& matricesFile = {});

// The program's command line after its name: nothing, or one matrices file (the file manager passes the file
// it opens with the program). Returns the file as an absolute path, empty when none was given; nothing when the
// command line is not of that form.
std::optional<QString> matricesFileArgument(const QStringList& arguments);
