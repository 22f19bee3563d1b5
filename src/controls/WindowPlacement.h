#pragma once

class QWidget;

// Puts a top-level window in the middle of the screen it is on (the primary screen before it is shown).
void centreOnScreen(QWidget* window);
// Puts a top-level window just below `anchor`'s frame, its left edges aligned, kept inside the screen anchor is on
// (a window that helps with another, such as the on-screen keyboard, without covering it).
void placeBelow(QWidget* window, const QWidget* anchor);
