#include "TBlinkLabel.h"

#include <QTimer>

#include <algorithm>

TBlinkLabel::TBlinkLabel(QWidget* owner) : TBlinkLabel(QString(), owner) {}

TBlinkLabel::TBlinkLabel(const QString& text, QWidget* owner) : QLabel(text, owner), m_timer(new QTimer(this))
{
    m_timer->setInterval(m_velocidad);
    connect(m_timer, &QTimer::timeout, this, &TBlinkLabel::blinkStep);
    m_timer->start();
}

void TBlinkLabel::setVelocidad(int milliseconds)
{
    if (milliseconds == m_velocidad)
        return;
    m_velocidad = std::max(milliseconds, 0);
    m_timer->setInterval(m_velocidad);
    if (m_velocidad != 0)
        m_timer->start();
    else
        m_timer->stop();
    setVisible(true);
}

void TBlinkLabel::blinkStep()
{
    // The label's own hidden flag, not isVisible(): the label keeps blinking inside a hidden panel, so that
    // it is already blinking when the panel shows up.
    if (m_timer->isActive())
        setVisible(isHidden());
}
