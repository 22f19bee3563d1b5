/*
 * Runs the program's main window: it builds the controls, wires them to the search commands, the
 * secondary windows and the text chooser, and holds the one search model they all share. A handler
 * changes the model first and then lets the entry view, the settings view and the command states
 * redraw from it. The search commands report their own changes through resultsChanged and
 * entryChanged, which are redrawn here. Most entry and list handlers return at once while a search
 * runs. Each activation reloads the corpus or the chosen text, a one-second timer drives the
 * status clock, and a close request always passes through a confirmation dialog.
 */
#include "TFormZelvor.h"

#include "controls/Captions.h"
#include "controls/Colours.h"
#include "controls/Cp1252Text.h"
#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"
#include "controls/TALed.h"
#include "controls/TermGlyphs.h"
#include "controls/WindowPlacement.h"
#include "engine/Formats.h"
#include "engine/Transform.h"
#include "mainwindow/ControlFactory.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainTexts.h"
#include "mainwindow/Notices.h"
#include "mainwindow/SearchCommands.h"
#include "mainwindow/SettingBox.h"
#include "mainwindow/TermEntry.h"
#include "mainwindow/TextCommands.h"
#include "mainwindow/WindowCommands.h"
#include "windows/TFormCerrar.h"
#include "windows/TFormInicio.h"
#include "windows/TFormTeclado.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

// The window has a fixed size and a title bar with minimize and close buttons but no maximize
// button. m_noticesSeen starts at the count of notices already opened, so the first activation is
// compared against that count.
TFormZelvor::TFormZelvor(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_programFolder(programFolder), m_textoVersion(MainTexts::kVersionText), m_states(m_c), m_entryView(m_c),
      m_resultsView(m_c), m_settingsView(m_c), m_noticesSeen(Notices::openedCount())
{
    setObjectName("FormZelvor");
    setWindowTitle(MainTexts::kCaption);
    setFixedSize(MainLayout::kClientWidth, MainLayout::kClientHeight);
    setFont(ProgramFonts::msSansSerif());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Colours::kSilver);
    setPalette(background);
    // The controls must exist before the command objects below are built, since each of them is
    // handed the controls or one of their buttons.
    MainLayout::buildAll(this, m_c);
    m_search = new SearchCommands(m_model, m_c, m_states, m_resultsView, m_entryView, this);
    m_windows = new WindowCommands(m_model, m_view, m_c, *m_search, m_runClock, this, programFolder);
    m_texts = new TextCommands(m_c.BTexto, this, programFolder);
    // TextCommands asks through this hook whether the window holds work, as holdsWork defines it.
    m_texts->hasWork = [this] { return holdsWork(); };
    connect(m_texts, &TextCommands::textChanged, this, &TFormZelvor::startOnText);
    connect(m_texts, &TextCommands::keyboardRequested, this, &TFormZelvor::openKeyboard);
    // The one refresh: whoever changes the model says so, and every view redraws from it.
    connect(m_search, &SearchCommands::resultsChanged, this, [this](SettingsView::Colour colour) {
        m_resultsView.showAll(m_model);
        m_settingsView.show(m_model, colour);
    });
    connect(m_search, &SearchCommands::entryChanged, this, [this] { m_entryView.show(m_model); });

    connectEntry();
    connectSettings();
    connectCommands();
    // Defaults come first, so the Ready state and the entry are drawn from a model that already
    // carries the settings the boxes show.
    selectDefaults();
    m_states.apply(RunState::Ready, m_model.primaryEnabled(), m_model.secondaryEnabled());
    m_entryView.show(m_model);

    // Once a second, TpersonalTimer refreshes the date and time panels and, while a search is
    // counting, the elapsed time.
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TFormZelvor::TpersonalTimer);
    m_clock.start();
    centreOnScreen(this);
}

// The worker must be done with the model before the model goes, and the controls, which outlive this class's
// members, must not call its handlers while they are taken down (the entry reports losing the focus).
TFormZelvor::~TFormZelvor()
{
    m_search->stopForExit();
    for (QWidget* control : findChildren<QWidget*>())
        control->blockSignals(true);
}

