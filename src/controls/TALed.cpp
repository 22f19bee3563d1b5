/*
 * Runs the LED lamp. buildPictures makes a lit picture and a dark picture from one template
 * whenever the colour, border or shape changes, and paintEvent draws one of them. setValue and
 * setBlink choose between a steady picture and a QTimer that flips m_showsLit on each interval.
 * The timer exists only while the lamp is blinking: startBlinking creates it and stopBlinking
 * deletes it.
 */
#include "TALed.h"

#include "controls/FloodFill.h"
#include "controls/LedTemplates.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TALed::TALed(QWidget* owner) : QWidget(owner), m_borderColor(palette().color(QPalette::Button))
{
    resize(16, 16);
    buildPictures();
}

void TALed::buildPictures()
{
    const QSize size = LedTemplates::size(m_style);
    setFixedSize(size);
    m_litPicture = LedTemplates::image(m_style, m_bordered);
    m_darkPicture = m_litPicture;
    // The fill starts from the template's centre, which lies in the body; the glint sits off
    // centre so that it does not cover this seed.
    const QPoint centre(size.width() / 2, size.height() / 2);
    floodFill(m_litPicture, centre, LedTemplates::kBody, m_trueColor);
    floodFill(m_darkPicture, centre, LedTemplates::kBody, m_falseColor);
    // Bordered templates keep their shaded ring. Only unbordered lamps recolour the surround,
    // starting from the corner pixel, which lies in it.
    if (!m_bordered) {
        floodFill(m_litPicture, QPoint(0, 0), LedTemplates::kSurround, m_borderColor);
        floodFill(m_darkPicture, QPoint(0, 0), LedTemplates::kSurround, m_borderColor);
    }
}

void TALed::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_showsLit ? m_litPicture : m_darkPicture);
}

void TALed::showLit()
{
    m_showsLit = true;
    update();
}

void TALed::showDark()
{
    m_showsLit = false;
    update();
}

void TALed::startBlinking()
{
    // A repeated call while the timer runs does nothing, so the blink phase is not reset. The
    // blink starts lit, and the first tick turns it dark.
    if (m_timer)
        return;
    m_showsLit = true;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TALed::blinkStep);
    m_timer->start();
}

void TALed::stopBlinking()
{
    delete m_timer;
    m_timer = nullptr;
}

void TALed::blinkStep()
{
    m_showsLit = !m_showsLit;
    update();
    emit ledTimer();
}

void TALed::setValue(bool value)
{
    // An unchanged value returns early, so a repeated true does not jump back to the lit picture
    // in the middle of a blink.
    if (value == m_value)
        return;
    m_value = value;
    if (m_value) {
        showLit();
        if (m_blink)
            startBlinking();
    } else {
        stopBlinking();
        showDark();
    }
}

void TALed::setBlink(bool blink)
{
    if (blink == m_blink)
        return;
    // The steady picture is set before the flag changes, so switching blinking off leaves the lamp
    // showing its value rather than whatever phase the last tick left.
    if (m_value)
        showLit();
    else
        showDark();
    m_blink = blink;
    if (m_blink && m_value)
        startBlinking();
    else
        stopBlinking();
}

// The pictures are rebuilt with blinking paused, so that the blink restarts from the lit picture.
void TALed::changeColour(QColor& stored, const QColor& colour)
{
    if (colour == stored)
        return;
    const bool blinking = m_blink;
    if (blinking)
        setBlink(false);
    stored = colour;
    buildPictures();
    // Restoring the flag through setBlink starts a new timer only when the value is true, and
    // shows the rebuilt lit or dark picture first.
    setBlink(blinking);
    update();
}

void TALed::setTrueColor(const QColor& colour)
{
    changeColour(m_trueColor, colour);
}

void TALed::setFalseColor(const QColor& colour)
{
    changeColour(m_falseColor, colour);
}

void TALed::setBorderColor(const QColor& colour)
{
    changeColour(m_borderColor, colour);
}

void TALed::setBordered(bool bordered)
{
    if (bordered == m_bordered)
        return;
    m_bordered = bordered;
    buildPictures();
    update();
}

void TALed::setLedStyle(TLEDStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    buildPictures();
    update();
}

void TALed::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    // A running timer takes the new interval at once; otherwise the interval is used by the next
    // startBlinking.
    if (m_timer)
        m_timer->setInterval(m_interval);
}

void TALed::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit mouseEntered();
}

void TALed::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

void TALed::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a left-button release that is still over the lamp counts as a click, so dragging off
    // the lamp before releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
