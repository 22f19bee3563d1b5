#include "ZelvorApplication.h"

#include "controls/Captions.h"
#include "mainwindow/MainTexts.h"
#include "mainwindow/Notices.h"

#include <exception>

bool ZelvorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        // The box's own events come through here too: one box at a time.
        static bool showing = false;
        if (!showing) {
            showing = true;
            Notices::showError(activeWindow(), Captions::kError, MainTexts::kCommandOutOfMemory);
            showing = false;
        }
        return false;
    }
}