void TFormZelvor::connectEntry()
{
    // keyTyped only brings up the typing view; textChanged is what stores the term in the model.
    connect(m_c.ETeclado, &TermEntry::keyTyped, this, &TFormZelvor::ETecladoKeyPress);
    connect(m_c.ETeclado, &QLineEdit::textChanged, this, &TFormZelvor::ETecladoChange);
    connect(m_c.ETeclado, &TermEntry::entered, this, &TFormZelvor::ETecladoEnter);
    connect(m_c.ETeclado, &TermEntry::left, this, &TFormZelvor::ETecladoExit);
    connect(m_c.EFecha, &QLineEdit::textChanged, this, &TFormZelvor::EFechaChange);
    connect(m_c.ListBuscar, &QListWidget::itemClicked, this, &TFormZelvor::ListBuscarClick);
    // Both a click and a row change made with the keyboard record the selected hit.
    connect(m_c.ListBuscar, &QListWidget::currentRowChanged, this, &TFormZelvor::ListBuscarClick);
    connect(m_c.ListBuscar, &QListWidget::itemDoubleClicked, this, &TFormZelvor::ListBuscarDblClick);
}

// Only the user's choices run the change handlers, never an item selected by the program.
void TFormZelvor::connectSettings()
{
    // QComboBox::activated is emitted only for a user's choice, never for setCurrentIndex, which
    // is what keeps program selections silent.
    connect(m_c.ComboTipo, &QComboBox::activated, this, &TFormZelvor::ComboTipoChange);
    connect(m_c.ComboDistancia, &QComboBox::activated, this, &TFormZelvor::ComboDistanciaChange);
    connect(m_c.ComboBusqueda, &QComboBox::activated, this, &TFormZelvor::ComboBusquedaChange);
    connect(m_c.CBuscarSecun, &QComboBox::activated, this, &TFormZelvor::CBuscarSecunChange);
}

void TFormZelvor::connectCommands()
{
    // The false argument runs Primaria HSU, and true runs Primaria HNU.
    connect(m_c.BAceptar, &QPushButton::clicked, m_search, [this] { m_search->runPrimary(false); });
    connect(m_c.BAceptarNoAni, &QPushButton::clicked, m_search, [this] { m_search->runPrimary(true); });
    connect(m_c.BAceptar2, &QPushButton::clicked, m_search, &SearchCommands::runSecondary);
    connect(m_c.BParar, &QPushButton::clicked, this, &TFormZelvor::BPararClick);
    // Button n-1 in the array takes back command n, so BBorrar[0] is B-1 and BBorrar[8] is B-9.
    for (int n = 1; n <= 9; ++n)
        connect(m_c.BBorrar[static_cast<size_t>(n - 1)], &QPushButton::clicked, this, [this, n] { BBorrarClick(n); });
    connect(m_c.BMatriz, &QPushButton::clicked, this, &TFormZelvor::BMatrizClick);
    connect(m_c.BBiblia, &QToolButton::clicked, m_windows, &WindowCommands::openBible);
    connect(m_c.BHebra, &QToolButton::clicked, m_windows, &WindowCommands::openStrand);
    connect(m_c.BEstadistica, &QToolButton::clicked, m_windows, &WindowCommands::openStatistics);
    connect(m_c.BHistorico, &QPushButton::clicked, m_windows, &WindowCommands::openHistory);
    connect(m_c.BAyuda, &QToolButton::clicked, m_windows, &WindowCommands::openHelp);
    connect(m_c.BAcerca, &QToolButton::clicked, m_windows, &WindowCommands::openAbout);
    connect(m_c.BImprimir, &QToolButton::clicked, m_windows, &WindowCommands::printReport);
    connect(m_c.BSalvar, &QToolButton::clicked, m_windows, &WindowCommands::saveReport);
    connect(m_c.BSalvarMa, &QToolButton::clicked, m_windows, &WindowCommands::saveMatrices);
    connect(m_c.BExportar, &QToolButton::clicked, m_windows, &WindowCommands::exportResults);
    connect(m_c.BCargar, &QToolButton::clicked, m_windows, &WindowCommands::loadMatrices);
    connect(m_c.BSalir, &QPushButton::clicked, this, &TFormZelvor::BSalirClick);

    connect(m_search, &SearchCommands::searchStarted, this, [this](bool primary) {
        // Remembered for the ledger, which is told on searchFinished whether the search that just
        // closed was primary.
        m_primaryRunning = primary;
        // Only a primary search restarts the elapsed time from zero; a secondary one keeps adding
        // to the running total.
        if (primary) {
            m_runClock.resetElapsed();
            showElapsed();
        }
        // A primary search starts from the first hit.
        if (primary)
            m_view.indiceSeleccion = 0;
        m_runClock.setCounting(true);
    });
    connect(m_search, &SearchCommands::searchEnded, this, [this] { m_runClock.setCounting(false); });
    connect(m_search, &SearchCommands::searchFinished, this, &TFormZelvor::searchFinished);
    // A failed search is closed on the window's side the same way as a finished one, but only
    // searchFinished reaches the ledger below, so a search that ran out of memory is not recorded
    // as a trial.
    connect(m_search, &SearchCommands::searchFailed, this, &TFormZelvor::searchFinished);
    // Every search is a trial: the ledger works out its statistic on its own thread.
    connect(m_search, &SearchCommands::searchFinished, this, [this] {
        const zelvor::RunReport& report = m_search->lastReport();
        m_windows->ledger().searchClosed(m_model, m_primaryRunning, report.cancelled, report.found);
    });
    connect(&m_windows->ledger(), &TrialLedger::problem, this,
            [this](const QString& text) { Notices::showNotice(this, Captions::kNotice, text); });
}

