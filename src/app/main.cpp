#include "app/Usage.h"
#include "mainwindow/ZelvorApplication.h"
#include "mainwindow/ZelvorProgram.h"

#include <cstdio>

int main(int argc, char** argv)
{
    ZelvorApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    // Qt has taken its own options (-platform and the like) out of the command line by now.
    const std::optional<QString> matricesFile = matricesFileArgument(QApplication::arguments().mid(1));
    if (!matricesFile) {
        std::fputs(kZelvorUsage, stderr);
        return 2;
    }
    return runZelvor(application, QApplication::applicationDirPath(), *matricesFile);
}
