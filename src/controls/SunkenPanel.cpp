/*
 * Builds the windows' coloured sunken labels: sunkenPanel creates, places and frames the QLabel,
 * then hands its colours to setPanelColours.
 */
#include "SunkenPanel.h"

#include <QLabel>
#include <QPalette>

void setPanelColours(QWidget* widget, const QColor& background, const QColor& foreground)
{
    QPalette palette = widget->palette();
    // Both background roles and both text roles are set, so the colours hold whichever role the
    // style paints with. autoFillBackground makes the widget paint its Window colour at all.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, foreground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* sunkenPanel(QWidget* parent, const QString& name, QRect geometry, const QString& text, const QColor& background,
                    const QColor& foreground, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setPanelColours(label, background, foreground);
    return label;
}
