/*
 * Verifies a strand by counting its characters under a timer. Before any run, the window shows
 * reference figures: either the corpus's fixed tables or a full count of the loaded text.
 * BVerificaClick starts a run with a fresh StrandCount. The timer then counts 4000 characters
 * every 15 ms, updating the boxes and the progress bar and emitting stepCounted after each step.
 * The run ends through endRun, either when the count finishes or when the user cancels; endRun
 * shows the totals and marks zero counts in red. done() stops the count and the timer whatever way
 * the window closes. The flag m_running keeps each run from being started or ended twice.
 */
#include "TFormHebra.h"

#include "controls/Colours.h"
#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"
#include "controls/WindowPlacement.h"
#include "engine/CorpusFigures.h"
#include "engine/Strand.h"
#include "engine/Text.h"

#include <algorithm>

namespace {

// About 150 steps over the shipped corpus at one step every 15 ms: the counts visibly grow and a whole run
// takes a few seconds.
constexpr int kStepCharacters = 4000;
constexpr int kStepInterval = 15;

// This is a linear search of the corpus table. A character the table lacks counts 0, and its box
// is shown in red.
int referenceCount(char counted)
{
    for (const zelvor::CharacterFigure& figure : zelvor::kCorpusCharacterCounts) {
        if (figure.character == counted)
            return figure.count;
    }
    return 0;
}

} // namespace

TFormHebra::TFormHebra(const zelvor::Strand& strand, QWidget* parent)
    : QDialog(parent), m_strand(strand), m_stepSize(kStepCharacters)
{
    setObjectName("FormHebra");
    setWindowTitle(" Zelvor.     Hebra.");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(590, 434);
    setFont(ProgramFonts::msSansSerif());
    QPalette silver = palette();
    silver.setColor(QPalette::Window, Colours::kSilver);
    setPalette(silver);
    setAutoFillBackground(true);

    // The letters' bytes are collected in alphabet order, matching the order in which the text
    // layout builds its value boxes. They must be collected before freshCount uses them.
    if (const zelvor::Text* text = m_strand.source()) {
        for (const zelvor::Letter& letter : text->alphabet.letters())
            m_letters += letter.byte;
    }
    m_c = buildHebraControls(this, m_strand.source());
    connect(m_c.BVerifica, &QPushButton::clicked, this, &TFormHebra::BVerificaClick);
    connect(m_c.BCancelar, &QPushButton::clicked, this, &TFormHebra::BCancelarClick);
    connect(m_c.BSalir, &QPushButton::clicked, this, &TFormHebra::BSalirClick);
    m_pace.setInterval(kStepInterval);
    connect(&m_pace, &QTimer::timeout, this, &TFormHebra::countStep);
    showReference();
    centreOnScreen(this);
}

// On a text, only the alphabet's letter bytes are counted. On the corpus file, the count uses
// StrandCount's own fixed set of characters.
zelvor::StrandCount TFormHebra::freshCount() const
{
    if (m_strand.source())
        return zelvor::StrandCount(m_strand.text(), m_letters);
    return zelvor::StrandCount(m_strand.text());
}

void TFormHebra::showReference()
{
    if (const zelvor::Text* text = m_strand.source()) {
        showTextReference(*text);
        return;
    }
    // The corpus boxes follow StrandCount::kCounted's order. Each box is red when the reference
    // table lacks its character.
    for (int index = 0; index < zelvor::StrandCount::kCharacters; ++index) {
        const int count = referenceCount(zelvor::StrandCount::kCounted[static_cast<size_t>(index)]);
        QLineEdit* box = m_c.values[static_cast<size_t>(index)];
        box->setText(LocaleTexts::groupedNumber(count));
        setValueColour(box, count == 0 ? Colours::kRed : Qt::white);
    }
    m_c.ETotalLetras->setText(LocaleTexts::groupedNumber(zelvor::kCorpusLetters));
    m_c.ETotalNumeros->setText(LocaleTexts::groupedNumber(zelvor::kCorpusDigits));
    // The strand's total is the letters and digits added together.
    m_c.ETotalHebra->setText(LocaleTexts::groupedNumber(zelvor::kCorpusLetters + zelvor::kCorpusDigits));
    for (size_t book = 0; book < m_c.books.size(); ++book)
        m_c.books[book]->setText(LocaleTexts::groupedNumber(zelvor::kCorpusBookLengths[book]));
}

