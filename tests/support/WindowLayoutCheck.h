#pragma once

// What any window must look like to a user, whatever its layout: no control lies under another widget, and no
// caption, value or button text is cut by its box. Widgets laid over others on purpose (a grid's markers, a frame's
// lines) are named by the caller.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace layoutcheck {

inline bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QLabel*>(widget);
}

inline QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty()
               ? QString::fromLatin1(widget->metaObject()->className()) + " «" +
                     (qobject_cast<const QLabel*>(widget) ? static_cast<const QLabel*>(widget)->text().left(20)
                                                          : QString()) +
                     "»"
               : widget->objectName();
}

inline bool related(const QWidget* a, const QWidget* b)
{
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

// Whether the widget is one the caller laid over others on purpose, by its name or its parent's.
inline bool laidOver(const QWidget* widget, const QSet<QString>& overlays)
{
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (overlays.contains(at->objectName()))
            return true;
    }
    return false;
}

// Every visible control of `window` that another visible widget, not its ancestor or descendant, overlaps: "A under
// B". Widgets named in `overlays` (or inside them) may lie over others.
inline QStringList coveredControls(QWidget* window, const QSet<QString>& overlays = {})
{
    QStringList covered;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* control : widgets) {
        if (!control->isVisibleTo(window) || !isControl(control) || laidOver(control, overlays))
            continue;
        const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
        for (QWidget* other : widgets) {
            if (other == control || !other->isVisibleTo(window) || related(control, other) ||
                laidOver(other, overlays) || other->isWindow())
                continue;
            // Only widgets side by side can hide each other; their common parent's own drawing does not.
            if (!isControl(other) && other->findChildren<QWidget*>().isEmpty())
                continue;
            const QRect otherArea(other->mapTo(window, QPoint(0, 0)), other->size());
            if (area.intersects(otherArea) && !other->isAncestorOf(control))
                covered << nameOf(control) + " under " + nameOf(other);
        }
    }
    return covered;
}

// Every visible label or button of `window` whose one-line text is wider than its box.
inline QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        int room = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
                continue;
            text = label->text();
            room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        } else if (widget->inherits("QCheckBox") || widget->inherits("QRadioButton")) {
            // The box and its text: the style's own measure.
            text = static_cast<QAbstractButton*>(widget)->text();
            if (widget->sizeHint().width() > widget->width())
                clipped << nameOf(widget) + QStringLiteral(" «%1»: %2 > %3")
                                                .arg(text)
                                                .arg(widget->sizeHint().width())
                                                .arg(widget->width());
            continue;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            text.remove(QLatin1Char('&'));
            room = button->width() - 8 - (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        } else {
            continue;
        }
        // Spaces at the end show nothing.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        if (text.isEmpty() || text.contains(QLatin1Char('\n')))
            continue;
        const int width = widget->fontMetrics().horizontalAdvance(text);
        if (width > room)
            clipped << nameOf(widget) + QStringLiteral(" «%1»: %2 > %3").arg(text).arg(width).arg(room);
    }
    return clipped;
}

} // namespace layoutcheck