// The boxes show their start items in cream: selecting from the program runs no change handler.
void TFormZelvor::selectDefaults()
{
    // selectNormal runs no handler, so the model is given the same four settings by hand just
    // after; the boxes and the model must agree from the start.
    m_c.ComboDistancia->selectNormal(zelvor::kDefaultDistanceIndex);
    m_c.CBuscarSecun->selectNormal(0);
    m_c.ComboBusqueda->selectNormal(static_cast<int>(zelvor::Direction::Completa));
    m_c.ComboTipo->selectNormal(static_cast<int>(zelvor::TermType::Normal));
    m_model.setDistanceIndex(zelvor::kDefaultDistanceIndex);
    m_model.setRule(zelvor::SecondaryRule::PrimeraCoincidencia);
    m_model.setDirection(zelvor::Direction::Completa);
    m_model.setTermType(zelvor::TermType::Normal);
}

bool TFormZelvor::isSearchRunning() const
{
    return m_search->isRunning();
}

const zelvor::RunReport& TFormZelvor::lastRunReport() const
{
    return m_search->lastReport();
}

// --- Start, activation, clock, leaving ------------------------------------------------------------------------

bool TFormZelvor::FormCreate()
{
    // The dialog lives only in this block, and the method returns true only when it was accepted.
    m_confirmaInicio = Answer::Unasked;
    {
        TFormInicio start(m_textoVersion);
        m_confirmaInicio = start.exec() == QDialog::Accepted ? Answer::Yes : Answer::No;
    }
    return m_confirmaInicio == Answer::Yes;
}

bool TFormZelvor::event(QEvent* event)
{
    // Activation is handled first, and the base class still processes the event normally.
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QWidget::event(event);
}

// Closing one of the program's own message boxes gives the window back its activation; that is no reason to
// reload, and a load that reports an unreadable file would otherwise report it again for ever.
void TFormZelvor::activated()
{
    // Example: with three notices seen, closing a fourth message box raises the count to four.
    // This activation only records four and skips the reload, and the next activation, still at
    // four, reloads.
    const int notices = Notices::openedCount();
    if (notices != m_noticesSeen) {
        m_noticesSeen = notices;
        return;
    }
    FormActivate();
}

void TFormZelvor::FormActivate()
{
    // There is no reload while a search runs, and none starts while another is still under way.
    if (m_loading || m_search->isRunning())
        return;
    m_loading = true;
    BCargaClick();
    m_loading = false;
}

void TFormZelvor::BCargaClick()
{
    // A chosen text is kept as it was loaded: only the corpus file is read again.
    if (m_texts->text()) {
        // The chosen text counts as loaded: the error panel goes, the length panel shows the
        // strand length grouped by the display locale, and the entry becomes writable and takes
        // the focus if it is enabled.
        m_model.loadText(m_texts->text());
        showCorpusStatus(zelvor::CorpusStatus::Loaded);
        m_c.PConTora->setText(LocaleTexts::groupedNumber(m_model.strand().length(), LocaleTexts::displayLocale()));
        m_c.ETeclado->setReadOnly(false);
        if (m_c.ETeclado->isEnabled())
            m_c.ETeclado->setFocus();
        return;
    }
    // The corpus is read from the filesystem form of the program folder. An unreadable corpus is
    // reported here, naming Datos/Biblia.Toh, and the method then leaves the entry and the panels
    // as they were.
    const zelvor::CorpusStatus status = m_model.loadCorpusFolder(QFileInfo(m_programFolder).filesystemFilePath());
    if (status == zelvor::CorpusStatus::Unreadable) {
        Notices::showError(this, MainTexts::kApplicationTitle,
                           MainTexts::kUnreadable + m_programFolder + "/Datos/Biblia.Toh");
        return;
    }
    showCorpusStatus(status);
    m_c.PConTora->setText(LocaleTexts::groupedNumber(m_model.strand().length(), LocaleTexts::displayLocale()));
    m_c.ETeclado->setReadOnly(false);
    if (m_c.ETeclado->isEnabled())
        m_c.ETeclado->setFocus();
}

