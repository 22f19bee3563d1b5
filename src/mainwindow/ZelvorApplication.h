#pragma once

#include <QApplication>

// The program's application object. A command that throws (running out of memory, above all) would otherwise
// end the program from inside Qt's event loop: here it stops with an error box, and the program goes on.
class ZelvorApplication : public QApplication
{
public:
    ZelvorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
