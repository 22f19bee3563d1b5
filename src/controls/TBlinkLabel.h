#pragma once

#include <QLabel>

class QTimer;

// A label that blinks by itself: its own timer toggles its visibility every `Velocidad` milliseconds. Callers
// show or hide the blinking by showing or hiding the panel that holds it, since the timer keeps overriding
// the label's own visibility.
class TBlinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int Velocidad READ velocidad WRITE setVelocidad)

public:
    explicit TBlinkLabel(QWidget* owner = nullptr);
    explicit TBlinkLabel(const QString& text, QWidget* owner = nullptr);

    int velocidad() const { return m_velocidad; }
    // A negative value counts as 0, which stops the blinking and leaves the label visible.
    void setVelocidad(int milliseconds);

    // One tick of the timer.
    void blinkStep();

private:
    QTimer* m_timer;
    int m_velocidad = 400;
};
