#pragma once

#include <QDialog>

class QTextBrowser;

// The texts Zelvor ships and their terms: for each one where it comes from, its licence and the attribution its
// source asks to be shown with it, that sentence kept in its own words. Read-only; opened from the about box.
class TFormTextos : public QDialog
{
    Q_OBJECT

public:
    explicit TFormTextos(QWidget* parent = nullptr);

    // The texts and their terms as the window shows them (HTML).
    static QString attributions();

    QTextBrowser* textView() const { return m_text; }

public slots:
    void BSalirClick();

private:
    QTextBrowser* m_text;
};
