/*
 * Builds labels, panels and buttons with fixed geometry, object names, hints and cursors, and
 * adjusts palettes so that controls keep colours of their own. panel builds on label and then
 * calls setColours. Each created widget belongs to the parent passed in, as Qt parents delete
 * their children.
 */
#include "ControlFactory.h"

#include "controls/Colours.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace ControlFactory {

namespace {

// The program's style, but with a slider short enough to show in the few pixels a memo of four lines leaves
// between its arrow buttons; with the style's own minimum there is no room and no slider is drawn.
class ShortScrollBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // Only the minimum slider length changes; every other metric comes from the wrapped style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarSliderMin)
            return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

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
    // AlignVCenter is always added, so callers give only the horizontal part, e.g. Qt::AlignLeft
    // for the form display.
    created->setAlignment(alignment | Qt::AlignVCenter);
    // Without auto-fill, a label paints no background, and the Window colour from setColours would
    // not show.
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
    // Not auto-default, so a focused button does not become the default button that Enter presses.
    created->setAutoDefault(false);
    return created;
}

QToolButton* toolButton(QWidget* parent, const QString& name, QRect geometry, const QIcon& icon, const QString& hint)
{
    auto* created = new QToolButton(parent);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setIcon(icon);
    // The icon is 6 pixels smaller than its slot each way, e.g. a 26-pixel slot shows a 20-pixel
    // icon.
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
    // setColor without a group sets every group, Disabled included, while the text loop below
    // skips Disabled.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, foreground);
    }
    widget->setPalette(palette);
}

void setPlainScrollBars(QAbstractScrollArea* area)
{
    // Starts from the application palette for this widget class rather than the area's own, so
    // colours that setColours gave the list do not reach the bars.
    QPalette grey = QApplication::palette(area);
    grey.setColor(QPalette::Window, Colours::kGrey);
    grey.setColor(QPalette::Button, Colours::kSilver);
    grey.setColor(QPalette::Base, QColor(224, 224, 224));
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        bar->setPalette(grey);
        // Each bar gets a fresh style built from the current style's name, parented to the bar so
        // that it is deleted with it, because setStyle does not take ownership.
        auto* style = new ShortScrollBarStyle(QApplication::style()->name());
        style->setParent(bar);
        bar->setStyle(style);
    }
}

void setTextColour(QWidget* widget, const QColor& foreground)
{
    // Only the text roles of the Active and Inactive groups change; backgrounds and the Disabled
    // group stay as they were.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, foreground);
    }
    widget->setPalette(palette);
}

} // namespace ControlFactory
