#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

class ControlChart;

// The controls of the statistics window, by section.
struct EstadisticaControls
{
    // Término primario.
    QLabel* ETermino = nullptr;        // the primary search form
    QSpinBox* ESaltoMinimo = nullptr;  // d_min
    QLabel* PContando = nullptr;       // "Contando ..." while the count runs
    QLabel* PObservadas = nullptr;     // X
    QLabel* PEsperadas = nullptr;      // E
    QLabel* PRazon = nullptr;          // X/E
    QLabel* PProbabilidad = nullptr;   // p
    QLabel* PDetalle = nullptr;        // skips, slots and the chance of one slot
    QLabel* PLecturaTermino = nullptr; // the figures read out in one plain sentence

    // Matrices.
    QLabel* PMatrices = nullptr; // what the table holds, or why it has no score
    QTableView* TMatrices = nullptr;

    // Registro de pruebas.
    QComboBox* ComboFamilia = nullptr; // this run, or the whole ledger
    QCheckBox* CBonferroni = nullptr;
    QCheckBox* CYekutieli = nullptr;
    QTableView* TRegistro = nullptr;
    QLabel* PRegistro = nullptr;       // the ledger's file and its size
    QLabel* PAvisoControles = nullptr; // Monte Carlo p-values that cannot survive the family's adjustment
    QLabel* PAvisoRegistro = nullptr;  // a ledger file left alone because it does not verify

    // Textos de control.
    QComboBox* ComboControl = nullptr;     // letras, palabras, versiculos
    QSpinBox* ERepeticiones = nullptr;     // R
    QLineEdit* ESemilla = nullptr;         // the seed, decimal
    QPushButton* BSemilla = nullptr;       // draws another seed
    QComboBox* ComboEstadistico = nullptr; // the term's count, or the best of H
    QPushButton* BIniciar = nullptr;
    QPushButton* BCancelar = nullptr;
    QProgressBar* ProgressControl = nullptr;
    QLabel* PRitmo = nullptr;          // runs per minute
    QLabel* PControlP = nullptr;       // the Monte Carlo p
    QLabel* PControlB = nullptr;       // how many controls reached the real value
    QLabel* PControlUsado = nullptr;   // the control, R, seed and term the shown result was run with
    QLabel* PLecturaControl = nullptr; // the result read out in one plain sentence
    ControlChart* Histograma = nullptr;

    QPushButton* BExperimento = nullptr; // the word-pair experiment on the run's text
    QPushButton* BAyuda = nullptr;       // the guide's chapter on the statistics
    QPushButton* BSalir = nullptr;
};

// Creates every control of the statistics window on `window` and lays them out: the term and the control texts on
// the left, the matrices on the right, the ledger across the foot.
EstadisticaControls buildEstadisticaControls(QWidget* window);
