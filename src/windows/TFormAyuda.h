#pragma once

#include <QDialog>

class QTextEdit;

// The help window: the user guide, read-only.
class TFormAyuda : public QDialog
{
    Q_OBJECT

public:
    explicit TFormAyuda(QWidget* parent = nullptr);

    // The guide as the program carries it, one line of the guide a line.
    static QString guideText();

public slots:
    void BSalirClick();

private:
    QTextEdit* m_richEdit1;
};
