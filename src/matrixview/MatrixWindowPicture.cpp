// The matrix window's picture of the matrix it shows, made from the results: what the window adds is its view.

#include "matrixview/MatrixPictureBuilder.h"
#include "matrixview/TFormMatriz.h"

MatrixPicture TFormMatriz::picture() const
{
    MatrixPictureView view;
    view.whiteBackground = m_modoFondo == 1;
    view.cursorCell = m_c.PCelda->text().toInt();
    view.footer = m_c.PPiePagina->text();
    view.logo = m_c.logo->pixmap().toImage();
    return buildMatrixPicture(m_model, m_indiceMatriz, view);
}
