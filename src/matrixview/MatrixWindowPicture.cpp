// The matrix window's picture of itself, read from its controls.

#include "controls/Colours.h"
#include "matrixview/TFormMatriz.h"

namespace {

// The 0-based grid row holding window pixel row `y`, or -1 outside the grid.
int gridRow(const zelvor::MatrixLayout& grid, int y)
{
    const int cell = grid.cellAt({grid.cellOrigin(1).x, y});
    return cell > 0 ? (cell - 1) / MatrixPicture::kColumns : -1;
}

MatrixPicture::Description description(const QLabel* direction, const QLabel* number, const QLabel* position)
{
    return {direction->text(), number->text(), position->text()};
}

} // namespace

MatrixPicture TFormMatriz::picture() const
{
    MatrixPicture picture;
    for (int cell = 1; cell <= MatrixPicture::kCells; ++cell) {
        const QTableWidgetItem* item =
            m_c.Matriz->item((cell - 1) / MatrixPicture::kColumns, (cell - 1) % MatrixPicture::kColumns);
        picture.cells[static_cast<size_t>(cell - 1)].letter = item ? item->text() : QString();
    }
    // Markers stack by term number, so a later term's marker is the one seen in a shared cell.
    const zelvor::MatrixLayout grid = layout();
    for (int term = 1; term <= MatrixPicture::kTerms; ++term) {
        for (const QLabel* marker : m_c.markers[static_cast<size_t>(term - 1)]) {
            if (marker->isHidden())
                continue;
            const QPoint centre = marker->geometry().center();
            const int cell = grid.cellAt({centre.x(), centre.y()});
            if (cell == 0)
                continue;
            picture.cells[static_cast<size_t>(cell - 1)] = {marker->text(), Colours::termColour(term)};
        }
    }
    picture.whiteBackground = m_modoFondo == 1;
    // The frame lines lie on the grid lines just outside the primary term's first and last rows.
    picture.frameFirstRow = gridRow(grid, m_c.LRIni->y() + 2);
    picture.frameLastRow = gridRow(grid, m_c.LRFin->y() - 2);

    for (int k = 1; k <= MatrixPicture::kTerms; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        picture.legend[i] = {Colours::termColour(k), m_c.Color[i]->text(), m_c.PHebreo[i]->text(),
                             m_c.PCont[i]->text()};
    }
    picture.shown = description(m_c.PDir, m_c.PResulM, m_c.PResultado);
    if (!m_c.PResulM2->isHidden())
        picture.primary = description(m_c.PDir2, m_c.PResulM2, m_c.PResultado2);
    picture.primaryLabel = m_c.LDes->text();
    picture.matrixNumber = m_c.PDesde->text();
    picture.matrixTotal = m_c.PHasta->text();
    picture.cursorCell = m_c.PCelda->text();
    picture.directHits = m_c.PDirectas->text();
    picture.inverseHits = m_c.PInversas->text();
    picture.strandJoined = m_c.PHebraSN->text();
    picture.score = m_puntuacion->text();

    picture.footer = m_c.PPiePagina->text();
    picture.logo = m_c.logo->pixmap().toImage();
    picture.font = m_c.Matriz->font();
    picture.labelFont = m_c.LDes->font();
    picture.footerFont = m_c.PPiePagina->font();
    return picture;
}
