#pragma once

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;
class SettingBox;
class TALed;
class TBlinkLabel;
class TermEntry;

// One term slot on the right of the main window.
struct TermSlotControls
{
    QLabel* legend = nullptr; // PBuscarEsp k
    QLabel* swatch = nullptr; // the term's colour
    QLabel* form = nullptr;   // PBuscarHeb k
    QLabel* count = nullptr;  // PCont k
};

// The controls of the main window, created by the row builders. Their object names are the names the other
// windows and the tests find them by.
struct MainControls
{
    // Tool bar.
    QWidget* PCabecera = nullptr;
    QToolButton* BImprimir = nullptr;
    QToolButton* BSalvar = nullptr;
    QToolButton* BSalvarMa = nullptr;
    QToolButton* BExportar = nullptr;
    QToolButton* BCargar = nullptr;
    TALed* LedFichero = nullptr;
    QToolButton* BHebra = nullptr;
    QToolButton* BBiblia = nullptr;
    QLabel* PAviso = nullptr;
    QLabel* PCastellano = nullptr;
    QLabel* PError = nullptr;
    QToolButton* BEstadistica = nullptr;
    QToolButton* BTexto = nullptr; // the text searched, chosen from its menu
    QToolButton* BAyuda = nullptr;
    QToolButton* BAcerca = nullptr;

    // Input row.
    TermEntry* ETeclado = nullptr;
    QLabel* LContadorLatinos = nullptr;
    QLabel* PTipo = nullptr;
    QLabel* EHebreo = nullptr;
    QLabel* LContadorHebreo = nullptr;
    QWidget* PRepe = nullptr;
    TBlinkLabel* BlinkLabel1 = nullptr;
    QLabel* PCLetras = nullptr;
    SettingBox* CBuscarSecun = nullptr;
    SettingBox* ComboDistancia = nullptr;
    SettingBox* ComboBusqueda = nullptr;
    SettingBox* ComboTipo = nullptr;
    QLineEdit* EBuscar = nullptr; // hidden: the search form
    QLineEdit* EFecha = nullptr;  // hidden: the year of a replayed year search

    // Result row.
    QLabel* PContResul = nullptr;
    QLabel* PFIn = nullptr;
    QLabel* PDirectas = nullptr;
    QLabel* PInversas = nullptr;
    QLabel* PHebraSN = nullptr;

    // Hits, progress, history.
    QListWidget* ListBuscar = nullptr;
    QLabel* PGauge = nullptr;
    QProgressBar* Gauge1 = nullptr;
    TBlinkLabel* BL1 = nullptr;
    TBlinkLabel* BL2 = nullptr;
    QLabel* PCoincidencias = nullptr;
    QLabel* PContHistorico = nullptr;
    QLabel* LPHor = nullptr;
    QLabel* LPMin = nullptr;
    QLabel* LPseg = nullptr;
    QPlainTextEdit* MBusquedas = nullptr;
    QWidget* PNohay = nullptr;
    TBlinkLabel* LOpcionAbierta = nullptr;
    TALed* ALed1 = nullptr;
    TALed* ALed2 = nullptr;
    QLabel* PRBuscar = nullptr;
    QLabel* PEspere = nullptr;

    // Term slots 1..10 at index 0..9; erase buttons "B-1".."B-9" at index 0..8.
    std::array<TermSlotControls, 10> termSlots;
    std::array<QPushButton*, 9> BBorrar{};

    // Command bar.
    QPushButton* BAceptar = nullptr;
    QPushButton* BAceptarNoAni = nullptr;
    QPushButton* BParar = nullptr;
    QPushButton* BAceptar2 = nullptr;
    QPushButton* BMatriz = nullptr;
    QPushButton* BHistorico = nullptr;
    QPushButton* BSalir = nullptr;

    // Status bar.
    QWidget* StatusBar1 = nullptr;
    std::array<QLabel*, 5> statusPanels{};
    QLabel* PConTora = nullptr;
};
