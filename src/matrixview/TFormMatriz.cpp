/*
 * The matrix window: the constructor builds the controls, the score panel and the footer, and
 * connects the buttons, while Pc1, Pc2 and the grid's viewport reach the window through
 * eventFilter. The first show runs setUp(), which fills the panels, fonts and legend and then
 * draws the starting matrix in a fixed order: Crea_Matriz puts the letters, description, primary
 * marker texts and score, Crea_Colores01 places the primary markers and the frame lines, and
 * Carga_Campos places the secondary markers. Moving through the list runs only Crea_Matriz and
 * Carga_Campos. m_indiceMatriz and m_matrixText carry the matrix shown between these steps, and
 * the scorer is made once and kept.
 */
#include "TFormMatriz.h"

#include "controls/Cp1252Text.h"
#include "controls/ProgramFonts.h"
#include "controls/TermGlyphs.h"
#include "engine/Formats.h"
#include "engine/SearchModel.h"
#include "matrixview/LegendFit.h"
#include "matrixview/MatrixScoreBox.h"
#include "stats/RunStatistics.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

TFormMatriz::TFormMatriz(const zelvor::SearchModel& model, int indiceSeleccion, int modoFondo, const QString& dateText,
                         const QString& timeText, QWidget* parent)
    : QDialog(parent), m_model(model), m_indiceSeleccion(indiceSeleccion), m_export(this),
      m_modoFondo(modoFondo == 1 ? 1 : 2)
{
    setObjectName("FormMatriz");
    // Kept in m_title because showFooter() puts the same text in the footer strip.
    m_title = QStringLiteral(" Zelvor.     Matriz de Coincidencias. ") + "     " + dateText + "     " + timeText;
    setWindowTitle(m_title);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(797, 441);
    setAutoFillBackground(true);
    setStyleSheet("TFormMatriz { background: silver; }");
    // The controls must exist before the score panel, the footer, the event filters and the
    // connections below use them.
    m_c = buildMatrixControls(this);
    m_puntuacion = MatrixScoreBox::build(this);
    showFooter();
    // Mouse moves over the grid arrive at its viewport, not at the table, so the filter goes
    // there. Pc1 and Pc2 get their clicks through eventFilter as button releases.
    m_c.Matriz->viewport()->installEventFilter(this);
    m_c.Pc1->installEventFilter(this);
    m_c.Pc2->installEventFilter(this);
    connect(m_c.BSiguiente, &QPushButton::clicked, this, &TFormMatriz::BSiguienteClick);
    connect(m_c.BAnterior, &QPushButton::clicked, this, &TFormMatriz::BAnteriorClick);
    connect(m_c.BSalir, &QPushButton::clicked, this, &TFormMatriz::BSalirClick);
    connect(m_c.BImprimir, &QPushButton::clicked, this, &TFormMatriz::BImprimirClick);
    connect(m_c.BExportar, &QPushButton::clicked, this, &TFormMatriz::BExportarClick);
    connect(m_c.BHistorico, &QPushButton::clicked, this, &TFormMatriz::BHistoricoClick);
    connect(m_c.Matriz, &QTableWidget::currentCellChanged, this, &TFormMatriz::showCursorCell);
    // Both a move of the current cell and a click refresh the cell readout.
    connect(m_c.Matriz, &QTableWidget::cellClicked, this, &TFormMatriz::showCursorCell);
    applyBackground(m_modoFondo);
}

zelvor::MatrixLayout TFormMatriz::layout() const
{
    // The grid's first cell, wherever the style puts the grid's frame.
    const QRect first = m_c.Matriz->visualRect(m_c.Matriz->model()->index(0, 0));
    // The origin is cell (0,0) mapped into window coordinates. It is read again on each call, so
    // markers follow the grid wherever the style draws its frame.
    const QPoint origin = m_c.Matriz->viewport()->mapTo(this, first.topLeft());
    return zelvor::MatrixLayout({origin.x(), origin.y()}, rightToLeft());
}

bool TFormMatriz::rightToLeft() const
{
    // With no source text the grid reads left to right.
    const zelvor::Text* text = m_model.resultsStrand().source();
    return text && text->about.direction == zelvor::WritingDirection::RightToLeft;
}

