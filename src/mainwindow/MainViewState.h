#pragma once

// What the main window keeps of a run besides the results the model holds: how the user is looking at them. The
// matrix window starts on the selected hit and on the background chosen last, and hands both back when it closes;
// both last for the run.
struct MainViewState
{
    int indiceSeleccion = 0; // Indice_Seleccion: the hit list's selected line, 0-based
    int modoFondo = 2;       // Modo_Fondo: the matrix grid's background, 1 white or 2 grey
};
