#pragma once

#include <QString>

class QWidget;

// The program's modal message boxes: a caption, a text kept exactly as given (trailing spaces included) and
// one OK button.
namespace Notices {

void showError(QWidget* parent, const QString& caption, const QString& text);
void showNotice(QWidget* parent, const QString& caption, const QString& text);
// A question with "&Aceptar" and "&Cancelar" (the default): true when the user accepts.
bool askToGoOn(QWidget* parent, const QString& caption, const QString& text);

// How many of these boxes have opened so far in the program's life.
int openedCount();

} // namespace Notices