QString TFormMatriz::glyph(char letter) const
{
    // One strand byte is passed as a one-byte view so that it goes through the same glyph mapping
    // as whole terms.
    return TermGlyphs::ofBytes(std::string_view(&letter, 1), m_model.resultsStrand().alphabet());
}

void TFormMatriz::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The set-up runs on the first show rather than in the constructor, and the flag keeps later
    // show events, such as restoring from a minimise, from running it again.
    if (!m_setUpDone) {
        m_setUpDone = true;
        setUp();
    }
}

// Runs when the window opens and again when the history window opened from it closes.
void TFormMatriz::setUp()
{
    // The second set of description fields appears only when slot 2 holds a term. Otherwise LDes
    // takes their place.
    const bool secondary = m_model.slot(2).occupied();
    m_c.PDir2->setVisible(secondary);
    m_c.PResulM2->setVisible(secondary);
    m_c.PResultado2->setVisible(secondary);
    m_c.LDes->setVisible(!secondary);
    showCursorCell();
    applyBackground(m_modoFondo);
    const zelvor::SearchCounts& panels = m_model.counts();
    m_c.PHebraSN->setText("Primaria Hebra Unida .. " + Cp1252Text::toQt(zelvor::strandModeText(panels.strandMode)));
    m_c.PDirectas->setText(QString::number(panels.direct));
    m_c.PInversas->setText(QString::number(panels.reverse));
    m_totalMatrices = static_cast<int>(m_model.matrices().size());
    m_c.PHasta->setText(QString::number(m_totalMatrices));
    const zelvor::Alphabet* alphabet = m_model.resultsStrand().alphabet();
    TermGlyphs::applyFont(m_c.Matriz, alphabet);
    for (const auto& term : m_c.markers) {
        for (QLabel* marker : term)
            TermGlyphs::applyFont(marker, alphabet);
    }
    for (QLabel* letters : m_c.PHebreo)
        TermGlyphs::applyFont(letters, alphabet);
    fillLegend();
    // A negative starting index is clamped to 0. This is always the index the window was opened
    // with, so a later setUp returns there.
    m_indiceMatriz = std::max(0, m_indiceSeleccion);
    // Crea_Matriz must run first: it stores m_matrixText, which Crea_Colores01 and Carga_Campos
    // read.
    Crea_Matriz();
    updateNavigation();
    m_c.PDesde->setText(QString::number(m_indiceMatriz + 1));
    Crea_Colores01();
    Carga_Campos();
}

void TFormMatriz::fillLegend()
{
    // Slots are numbered 1 to 10, and the legend controls are indexed k - 1.
    for (int k = 1; k <= 10; ++k) {
        const zelvor::TermSlot& slot = m_model.slot(k);
        const size_t i = static_cast<size_t>(k - 1);
        const zelvor::Alphabet* alphabet = m_model.resultsStrand().alphabet();
        const QString legend = TermGlyphs::lineWithTerm(zelvor::slotLegend(slot, k), slot.term, alphabet);
        const QString form = TermGlyphs::ofBytes(slot.form, alphabet);
        m_c.PCont[i]->setText(Cp1252Text::toQt(zelvor::countText(slot.count)));
        m_c.Color[i]->setToolTip(legend);
        m_c.PHebreo[i]->setToolTip(form);
        // Slot 1 is always shown, even when it is empty. Other slots show only when occupied, and
        // a hidden slot is fitted with empty text so that its label is cleared. The fit leaves two
        // pixels of the label's width spare.
        const bool shown = k == 1 || slot.occupied();
        const FittedLegend fitted =
            fitLegend(shown ? legend : QString(), TermGlyphs::fontFor(ProgramFonts::msSansSerif(), alphabet),
                      m_c.Color[i]->contentsRect().width() - 2);
        m_c.Color[i]->setFont(fitted.font);
        m_c.Color[i]->setText(fitted.text);
        m_c.PHebreo[i]->setText(shown ? form : QString());
    }
}

void TFormMatriz::updateNavigation()
{
    // Previous is enabled only for an index in 1..total-1, and Next only when there are at least
    // two matrices and this is not the last. With a total of 1 or 0, both buttons stay disabled.
    m_c.BAnterior->setEnabled(m_indiceMatriz > 0 && m_indiceMatriz < m_totalMatrices);
    m_c.BSiguiente->setEnabled(m_totalMatrices > 1 && m_indiceMatriz + 1 != m_totalMatrices);
}

