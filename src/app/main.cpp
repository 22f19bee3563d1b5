#include "ZelvorProgram.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    return runZelvor(application, QApplication::applicationDirPath());
}
