#pragma once

#include "engine/StrandCount.h"
#include "windows/HebraControls.h"

#include <QDialog>
#include <QTimer>

#include <string>

namespace zelvor {
class Strand;
}

// The strand verification window: shows the figures of the text searched and counts its characters afresh, the
// counts growing as the run goes on. On the corpus file those are the shipped corpus's figures and its 37
// characters; on a text (the strand has a source) its alphabet's letters, its books and verses, all from the loaded
// text. It reads the strand and changes nothing else.
class TFormHebra : public QDialog
{
    Q_OBJECT

public:
    // `strand` must outlive the window and stay unchanged while it is open.
    explicit TFormHebra(const zelvor::Strand& strand, QWidget* parent = nullptr);

    const HebraControls& controls() const { return m_c; }
    bool isRunning() const { return m_running; }
    // How many characters one step of a run counts before the window shows the counts; a run takes one step per
    // tick of its timer.
    int stepSize() const { return m_stepSize; }
    void setStepSize(int characters) { m_stepSize = characters > 0 ? characters : 1; }

    // Every way of closing the window ends a run first.
    void done(int result) override;

public slots:
    void BVerificaClick();
    void BCancelarClick();
    void BSalirClick();

signals:
    // After each step of a run; `position` is the next character to count.
    void stepCounted(int position);
    void runFinished();

private:
    void showReference();
    void showTextReference(const zelvor::Text& text);
    zelvor::StrandCount freshCount() const;
    void countStep();
    void showCounts();
    void showTotals();
    void markCharactersNotMet();
    void endRun();

    const zelvor::Strand& m_strand;
    // A text's letters as its strand holds them, in its alphabet's order: what a run counts. Empty on the corpus.
    std::string m_letters;
    HebraControls m_c;
    zelvor::StrandCount m_count;
    QTimer m_pace;
    int m_stepSize;
    bool m_running = false;
};
