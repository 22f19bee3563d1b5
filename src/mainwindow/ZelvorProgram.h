#pragma once

#include <QString>

class QApplication;

// The program's life after the application object exists: title, start dialog, main window, message loop.
// Returns the exit code: 1 when the start dialog is declined (before any window shows) or when leaving is
// confirmed.
int runZelvor(QApplication& application, const QString& programFolder);
