#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <array>

// The controls of the matrix window, named as the window's designer named them.
struct MatrixControls
{
    QTableWidget* Matriz = nullptr;
    std::array<std::array<QLabel*, 20>, 10> markers{}; // PC11 .. PC1020: [term - 1][letter - 1]
    QFrame* LRIni = nullptr;
    QFrame* LRFin = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;

    std::array<QLabel*, 10> Color{};
    std::array<QLabel*, 10> PHebreo{};
    std::array<QLabel*, 10> PCont{};

    QLabel* PDir = nullptr;
    QLabel* PResulM = nullptr;
    QLabel* PResultado = nullptr;
    QLabel* PDir2 = nullptr;
    QLabel* PResulM2 = nullptr;
    QLabel* PResultado2 = nullptr;
    QLabel* LDes = nullptr;
    QLabel* PDesde = nullptr;
    QLabel* PHasta = nullptr;
    QLabel* PCelda = nullptr;
    QLabel* PDirectas = nullptr;
    QLabel* PInversas = nullptr;
    QLabel* PHebraSN = nullptr;
    QLabel* Pc1 = nullptr;
    QLabel* Pc2 = nullptr;

    QPushButton* BHistorico = nullptr;
    QPushButton* BImprimir = nullptr;
    QPushButton* BExportar = nullptr;
    QPushButton* BAnterior = nullptr;
    QPushButton* BSiguiente = nullptr;
    QPushButton* BSalir = nullptr;

    QFrame* footer = nullptr;
    QLabel* logo = nullptr;
    QLabel* PPiePagina = nullptr;
};

// Creates every control of the matrix window on `window` at its place, in the stacking order the window needs:
// grid, then the markers of term 1 up to term 10, then the red frame lines.
MatrixControls buildMatrixControls(QWidget* window);
