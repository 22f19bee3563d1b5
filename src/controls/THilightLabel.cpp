/*
 * Gives the label the highlight colour, font style and cursor while the pointer is over it, and
 * signals each enter and leave. What the label had is saved on entering and put back on leaving,
 * so an enter must come before its leave.
 */
#include "THilightLabel.h"

THilightLabel::THilightLabel(QWidget* owner) : QLabel(owner) {}

THilightLabel::THilightLabel(const QString& text, QWidget* owner) : QLabel(text, owner) {}

void THilightLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    m_highlighted = true;
    m_savedColor = palette().color(QPalette::WindowText);
    m_savedFont = font();
    m_savedCursor = cursor();
    // Records whether the cursor was set on this label itself. Leaving then unsets an inherited
    // cursor instead of fixing it in place.
    m_hadOwnCursor = testAttribute(Qt::WA_SetCursor);

    QPalette highlighted = palette();
    highlighted.setColor(QPalette::WindowText, m_hiLightColor);
    setPalette(highlighted);
    QFont styled = font();
    styled.setBold(m_hiLightStyle.testFlag(Bold));
    styled.setItalic(m_hiLightStyle.testFlag(Italic));
    styled.setUnderline(m_hiLightStyle.testFlag(Underline));
    styled.setStrikeOut(m_hiLightStyle.testFlag(StrikeOut));
    setFont(styled);
    setCursor(m_hiLightCursor);
    update();
    emit mouseEntered();
}

void THilightLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    m_highlighted = false;
    QPalette restored = palette();
    restored.setColor(QPalette::WindowText, m_savedColor);
    setPalette(restored);
    setFont(m_savedFont);
    if (m_hadOwnCursor)
        setCursor(m_savedCursor);
    else
        unsetCursor();
    update();
    emit mouseLeft();
}