// The text's figures from the loaded text: its letters counted, its verses from the index (the books' table has its
// own figures from the index already).
void TFormHebra::showTextReference(const zelvor::Text& text)
{
    zelvor::StrandCount whole = freshCount();
    // A single step as long as the whole strand counts everything in one call.
    whole.countNext(whole.end());
    for (int index = 0; index < whole.counters(); ++index) {
        QLineEdit* box = m_c.values[static_cast<size_t>(index)];
        box->setText(LocaleTexts::groupedNumber(whole.count(index)));
        setValueColour(box, whole.count(index) == 0 ? Colours::kRed : Qt::white);
    }
    m_c.ETotalLetras->setText(LocaleTexts::groupedNumber(whole.letters()));
    m_c.ETotalVersiculos->setText(LocaleTexts::groupedNumber(static_cast<long long>(text.verses.size())));
    // The strand's total here is its length, since the text layout shows verses instead of digits.
    m_c.ETotalHebra->setText(LocaleTexts::groupedNumber(m_strand.length()));
}

void TFormHebra::BVerificaClick()
{
    // A second click during a run is ignored.
    if (m_running)
        return;
    m_running = true;
    m_c.BCancelar->setEnabled(true);
    m_c.BVerifica->setEnabled(false);
    m_c.PProceso->setText(" Procesando ...");
    // The fresh count replaces the last run's figures. The red marks from before are cleared next.
    m_count = freshCount();
    for (QLineEdit* box : m_c.values)
        setValueColour(box, Qt::white);
    showCounts();
    // Any of these totals may be missing from the layout; the null check skips it.
    for (QLineEdit* total : {m_c.ETotalLetras, m_c.ETotalNumeros, m_c.ETotalHebra}) {
        if (total)
            total->setText("0");
    }
    // An empty strand still needs a range the bar can show as 0 %.
    m_c.ProgressBar1->setRange(0, std::max(m_count.end(), 1));
    m_c.ProgressBar1->setValue(0);
    m_pace.start();
}

void TFormHebra::countStep()
{
    m_count.countNext(m_stepSize);
    showCounts();
    // The bar is capped at its range, so a last step that passes the end shows full, not beyond.
    m_c.ProgressBar1->setValue(std::min(m_count.position() - 1, m_count.end()));
    emit stepCounted(m_count.position());
    if (m_count.finished())
        endRun();
}

void TFormHebra::showCounts()
{
    for (int index = 0; index < m_count.counters(); ++index)
        m_c.values[static_cast<size_t>(index)]->setText(LocaleTexts::groupedNumber(m_count.count(index)));
}

void TFormHebra::BCancelarClick()
{
    // A click while idle does nothing. Cancelling stops the count and then shows the partial
    // figures through endRun.
    if (!m_running)
        return;
    m_count.stop();
    endRun();
}

void TFormHebra::BSalirClick()
{
    reject();
}

// All closing paths come here, including Salir, Escape and the close box. Stopping the timer keeps
// countStep from running after the window is gone.
void TFormHebra::done(int result)
{
    m_count.stop();
    m_pace.stop();
    m_running = false;
    QDialog::done(result);
}

void TFormHebra::showTotals()
{
    m_c.ETotalLetras->setText(LocaleTexts::groupedNumber(m_count.letters()));
    // Only the digits' box is checked for null; the letters' and the strand's boxes are assumed
    // present.
    if (m_c.ETotalNumeros)
        m_c.ETotalNumeros->setText(LocaleTexts::groupedNumber(m_count.digits()));
    m_c.ETotalHebra->setText(LocaleTexts::groupedNumber(m_count.total()));
}

void TFormHebra::markCharactersNotMet()
{
    for (int index = 0; index < m_count.counters(); ++index) {
        if (m_count.count(index) == 0)
            setValueColour(m_c.values[static_cast<size_t>(index)], Colours::kRed);
    }
}

// Ends a run that is complete or cancelled: totals, red for the characters not met, idle again.
void TFormHebra::endRun()
{
    // The guard makes a second call a no-op, for example after done() has already cleared
    // m_running.
    if (!m_running)
        return;
    m_running = false;
    m_pace.stop();
    showTotals();
    markCharactersNotMet();
    // Once the run is over, the bar is reset to empty, not left full.
    m_c.ProgressBar1->setValue(0);
    m_c.PProceso->setText(" Fin Proceso");
    m_c.BCancelar->setEnabled(false);
    m_c.BVerifica->setEnabled(true);
    emit runFinished();
}
