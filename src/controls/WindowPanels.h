#pragma once

#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTableView>

#include <initializer_list>
#include <utility>

// The pieces the windows laid out with Qt layouts are built from, in the program's colours and fonts: section strips,
// captions, values, notes, buttons, choices, number boxes and tables, each one row high unless told otherwise.
namespace WindowPanels {

// The height of a caption, a value, a box or a one-line note.
inline constexpr int kRowHeight = 20;

// A section's title: white bold text on a navy strip.
QLabel* strip(QWidget* window, const QString& name, const QString& text);
// A caption in a cream box, `width` wide, with a hint on hovering.
QLabel* caption(QWidget* window, int width, const QString& text, const QString& hint = {});
// A value: `digits`-coloured text on black, right-aligned; `width` 0 lets the layout size it.
QLabel* value(QWidget* window, const QString& name, int width, const QColor& digits, const QString& hint = {});
// Plain text on the window's grey, one row or, with `lines`, wrapped over that many.
QLabel* note(QWidget* window, const QString& name, const QColor& colour, int lines = 1);
QPushButton* button(QWidget* window, const QString& name, int width, const QString& text, const QString& hint = {});
QComboBox* choice(QWidget* window, const QString& name, const QStringList& items);
// A whole number that counts once it is complete, not at every key (keyboard tracking off).
QSpinBox* number(QWidget* window, const QString& name, int width, int minimum, int maximum, int start);
// A read-only table of whole rows, sortable by its header, in cream with alternating rows.
QTableView* table(QWidget* window, const QString& name);
// A row of widgets, left to right; a null entry is the stretch that takes the row's spare width.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets);

// Makes the value typed into each box its value, even when the user went on without Enter or leaving it. Each box
// comes with the start of its error sentence ("Las repeticiones R tienen"). Returns the error for the first text
// that is no whole number within its box's range, with that box focused and selected (nothing after it is read), or
// an empty string when every box took its value.
QString commitTypedNumbers(std::initializer_list<std::pair<QSpinBox*, QString>> boxes, const QLocale& shown);

} // namespace WindowPanels