bool TFormZelvor::holdsWork() const
{
    // Any typed term, history entry, primary hit or search record counts as work; an untouched
    // window holds none.
    return !m_model.typedTerm().empty() || !m_model.history().empty() || !m_model.primaryHits().empty() ||
           !m_model.searchRecords().empty();
}

void TFormZelvor::startOnText()
{
    // The keyboard shows the previous text's letters, so it is closed before the alphabet changes.
    if (m_keyboard)
        m_keyboard->close();
    // A fresh model drops every result, record and setting of the previous text; selectDefaults
    // then gives it and the boxes their start settings.
    m_model = zelvor::SearchModel();
    selectDefaults();
    m_settingsView.showType();
    {
        // With signals blocked, clearing the entry does not run ETecladoChange against the new
        // model.
        const QSignalBlocker quiet(m_c.ETeclado);
        m_c.ETeclado->clear();
    }
    m_view.indiceSeleccion = 0;
    m_runClock.resetElapsed();
    showElapsed();
    m_c.LedFichero->setValue(false);
    setWindowTitle(m_texts->caption());
    m_search->setCaption(m_texts->caption());
    m_c.PCastellano->setText(m_texts->banner());
    m_resultsView.showTyping();
    // The load must come before showAlphabet, which reads the alphabet and direction of the strand
    // just loaded.
    BCargaClick();
    showAlphabet();
    m_resultsView.showAll(m_model);
    m_entryView.show(m_model);
    m_states.apply(RunState::Ready, m_model.primaryEnabled(), m_model.secondaryEnabled());
}

// The entry and the type box on the text searched: its alphabet and direction, and only the transformations that
// mean something on it.
void TFormZelvor::showAlphabet()
{
    // With no alphabet, the entry gets none, the fonts take their default, and every type stays
    // enabled.
    const zelvor::Alphabet* alphabet = m_model.alphabet();
    const zelvor::Text* text = m_model.strand().source();
    {
        const QSignalBlocker quiet(m_c.ETeclado);
        // The entry is told whether the source text runs right to left; signals are blocked so
        // that setting the alphabet runs no change handler.
        m_c.ETeclado->setAlphabet(alphabet ? std::optional(*alphabet) : std::nullopt,
                                  text && text->about.direction == zelvor::WritingDirection::RightToLeft);
    }
    for (QWidget* shown : std::initializer_list<QWidget*>{m_c.ETeclado, m_c.EHebreo, m_c.MBusquedas})
        TermGlyphs::applyFont(shown, alphabet);
    for (const TermSlotControls& slot : m_c.termSlots) {
        TermGlyphs::applyFont(slot.legend, alphabet);
        TermGlyphs::applyFont(slot.form, alphabet);
    }
    // Types that typeAvailable rejects for this alphabet are greyed in the type box, so neither
    // the list nor the keys can choose them.
    for (int type = 0; type < m_c.ComboTipo->count(); ++type)
        m_c.ComboTipo->setItemEnabled(type, !alphabet ||
                                                zelvor::typeAvailable(static_cast<zelvor::TermType>(type), *alphabet));
}

void TFormZelvor::openKeyboard()
{
    const zelvor::Alphabet* alphabet = m_model.alphabet();
    // No keyboard is opened without an alphabet to lay out.
    if (!alphabet)
        return;
    // The keyboard is built on first use from each letter's glyph and its CP1252 key; later calls
    // only show it and raise it.
    if (!m_keyboard) {
        QStringList letters;
        QStringList keys;
        for (const zelvor::Letter& letter : alphabet->letters()) {
            letters << TermGlyphs::ofKeys(std::string(1, letter.key), alphabet);
            keys << Cp1252Text::toQt(std::string(1, letter.key));
        }
        const zelvor::Text* text = m_model.strand().source();
        m_keyboard = new TFormTeclado(letters, keys,
                                      text && text->about.direction == zelvor::WritingDirection::RightToLeft, this);
        m_keyboard->setAttribute(Qt::WA_DeleteOnClose);
        // Chosen letters and erasures go to the entry as typing would.
        connect(m_keyboard, &TFormTeclado::letterChosen, m_c.ETeclado, &TermEntry::typeCharacter);
        connect(m_keyboard, &TFormTeclado::eraseChosen, m_c.ETeclado, &TermEntry::eraseLast);
        placeBelow(m_keyboard, this);
    }
    m_keyboard->show();
    m_keyboard->raise();
}

