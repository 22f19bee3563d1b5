#pragma once

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QString>

class QAbstractScrollArea;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// Creates the main window's controls the way its form was laid out: fixed positions, object names, hints and
// colours, all in one place so that the row builders read as a list of controls.
namespace ControlFactory {

// A plain caption on the window's background.
QLabel* label(QWidget* parent, const QString& name, QRect geometry, const QString& text);
// A sunken panel with its own colours, text centred unless told otherwise.
QLabel* panel(QWidget* parent, const QString& name, QRect geometry, const QString& text, const QColor& background,
              const QColor& foreground, Qt::Alignment alignment = Qt::AlignCenter);
QPushButton* button(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                    const QString& hint = QString());
QToolButton* toolButton(QWidget* parent, const QString& name, QRect geometry, const QIcon& icon, const QString& hint);

void setColours(QWidget* widget, const QColor& background, const QColor& foreground);
// Gives a list's or memo's scroll bars grey colours of their own, whatever colours setColours gave the list,
// and a slider that still shows in a memo only a few lines high.
void setPlainScrollBars(QAbstractScrollArea* area);
void setTextColour(QWidget* widget, const QColor& foreground);

} // namespace ControlFactory
