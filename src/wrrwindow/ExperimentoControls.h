#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <array>

class ControlChart;

// The controls of the word-pair experiment's window, by section.
struct ExperimentoControls
{
    // Texto y lista.
    QLabel* PTexto = nullptr;          // the text's name and its letters
    QPushButton* BCargar = nullptr;    // the pairs file, through the open dialog
    QLabel* PLista = nullptr;          // the file loaded
    QLabel* PResumenLista = nullptr;   // its people, names, dates and pairs
    QListWidget* ListAvisos = nullptr; // the words and people it left out, and why

    // Ajustes.
    QSpinBox* EPermutaciones = nullptr; // R; 0: no permutation test
    QLineEdit* ESemilla = nullptr;      // the permutations' seed, decimal
    QPushButton* BSemilla = nullptr;    // draws another seed
    QSpinBox* EHilos = nullptr;         // threads
    QComboBox* ComboFormula = nullptr;  // how D(w) counts its windows: printed or original

    // Ejecución.
    QPushButton* BIniciar = nullptr;
    QPushButton* BCancelar = nullptr;
    QProgressBar* ProgressExperimento = nullptr;
    QLabel* PEtapa = nullptr; // the stage, its progress, and how the run ended
    QLabel* PUsado = nullptr; // what the figures shown were computed with

    // Estadísticos: P1..P4, each with its rank among the R + 1 and rank / (R + 1).
    std::array<QLabel*, 4> PValor{};
    std::array<QLabel*, 4> PRango{};
    std::array<QLabel*, 4> PRelativo{};
    QLabel* PN = nullptr; // the pairs with a defined c, in all and in the subset

    // Pares and the permutations' histogram.
    QLabel* PPares = nullptr; // what the table holds
    QTableView* TPares = nullptr;
    QComboBox* ComboHistograma = nullptr; // which statistic the histogram shows
    ControlChart* Histograma = nullptr;

    QPushButton* BExportar = nullptr; // the table as CSV, or the whole experiment as JSON
    QPushButton* BAyuda = nullptr;    // the guide's chapter on the experiment
    QPushButton* BSalir = nullptr;
};

// Creates every control of the experiment's window on `window` and lays them out: the text, the list, the settings
// and the statistics on the left, the pairs and the histogram on the right, the buttons across the foot.
ExperimentoControls buildExperimentoControls(QWidget* window);
