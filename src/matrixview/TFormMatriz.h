#pragma once

#include "matrixview/MatrixControls.h"
#include "matrixview/MatrixExportCommand.h"
#include "matrixview/MatrixLayout.h"
#include "matrixview/MatrixMarks.h"
#include "matrixview/MatrixPicture.h"
#include "stats/MatrixProximity.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QPrinter;

namespace zelvor {
class SearchModel;
}

// The matrix window: one matrix of the current list at a time as a 25 × 56 grid (each row from the right on a text
// read right to left, in the text's glyphs), every term's letters marked in its colour, moving through the list,
// reading cell numbers, switching the background, printing. It reads the results and changes nothing of them: whoever
// opens it takes back, once it is closed, the matrix it ended on (Indice_Matriz, when "&Salir" closed it: the dialog
// was accepted) and the background chosen (modoFondo).
class TFormMatriz : public QDialog
{
    Q_OBJECT

public:
    // Starts on matrix `indiceSeleccion` of the current list, on background `modoFondo` (1 white, 2 grey).
    // `dateText` and `timeText` are the main window's status bar texts, shown in the title.
    TFormMatriz(const zelvor::SearchModel& model, int indiceSeleccion, int modoFondo, const QString& dateText,
                const QString& timeText, QWidget* parent = nullptr);

    // The matrix shown (0-based in the current list).
    int Indice_Matriz() const { return m_indiceMatriz; }
    // Modo_Fondo: the background shown, 1 white or 2 grey.
    int modoFondo() const { return m_modoFondo; }
    const MatrixControls& controls() const { return m_c; }
    // "PPuntuacion": the score of the matrix on screen.
    QLabel* scoreBox() const { return m_puntuacion; }
    zelvor::MatrixLayout layout() const;

    // What the window shows, for printing and exporting: the grid's letters and markers, the frame, the legend,
    // the description fields and counters, and the footer with the title and the logo.
    MatrixPicture picture() const;
    // Draws the matrix page (MatrixPage) of picture() on one landscape page of `printer`, fitted to it.
    void printTo(QPrinter* printer);
    // "Exportar"; the tests answer its dialog and error box.
    MatrixExportCommand& exportCommand() { return m_export; }

    // Opens the history window ("&Hist."); the main window hands it.
    std::function<void()> openHistory;

signals:
    // A matrix was shown with its score (`matrixIndex` in the current list); only matrices that score.
    void scoreShown(int matrixIndex, const zelvor::MatrixProximity& proximity);

public slots:
    void BSiguienteClick();
    void BAnteriorClick();
    void BSalirClick();
    void BImprimirClick();
    void BExportarClick();
    void BHistoricoClick();
    void Pc1Click();
    void Pc2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    // The text of the results reads right to left: each row is shown mirrored.
    bool rightToLeft() const;
    // A strand byte of the results as the grid shows it.
    QString glyph(char letter) const;
    void fillLegend();
    void Crea_Matriz();
    void Crea_Colores01();
    void Carga_Campos();
    void placeMarker(const zelvor::Marker& marker);
    void showCursorCell();
    void applyBackground(int modoFondo);
    void updateNavigation();
    void showFooter();
    void showScore();

    const zelvor::SearchModel& m_model;
    MatrixControls m_c;
    int m_indiceSeleccion; // where the window starts
    QString m_title;
    MatrixExportCommand m_export;
    int m_modoFondo = 2;
    int m_indiceMatriz = 0;
    int m_totalMatrices = 0;
    std::string m_matrixText; // of the matrix shown
    bool m_setUpDone = false;
    QLabel* m_puntuacion = nullptr;
    // Of the run's secondary terms, made when the first matrix is shown; none without secondary terms.
    std::optional<zelvor::ProximityScorer> m_scorer;
    bool m_scorerMade = false;
};