void TFormZelvor::showCorpusStatus(zelvor::CorpusStatus status)
{
    switch (status) {
    // A newly created data file is reported twice and then, by falling through, treated like an
    // empty one: the error panel is placed over the window and raised above the other controls.
    case zelvor::CorpusStatus::Created:
        Notices::showError(this, Captions::kError, MainTexts::kDataFileError);
        Notices::showError(this, MainTexts::kCreatedCaption, MainTexts::kDataFileCreated);
        [[fallthrough]];
    case zelvor::CorpusStatus::Empty:
        m_c.PError->setText(MainTexts::kEmptyPanel);
        m_c.PError->move(125, 122);
        m_c.PError->show();
        m_c.PError->raise();
        break;
    case zelvor::CorpusStatus::Loaded:
        // A file that has been filled since the last load no longer deserves the error panel.
        m_c.PError->hide();
        break;
    case zelvor::CorpusStatus::TooLarge:
        // The limit is shown in MiB: shifting right by 20 divides by 1,048,576, so 8,388,608 bytes
        // would read 8.
        Notices::showError(this, Captions::kError, MainTexts::kDataFileTooLarge.arg(zelvor::kCorpusFileMaxBytes >> 20));
        break;
    // BCargaClick reports an unreadable corpus itself and returns before calling this.
    case zelvor::CorpusStatus::Unreadable:
        break;
    }
}

void TFormZelvor::TpersonalTimer()
{
    // The date goes to the third panel and the time to the fourth; the elapsed time moves only
    // while a search is counting.
    m_runClock.tick();
    m_c.statusPanels[2]->setText(m_runClock.dateText());
    m_c.statusPanels[3]->setText(m_runClock.timeText());
    if (m_runClock.counting())
        showElapsed();
}

void TFormZelvor::showElapsed()
{
    const ElapsedTime& elapsed = m_runClock.elapsed();
    m_c.LPHor->setText(ElapsedTime::twoDigits(elapsed.hours()));
    m_c.LPMin->setText(ElapsedTime::twoDigits(elapsed.minutes()));
    m_c.LPseg->setText(ElapsedTime::twoDigits(elapsed.seconds()));
}

void TFormZelvor::closeEvent(QCloseEvent* event)
{
    FormClose(event);
}

// The window never closes by itself: either the program ends, or the request is dropped.
void TFormZelvor::FormClose(QCloseEvent* event)
{
    // The event is ignored in every case: the program ends only through exitRequested, never by
    // this window closing.
    event->ignore();
    m_resultsView.hideNoHits();
    // The search time does not count while the window asks.
    m_runClock.setCounting(false);
    {
        TFormCerrar question(this);
        const int result = question.exec();
        // Dismissing the dialog without a choice leaves m_confirmaSalida as it was.
        if (result != TFormCerrar::Closed)
            m_confirmaSalida = result == TFormCerrar::Leave ? Answer::Yes : Answer::No;
    }
    if (m_confirmaSalida == Answer::Yes) {
        // The worker is stopped and waited for before the exit is requested.
        m_search->stopForExit();
        emit exitRequested(1);
        return;
    }
    // Counting resumes only if a search is still running after the dialog.
    m_runClock.setCounting(m_search->isRunning());
}

void TFormZelvor::BSalirClick()
{
    // close() goes through closeEvent, so the Salir button asks the same question as the title
    // bar.
    close();
}

// --- Term entry and settings ----------------------------------------------------------------------------------

void TFormZelvor::ETecladoKeyPress()
{
    // Only the typing view is shown here; the model is updated by ETecladoChange.
    m_resultsView.showTyping();
}

void TFormZelvor::ETecladoChange()
{
    if (m_search->isRunning())
        return;
    const std::string typed = m_c.ETeclado->keys();
    // The warning does not reject the input: the term is still stored below, and the focus returns
    // to the entry.
    if (zelvor::trimmed(typed).size() > static_cast<size_t>(zelvor::kMaxTermLength) ||
        m_model.formDisplay().size() > static_cast<size_t>(zelvor::kMaxTermLength)) {
        Notices::showError(this, Captions::kError, MainTexts::kTooLongTyped);
        m_c.ETeclado->setFocus();
    }
    m_model.setTypedTerm(typed);
    m_entryView.show(m_model);
    m_states.applyRule(m_model.primaryEnabled(), m_model.secondaryEnabled());
}

