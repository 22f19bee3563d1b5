#pragma once

#include <QLineEdit>

// The term entry `ETeclado`: at most 20 characters, each typed key filtered and upper-cased. Only typing
// brings text in: the context menu, drag and drop and pasting are off, so the entry never holds a character
// the search forms cannot use.
class TermEntry : public QLineEdit
{
    Q_OBJECT

public:
    explicit TermEntry(QWidget* parent = nullptr);

signals:
    // A character key reached the entry, before the filter decides on it (`ETecladoKeyPress`).
    void keyTyped();
    void entered(); // `ETecladoEnter`
    void left();    // `ETecladoExit`

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