void TFormMatriz::Crea_Matriz()
{
    // The text is kept in a member, because the marker and score steps that follow read it too.
    m_matrixText = m_model.matrixText(m_indiceMatriz);
    const std::string& matrix = m_matrixText;
    const zelvor::MatrixDescription description = zelvor::describeMatrix(m_model, m_indiceMatriz);
    m_c.PDir->setText(Cp1252Text::toQt(description.direction));
    m_c.PResulM->setText(Cp1252Text::toQt(description.number));
    m_c.PResultado->setText(Cp1252Text::toQt(description.position));
    if (description.secondary) {
        m_c.PDir2->setText(Cp1252Text::toQt(description.primaryDirection));
        m_c.PResulM2->setText(Cp1252Text::toQt(description.primaryNumber));
        m_c.PResultado2->setText(Cp1252Text::toQt(description.primaryPosition));
    }
    const zelvor::MatrixLayout grid = layout();
    // The 1400 cells are 25 rows of 56. Cell c goes to row (c - 1) / 56, so cell 57 starts row 1,
    // and its column comes from the layout, mirrored for right-to-left text. Cells past the end of
    // the text are left blank. Each call replaces every item, and the table deletes the old ones.
    for (int cell = 1; cell <= 1400; ++cell) {
        const QString text =
            cell <= static_cast<int>(matrix.size()) ? glyph(matrix[static_cast<size_t>(cell - 1)]) : QString();
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        m_c.Matriz->setItem((cell - 1) / 56, grid.shownColumn(cell), item);
    }
    // Only the primary markers' texts are set here: marker.letter is 1-based, and their positions
    // are set by Crea_Colores01.
    for (const zelvor::Marker& marker : zelvor::primaryMarkers(m_model, matrix))
        m_c.markers[0][static_cast<size_t>(marker.letter - 1)]->setText(glyph(marker.character));
    showScore();
}

void TFormMatriz::showScore()
{
    // The scorer is built at most once, and only when the run has secondary terms. The flag stops
    // the check from repeating when there are none.
    if (!m_scorerMade) {
        m_scorerMade = true;
        if (!zelvor::secondaryTerms(m_model).empty())
            m_scorer.emplace(zelvor::runProximityScorer(m_model));
    }
    const zelvor::ProximityResult scored =
        m_scorer ? m_scorer->score(m_matrixText) : zelvor::ProximityResult{zelvor::ProximityStatus::NoTerms, {}};
    if (scored.status != zelvor::ProximityStatus::Scored) {
        // Any status other than Scored shows "--". The hint names the missing secondary terms only
        // when no scorer exists, and no signal is emitted.
        MatrixScoreBox::show(m_puntuacion, std::nullopt, 0, !m_scorer);
        return;
    }
    MatrixScoreBox::show(m_puntuacion, scored.proximity, zelvor::pickedFrom(m_model), false);
    emit scoreShown(m_indiceMatriz, scored.proximity);
}

void TFormMatriz::Crea_Colores01()
{
    const std::vector<zelvor::Marker> markers = zelvor::primaryMarkers(m_model, m_matrixText);
    // With no primary markers, nothing is placed and the frame lines and side panels stay where
    // they were.
    if (markers.empty())
        return;
    for (const zelvor::Marker& marker : markers)
        placeMarker(marker);
    const zelvor::MatrixLayout grid = layout();
    // The frame's rows come from the first and last markers' cells: cell 120 gives row 119 / 56 =
    // 2.
    const int firstRow = (markers.front().cell - 1) / 56;
    const int lastRow = (markers.back().cell - 1) / 56;
    const int left = grid.left();
    // The two frame lines are 1 pixel high and 671 wide, and start at the grid's left edge.
    m_c.LRIni->setGeometry(left, grid.frameTop(firstRow), 671, 1);
    m_c.LRFin->setGeometry(left, grid.frameBottom(lastRow), 671, 1);
    m_c.Panel1->move(grid.frameLeft(), grid.markerOrigin(1).y - 1);
    m_c.Panel2->move(grid.frameRight(), grid.markerOrigin(1).y - 1);
}

