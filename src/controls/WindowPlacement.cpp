/*
 * Places top-level windows by their frame geometry, title bar included, within a screen's
 * available area. When no screen can be found, the window stays where it is.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void placeBelow(QWidget* window, const QWidget* anchor)
{
    QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect below = anchor->frameGeometry();
    QRect frame = window->frameGeometry();
    frame.moveTopLeft(QPoint(below.left(), below.bottom() + 1));
    // Bottom and right are clamped before top and left. So a window larger than the area ends up
    // with its top-left corner inside it.
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveTopLeft(QPoint(std::max(frame.left(), area.left()), std::max(frame.top(), area.top())));
    window->move(frame.topLeft());
}