void TFormZelvor::ETecladoEnter()
{
    if (m_search->isRunning())
        return;
    m_c.ComboTipo->setEnabled(true);
    // Entering the term entry empties the date box when the model holds a date; signals are
    // blocked so that EFechaChange does not run and clear the entry in turn.
    if (!m_model.date().empty()) {
        const QSignalBlocker quiet(m_c.EFecha);
        m_c.EFecha->clear();
    }
    m_model.enterTermEntry();
    m_entryView.show(m_model);
    m_states.applyRule(m_model.primaryEnabled(), m_model.secondaryEnabled());
}

void TFormZelvor::ETecladoExit()
{
    if (m_search->isRunning())
        return;
    if (m_model.searchForm().size() > static_cast<size_t>(zelvor::kMaxTermLength) ||
        m_model.formDisplay().size() > static_cast<size_t>(zelvor::kMaxTermLength)) {
        Notices::showError(this, Captions::kError, MainTexts::kTooLongLeaving);
        m_c.ETeclado->setFocus();
    }
}

void TFormZelvor::EFechaChange()
{
    if (m_search->isRunning())
        return;
    // The date box text goes to the model as CP1252 bytes. The typed term is then cleared quietly,
    // and a year out of range empties the date box, again without running this handler.
    const zelvor::DateCheck check = m_model.setDate(Cp1252Text::fromQt(m_c.EFecha->text()));
    {
        const QSignalBlocker quiet(m_c.ETeclado);
        m_c.ETeclado->clear();
    }
    if (check == zelvor::DateCheck::OutOfRange) {
        Notices::showError(this, Captions::kError, MainTexts::kYearOutOfRange);
        const QSignalBlocker quiet(m_c.EFecha);
        m_c.EFecha->clear();
    }
    m_entryView.show(m_model);
    m_states.applyRule(m_model.primaryEnabled(), m_model.secondaryEnabled());
}

void TFormZelvor::ComboTipoChange()
{
    // A type choice changes the entry and the enabled commands, so both are redrawn; the panel
    // follows the box's new text.
    m_c.ComboTipo->applyChoiceColour();
    m_settingsView.showType();
    m_model.setTermType(static_cast<zelvor::TermType>(m_c.ComboTipo->currentIndex()));
    m_entryView.show(m_model);
    m_states.applyRule(m_model.primaryEnabled(), m_model.secondaryEnabled());
}

void TFormZelvor::ComboDistanciaChange()
{
    m_c.ComboDistancia->applyChoiceColour();
    // Only the model is updated here; unlike the type, these settings redraw neither the entry nor
    // the command states.
    m_model.setDistanceIndex(m_c.ComboDistancia->currentIndex());
}

void TFormZelvor::ComboBusquedaChange()
{
    m_c.ComboBusqueda->applyChoiceColour();
    m_model.setDirection(static_cast<zelvor::Direction>(m_c.ComboBusqueda->currentIndex()));
}

void TFormZelvor::CBuscarSecunChange()
{
    m_c.CBuscarSecun->applyChoiceColour();
    m_model.setRule(static_cast<zelvor::SecondaryRule>(m_c.CBuscarSecun->currentIndex()));
}

// --- Hit list and commands ------------------------------------------------------------------------------------

void TFormZelvor::ListBuscarClick()
{
    // During a search the selection is left alone; otherwise it takes the list's current row,
    // which is -1 when no row is current.
    if (!m_search->isRunning())
        m_view.indiceSeleccion = m_c.ListBuscar->currentRow();
}

void TFormZelvor::ListBuscarDblClick()
{
    // The row is recorded first, so the matrix opens on the double-clicked hit.
    ListBuscarClick();
    BMatrizClick();
}

void TFormZelvor::BPararClick()
{
    m_search->cancel();
}

void TFormZelvor::BBorrarClick(int command)
{
    m_search->takeBack(command);
}

void TFormZelvor::BMatrizClick()
{
    if (m_search->isRunning())
        return;
    // A selection of 0 or below opens the first hit, so -1 becomes 0; any other value is read
    // again from the list's current row, so 5 stays 5 if row 5 is still current.
    if (m_view.indiceSeleccion <= 0)
        m_view.indiceSeleccion = 0;
    else
        m_view.indiceSeleccion = m_c.ListBuscar->currentRow();
    m_windows->openMatrix();
}
