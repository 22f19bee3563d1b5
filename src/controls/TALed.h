/*
 * Declares the LED lamp widget and exposes its settings as Qt properties. Each setter rebuilds the
 * pictures or changes the blink state. showsLit, picture and isBlinking let callers read what is
 * on show.
 */
#pragma once

#include "controls/TLEDStyle.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class QTimer;

// An LED lamp drawn from a template picture whose body and surround are recoloured: lit, dark, or blinking
// between the two.
class TALed : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor TrueColor READ trueColor WRITE setTrueColor)
    Q_PROPERTY(QColor FalseColor READ falseColor WRITE setFalseColor)
    Q_PROPERTY(QColor BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(bool Blink READ blink WRITE setBlink)
    Q_PROPERTY(bool Bordered READ bordered WRITE setBordered)
    Q_PROPERTY(bool Value READ value WRITE setValue)
    Q_PROPERTY(int Interval READ interval WRITE setInterval)

public:
    explicit TALed(QWidget* owner = nullptr);

    QColor trueColor() const { return m_trueColor; }
    void setTrueColor(const QColor& colour);
    QColor falseColor() const { return m_falseColor; }
    void setFalseColor(const QColor& colour);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& colour);
    bool blink() const { return m_blink; }
    void setBlink(bool blink);
    bool bordered() const { return m_bordered; }
    void setBordered(bool bordered);
    bool value() const { return m_value; }
    void setValue(bool value);
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);
    TLEDStyle ledStyle() const { return m_style; }
    void setLedStyle(TLEDStyle style);

    // The picture on show: the lit one or the dark one.
    bool showsLit() const { return m_showsLit; }
    const QImage& picture(bool lit) const { return lit ? m_litPicture : m_darkPicture; }
    bool isBlinking() const { return m_timer != nullptr; }

    // One tick of the blink timer.
    void blinkStep();

signals:
    void ledTimer(); // OnTimer: after every blink step
    void mouseEntered();
    void mouseLeft();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildPictures();
    void showLit();
    void showDark();
    void startBlinking();
    void stopBlinking();
    void changeColour(QColor& stored, const QColor& colour);

    // Body colour when lit; the default is pure green, the template's own body colour.
    QColor m_trueColor{0, 255, 0};
    // Body colour when dark; the default is silver.
    QColor m_falseColor{192, 192, 192};
    // The colour the surround takes on an unbordered lamp; it starts as the palette's Button
    // colour at construction.
    QColor m_borderColor;
    // On by default, but blinking takes effect only while the value is true.
    bool m_blink = true;
    bool m_bordered = true;
    bool m_value = false;
    // How long each picture shows, in milliseconds: every tick swaps lit and dark, so a full
    // on-and-off cycle takes twice this.
    int m_interval = 1000;
    TLEDStyle m_style = TLEDStyle::LEDSmall;
    QImage m_litPicture;
    QImage m_darkPicture;
    // Which picture paintEvent draws: it follows the value while steady and alternates while
    // blinking.
    bool m_showsLit = false;
    // A QObject child of the lamp, non-null exactly while the lamp is blinking.
    QTimer* m_timer = nullptr;
};
