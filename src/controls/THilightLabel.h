#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>

// A label that takes another colour, font style and cursor while the pointer is over it, like a web link,
// and gets back exactly what it had when the pointer leaves.
class THilightLabel : public QLabel
{
    Q_OBJECT

public:
    enum Style
    {
        Bold = 0x1,
        Italic = 0x2,
        Underline = 0x4,
        StrikeOut = 0x8
    };
    Q_DECLARE_FLAGS(Styles, Style)

    explicit THilightLabel(QWidget* owner = nullptr);
    explicit THilightLabel(const QString& text, QWidget* owner = nullptr);

    QColor hiLightColor() const { return m_hiLightColor; }
    void setHiLightColor(const QColor& colour) { m_hiLightColor = colour; }
    Styles hiLightStyle() const { return m_hiLightStyle; }
    void setHiLightStyle(Styles style) { m_hiLightStyle = style; }
    Qt::CursorShape hiLightCursor() const { return m_hiLightCursor; }
    void setHiLightCursor(Qt::CursorShape cursor) { m_hiLightCursor = cursor; }

    bool isHighlighted() const { return m_highlighted; }

signals:
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor m_hiLightColor{0, 0, 128};
    Styles m_hiLightStyle = Styles(Bold) | Underline;
    Qt::CursorShape m_hiLightCursor = Qt::PointingHandCursor;

    bool m_highlighted = false;
    QColor m_savedColor;
    QFont m_savedFont;
    QCursor m_savedCursor;
    bool m_hadOwnCursor = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(THilightLabel::Styles)
