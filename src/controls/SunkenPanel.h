#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// Gives a widget its own background and text colours, whatever its state.
void setPanelColours(QWidget* widget, const QColor& background, const QColor& foreground);

// A sunken label with its own colours, the windows' panel for figures and captions; text centred unless told
// otherwise.
QLabel* sunkenPanel(QWidget* parent, const QString& name, QRect geometry, const QString& text, const QColor& background,
                    const QColor& foreground, Qt::Alignment alignment = Qt::AlignCenter);
