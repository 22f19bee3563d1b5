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
    // The heading of the guide's chapter on the statistics window.
    static QString statisticsChapter();
    // The heading of the guide's chapter on the word-pair experiment.
    static QString experimentChapter();

    // Scrolls the guide so that the line holding `heading` is the first one shown, now or when the window opens;
    // nothing when the guide lacks it.
    void showChapter(const QString& heading);

public slots:
    void BSalirClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scrollToChapter();

    QTextEdit* m_richEdit1;
    QString m_chapter; // the heading to show first once the window is on screen
};
