#pragma once

#include "engine/SearchModel.h"
#include "mainwindow/CommandStates.h"
#include "mainwindow/EntryView.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainViewState.h"
#include "mainwindow/ResultsView.h"
#include "mainwindow/RunClock.h"
#include "mainwindow/SettingsView.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class SearchCommands;
class TextCommands;
class TFormTeclado;
class WindowCommands;

// The main window: the user's workplace and the owner of all the run's state (the search model). It loads the
// corpus whenever it becomes active, keeps the clock and the elapsed search time, enables its commands by run
// state, runs the searches, and ends the program through the close dialog.
class TFormZelvor : public QWidget
{
    Q_OBJECT

public:
    // `programFolder` holds Datos/Biblia.Toh; the program passes its executable's folder.
    explicit TFormZelvor(const QString& programFolder, QWidget* parent = nullptr);
    ~TFormZelvor() override;

    // The creation step's start dialog. False when the user declined: the program ends without showing this
    // window.
    bool FormCreate();
    // Runs each time the window becomes active: reloads the corpus, unless a search owns the model.
    void FormActivate();

    zelvor::SearchModel& model() { return m_model; }
    WindowCommands& windows() { return *m_windows; }
    SearchCommands& searchCommands() { return *m_search; }
    TextCommands& texts() { return *m_texts; }
    const QString& programFolder() const { return m_programFolder; }
    const QString& textoVersion() const { return m_textoVersion; }
    // The answers of the start dialog (`Confirma_Inicio`) and of the last close dialog (`Confirma_Salida`).
    enum class Answer
    {
        Unasked, // the dialog was not answered yet
        Yes,     // "&Aceptar"
        No       // "&Cancelar"; for the start dialog, any other way of closing it too
    };
    Q_ENUM(Answer)
    Answer confirmaInicio() const { return m_confirmaInicio; }
    Answer confirmaSalida() const { return m_confirmaSalida; }
    // En_Proceso: the search time counts.
    bool enProceso() const { return m_runClock.counting(); }
    const MainViewState& view() const { return m_view; }
    const ElapsedTime& elapsed() const { return m_runClock.elapsed(); }
    RunState runState() const { return m_states.state(); }
    bool isSearchRunning() const;
    const zelvor::RunReport& lastRunReport() const;

    // One tick of the one-second clock.
    void TpersonalTimer();

signals:
    // A search's closing step is over, or a search that ran out of memory left everything as it was.
    void searchFinished();
    // The user confirmed leaving: the program ends with this exit code.
    void exitRequested(int exitCode);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectEntry();
    void connectSettings();
    void connectCommands();
    void selectDefaults();

    void activated();
    void BCargaClick();
    // Whether there is work a change of text would clear: a term typed or any search's results.
    bool holdsWork() const;
    // The text changed: the window starts afresh on it, as when the program starts.
    void startOnText();
    void showAlphabet();
    // The on-screen keyboard of the text's letters, typing into the entry; one at a time, closed on a change of text.
    void openKeyboard();
    void showCorpusStatus(zelvor::CorpusStatus status);
    void FormClose(QCloseEvent* event);
    void showElapsed();

    void ETecladoKeyPress();
    void ETecladoChange();
    void ETecladoEnter();
    void ETecladoExit();
    void EFechaChange();
    void ComboTipoChange();
    void ComboDistanciaChange();
    void ComboBusquedaChange();
    void CBuscarSecunChange();
    void ListBuscarClick();
    void ListBuscarDblClick();

    void BPararClick();
    void BBorrarClick(int command);
    void BMatrizClick();
    void BSalirClick();

    QString m_programFolder;
    QString m_textoVersion;
    Answer m_confirmaInicio = Answer::Unasked;
    Answer m_confirmaSalida = Answer::Unasked;
    RunClock m_runClock;

    zelvor::SearchModel m_model;
    MainViewState m_view;
    MainControls m_c;
    CommandStates m_states;
    EntryView m_entryView;
    ResultsView m_resultsView;
    SettingsView m_settingsView;
    SearchCommands* m_search;
    WindowCommands* m_windows;
    TextCommands* m_texts;
    QPointer<TFormTeclado> m_keyboard;
    QTimer m_clock;
    bool m_loading = false;
    bool m_primaryRunning = false; // the search running (or last run) started with a primary search
    int m_noticesSeen;
};