void TFormMatriz::Carga_Campos()
{
    // The markers of terms 2 to 10 are hidden first, so that none left over from the previous
    // matrix remains when this matrix has fewer.
    for (int term = 2; term <= 10; ++term) {
        for (QLabel* marker : m_c.markers[static_cast<size_t>(term - 1)])
            marker->hide();
    }
    for (const zelvor::Marker& marker : zelvor::secondaryMarkers(m_model, m_indiceMatriz, m_matrixText))
        placeMarker(marker);
}

void TFormMatriz::placeMarker(const zelvor::Marker& marker)
{
    // Term and letter are 1-based, so both indices take 1 off.
    QLabel* label = m_c.markers[static_cast<size_t>(marker.term - 1)][static_cast<size_t>(marker.letter - 1)];
    const zelvor::MatrixLayout::Point origin = layout().markerOrigin(marker.cell);
    label->move(origin.x, origin.y);
    label->setText(glyph(marker.character));
    label->show();
}

void TFormMatriz::BSiguienteClick()
{
    // At the last matrix the click does nothing but make sure Next is disabled.
    if (m_indiceMatriz + 1 >= m_totalMatrices) {
        m_c.BSiguiente->setEnabled(false);
        return;
    }
    ++m_indiceMatriz;
    m_c.PDesde->setText(QString::number(m_indiceMatriz + 1));
    // Only the grid, the description, the score and the secondary markers are redrawn. The legend
    // and counters stay as setUp left them.
    Crea_Matriz();
    Carga_Campos();
    m_c.BAnterior->setEnabled(true);
    if (m_indiceMatriz + 1 >= m_totalMatrices)
        m_c.BSiguiente->setEnabled(false);
}

void TFormMatriz::BAnteriorClick()
{
    if (m_indiceMatriz <= 0) {
        m_c.BAnterior->setEnabled(false);
        return;
    }
    --m_indiceMatriz;
    m_c.PDesde->setText(QString::number(m_indiceMatriz + 1));
    Crea_Matriz();
    Carga_Campos();
    m_c.BSiguiente->setEnabled(true);
    // Back at index 0, Previous is disabled.
    if (m_indiceMatriz < 1)
        m_c.BAnterior->setEnabled(false);
}

void TFormMatriz::BSalirClick()
{
    // Accepting lets the opener tell a close by "&Salir" from any other close.
    accept();
}

void TFormMatriz::BHistoricoClick()
{
    // With no handler set, the click only moves focus and repeats the set-up.
    if (openHistory)
        openHistory();
    m_c.BSalir->setFocus();
    // The set-up starts again from where the window started, not from the matrix moved to.
    setUp();
}

void TFormMatriz::showCursorCell()
{
    // Before the cursor is anywhere, the readout shows the first cell.
    const int row = m_c.Matriz->currentRow();
    const int column = m_c.Matriz->currentColumn();
    // When there is no current cell, the row and column are -1, and the readout shows 1. Only the
    // mapping from cell to position is needed here, so the layout takes a zero origin.
    const int cell = row < 0 || column < 0 ? 1 : zelvor::MatrixLayout({}, rightToLeft()).cellShownAt(row, column);
    m_c.PCelda->setText(QString::number(cell));
}

void TFormMatriz::Pc1Click()
{
    applyBackground(1);
}

void TFormMatriz::Pc2Click()
{
    applyBackground(2);
}

void TFormMatriz::applyBackground(int modoFondo)
{
    m_modoFondo = modoFondo;
    // 1 means white, and any other value means grey.
    const QString colour = modoFondo == 1 ? "#FFFFFF" : "#C0C0C0";
    m_c.Matriz->setStyleSheet(
        QStringLiteral("QTableWidget { background: %1; color: black; gridline-color: #808080; }").arg(colour));
}

bool TFormMatriz::eventFilter(QObject* watched, QEvent* event)
{
    // A button release on Pc1 or Pc2 chooses the white or the grey background.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_c.Pc1)
            Pc1Click();
        else if (watched == m_c.Pc2)
            Pc2Click();
    }
    if (watched == m_c.Matriz->viewport() && event->type() == QEvent::MouseMove)
        showCursorCell();
    // The filter handles nothing further itself and leaves the decision to QDialog::eventFilter.
    return QDialog::eventFilter(watched, event);
}
