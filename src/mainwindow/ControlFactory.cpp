#include "ControlFactory.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace ControlFactory {

QLabel* label(QWidget* parent, const QString& name, QRect geometry, const QString& text)
{
    auto* created = new QLabel(text, parent);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return created;
}

QLabel* panel(QWidget* parent, const QString& name, QRect geometry, const QString& text, const QColor& background,
              const QColor& foreground, Qt::Alignment alignment)
{
    QLabel* created = label(parent, name, geometry, text);
    created->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    created->setAlignment(alignment | Qt::AlignVCenter);
    created->setAutoFillBackground(true);
    setColours(created, background, foreground);
    return created;
}

QPushButton* button(QWidget* parent, const QString& name, QRect geometry, const QString& caption, const QString& hint)
{
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setToolTip(hint);
    created->setCursor(Qt::PointingHandCursor);
    created->setAutoDefault(false);
    return created;
}

QToolButton* toolButton(QWidget* parent, const QString& name, QRect geometry, const QIcon& icon, const QString& hint)
{
    auto* created = new QToolButton(parent);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setIcon(icon);
    created->setIconSize(geometry.size() - QSize(6, 6));
    created->setToolTip(hint);
    created->setCursor(Qt::PointingHandCursor);
    created->setAutoRaise(true);
    return created;
}

// Disabled controls keep their background but take the style's greyed text, so that they read as disabled.
void setColours(QWidget* widget, const QColor& background, const QColor& foreground)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, foreground);
    }
    widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& foreground)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, foreground);
    }
    widget->setPalette(palette);
}

} // namespace ControlFactory
