/*
 * Builds the experiment window's widgets and layouts and returns an ExperimentoControls holding a
 * pointer to each widget the window later fills or reacts to. A fixed-width left column stacks the
 * list section, the settings, the run row and the statistics grid. A right column holds the pairs
 * table and the permutation histogram, and a row of buttons closes the layout. Widgets get the
 * window or the left panel as parent, so Qt deletes them with it; the struct only points at them.
 * Iniciar, Cancelar and Exportar start disabled.
 */
#include "ExperimentoControls.h"

#include "controls/Colours.h"
#include "controls/ControlChart.h"
#include "controls/ProgramFonts.h"
#include "controls/SunkenPanel.h"
#include "controls/WindowPanels.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QThread>

using namespace WindowPanels;

namespace {

// Width of the left panel; the right column takes the rest of the window's width.
constexpr int kLeftWidth = 410;
// Width of the permutation and thread fields and of the seed button.
constexpr int kButtonWidth = 92;
// The most permutations a run takes: every permutation's P1..P4 are kept for the histogram, 32 bytes each.
constexpr int kMostPermutations = 1000000;
// Upper bound of the threads field.
constexpr int kMostThreads = 256;

// List section, top to bottom: the text panel, the load button with the list's note beside it, a
// summary line, and the notices list.
void addList(QWidget* window, ExperimentoControls& c, QVBoxLayout* column)
{
    column->addWidget(strip(window, "PTextoTitulo", QStringLiteral("Texto y lista de pares")));
    c.PTexto = value(window, "PTexto", 0, Colours::kAqua);
    c.PTexto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(row({caption(window, 56, QStringLiteral("Texto"),
                                   QStringLiteral(" El texto en que se buscan las L.S.E. de las palabras ")),
                           c.PTexto}));
    c.BCargar = button(window, "BCargar", 110, QStringLiteral("Cargar &lista ..."),
                       QStringLiteral(" Un fichero de pares: persona, papel (nombre o fecha), palabra y marca "));
    c.PLista = note(window, "PLista", Qt::black);
    column->addLayout(row({c.BCargar, c.PLista}));
    c.PResumenLista = note(window, "PResumenLista", Qt::black);
    column->addWidget(c.PResumenLista);
    c.ListAvisos = new QListWidget(window);
    c.ListAvisos->setObjectName("ListAvisos");
    c.ListAvisos->setFont(ProgramFonts::msSansSerif());
    // The fixed height shows a few notices; longer lists scroll vertically.
    c.ListAvisos->setFixedHeight(62);
    // A notice is a sentence: wrapped to the list's width rather than scrolled sideways.
    c.ListAvisos->setWordWrap(true);
    // Adjust lays the items out again whenever the list is resized, so wrapped notices follow the
    // new width.
    c.ListAvisos->setResizeMode(QListView::Adjust);
    c.ListAvisos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.ListAvisos->setToolTip(QStringLiteral(" Palabras y personas que la lista deja fuera, y por qué "));
    setPanelColours(c.ListAvisos, Colours::kCream, Colours::kMaroon);
    column->addWidget(c.ListAvisos);
}

// Settings section: permutations R, threads, the seed with its button, and the D(w) formula, all
// on a four-column grid.
void addSettings(QWidget* window, ExperimentoControls& c, QVBoxLayout* column)
{
    column->addWidget(strip(window, "PAjustes", QStringLiteral("Ajustes")));
    // Bounded by 0 and kMostPermutations and starting at 99999; per its caption, 0 means no
    // permutations.
    c.EPermutaciones = number(window, "EPermutaciones", kButtonWidth, 0, kMostPermutations, 99999);
    c.ESemilla = new QLineEdit(window);
    c.ESemilla->setObjectName("ESemilla");
    c.ESemilla->setFixedHeight(kRowHeight);
    // Accepts only digit strings of one to twenty characters, with no sign or spaces. The
    // validator is parented to the field, so it is deleted with it.
    c.ESemilla->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), c.ESemilla));
    setPanelColours(c.ESemilla, Colours::kCream, Qt::black);
    c.BSemilla =
        button(window, "BSemilla", kButtonWidth, QStringLiteral("&Otra"), QStringLiteral(" Otra semilla al azar "));
    // Starts at the machine's ideal thread count, and never below 1.
    c.EHilos = number(window, "EHilos", kButtonWidth, 1, kMostThreads, std::max(1, QThread::idealThreadCount()));
    // Item 0 is the printed formula and item 1 the original. In the tooltip's N(D), the two differ
    // only in D + 2 against D.
    c.ComboFormula = choice(window, "ComboFormula",
                            {QStringLiteral("Impresa (la publicada)"), QStringLiteral("Original (la del programa)")});
    c.ComboFormula->setToolTip(
        QStringLiteral(" Impresa: N(D) = (D - 1)(2L - (k - 1)(D + 2)).  Original: N(D) = (D - 1)(2L - (k - 1)D). "));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(6);
    // Row 0 holds permutations and threads. Row 1 holds the seed over columns 1–2 and its button
    // in column 3. Row 2 holds the formula over columns 1–3.
    grid->addWidget(caption(window, 110, QStringLiteral("Permutaciones R"),
                            QStringLiteral(" Emparejamientos al azar de nombres y fechas; 0: ninguno ")),
                    0, 0);
    grid->addWidget(c.EPermutaciones, 0, 1);
    grid->addWidget(caption(window, 110, QStringLiteral("Hilos"),
                            QStringLiteral(" Núcleos que calculan; el resultado no depende de ellos ")),
                    0, 2);
    grid->addWidget(c.EHilos, 0, 3);
    grid->addWidget(caption(window, 110, QStringLiteral("Semilla"),
                            QStringLiteral(" Con la misma semilla, las mismas permutaciones ")),
                    1, 0);
    grid->addWidget(c.ESemilla, 1, 1, 1, 2);
    grid->addWidget(c.BSemilla, 1, 3);
    grid->addWidget(caption(window, 110, QStringLiteral("Fórmula de D(w)"),
                            QStringLiteral(" Cómo se cuentan las posiciones al fijar el salto máximo D(w) ")),
                    2, 0);
    grid->addWidget(c.ComboFormula, 2, 1, 1, 3);
    // Only column 1 stretches, so the fields widen while the captions keep their set widths.
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
}

// Run row: start and cancel beside the progress bar, then the stage note below them.
void addRun(QWidget* window, ExperimentoControls& c, QVBoxLayout* column)
{
    c.BIniciar = button(window, "BIniciar", 80, QStringLiteral("&Iniciar"));
    c.BIniciar->setEnabled(false);
    c.BCancelar = button(window, "BCancelar", 80, QStringLiteral("&Cancelar"));
    c.BCancelar->setEnabled(false);
    c.ProgressExperimento = new QProgressBar(window);
    c.ProgressExperimento->setObjectName("ProgressExperimento");
    c.ProgressExperimento->setFixedHeight(16);
    // A range of 0 to 1 at value 0 shows an empty bar; a 0 to 0 range would make Qt show a busy
    // indicator instead.
    c.ProgressExperimento->setRange(0, 1);
    c.ProgressExperimento->setValue(0);
    c.ProgressExperimento->setFont(ProgramFonts::msSansSerif(9));
    // The style sheet replaces the platform look with a cream background, a gray border, navy
    // chunks and centred text.
    c.ProgressExperimento->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: 1px solid gray; text-align: center; } "
                       "QProgressBar::chunk { background: navy; }")
            .arg(Colours::kCream.name()));
    column->addLayout(row({c.BIniciar, c.BCancelar, c.ProgressExperimento}));
    c.PEtapa = note(window, "PEtapa", Colours::kNavy);
    column->addWidget(c.PEtapa);
}

// Statistics grid: a header row, then one row per statistic P1..P4 with its value, rank and rank /
// (R + 1), followed by the notes PN and PUsado.
void addStatistics(QWidget* window, ExperimentoControls& c, QVBoxLayout* column)
{
    column->addWidget(strip(window, "PEstadisticos", QStringLiteral("Estadísticos")));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->addWidget(caption(window, 0, QStringLiteral("Valor"),
                            QStringLiteral(" P1, P2: todos los pares; P3, P4: el subconjunto ")),
                    0, 1);
    grid->addWidget(caption(window, 0, QStringLiteral("Rango"),
                            QStringLiteral(" Puesto del valor real entre los R + 1 (1: el menor) ")),
                    0, 2);
    grid->addWidget(caption(window, 0, QStringLiteral("Rango / (R + 1)"),
                            QStringLiteral(" Se lee como una p: la parte de los emparejamientos que llegan al real ")),
                    0, 3);
    // Indexed like PValor, PRango and PRelativo, so entry s describes P(s + 1). The texts hold
    // non-ASCII letters, hence fromUtf8 below.
    static const char* const hints[] = {
        " P1: la probabilidad de tantos pares con c <= 0,2 o más, si c fuera uniforme ",
        " P2: la probabilidad de un producto de las c tan pequeño o menos, si c fuera uniforme ",
        " P3: P1 sobre el subconjunto ", " P4: P2 sobre el subconjunto "};
    for (int s = 0; s < 4; ++s) {
        const QString number = QString::number(s + 1);
        grid->addWidget(caption(window, 30, QStringLiteral("P") + number, QString::fromUtf8(hints[s])), s + 1, 0);
        // Object names such as PValor1..PValor4 carry the statistic's number.
        c.PValor[s] = value(window, QStringLiteral("PValor") + number, 0, Colours::kYellow);
        c.PRango[s] = value(window, QStringLiteral("PRango") + number, 0, Qt::white);
        c.PRelativo[s] = value(window, QStringLiteral("PRelativo") + number, 0, Colours::kLime);
        grid->addWidget(c.PValor[s], s + 1, 1);
        grid->addWidget(c.PRango[s], s + 1, 2);
        grid->addWidget(c.PRelativo[s], s + 1, 3);
    }
    // This int column shadows the layout parameter only inside the loop; the addLayout after the
    // loop uses the parameter.
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);
    column->addLayout(grid);
    c.PN = note(window, "PN", Qt::black);
    column->addWidget(c.PN);
    c.PUsado = note(window, "PUsado", Qt::black);
    column->addWidget(c.PUsado);
}

// The sections run in this order from top to bottom. The final stretch keeps them packed at the
// top when the panel is taller than they need.
QVBoxLayout* buildLeft(QWidget* window, ExperimentoControls& c)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    addList(window, c, column);
    column->addSpacing(4);
    addSettings(window, c, column);
    addRun(window, c, column);
    column->addSpacing(4);
    addStatistics(window, c, column);
    column->addStretch(1);
    return column;
}

// Right column: the pairs table, which takes the spare height, then the histogram with its
// statistic chooser.
QVBoxLayout* buildRight(QWidget* window, ExperimentoControls& c)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(strip(window, "PParesTitulo", QStringLiteral("Pares")));
    c.PPares = note(window, "PPares", Qt::black);
    column->addWidget(c.PPares);
    c.TPares = table(window, "TPares");
    c.TPares->setMinimumWidth(460);
    c.TPares->setMinimumHeight(160);
    // Interactive sections let the user resize columns, and the last column stretches to fill the
    // table's width.
    c.TPares->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    c.TPares->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(c.TPares, 1);
    column->addSpacing(4);
    column->addWidget(strip(window, "PHistogramaTitulo", QStringLiteral("Permutaciones")));
    c.ComboHistograma =
        choice(window, "ComboHistograma",
               {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4")});
    c.ComboHistograma->setFixedWidth(70);
    // P2 is the statistic shown at first.
    c.ComboHistograma->setCurrentIndex(1);
    column->addLayout(row({caption(window, 90, QStringLiteral("Estadístico"),
                                   QStringLiteral(" El estadístico cuyos valores en las permutaciones se muestran ")),
                           c.ComboHistograma, nullptr}));
    c.Histograma = new ControlChart(window);
    c.Histograma->setObjectName("Histograma");
    c.Histograma->setCountName(QStringLiteral("Permutaciones"));
    c.Histograma->setFixedHeight(170);
    column->addWidget(c.Histograma);
    return column;
}

} // namespace

ExperimentoControls buildExperimentoControls(QWidget* window)
{
    ExperimentoControls c;
    // Constructing the layout with the window as parent installs it on the window.
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);
    QLabel* heading =
        sunkenPanel(window, "PCabecera", {}, QStringLiteral("Experimento de pares   (Witztum, Rips y Rosenberg, 1994)"),
                    Colours::kDarkBlue, Qt::white);
    heading->setFixedHeight(26);
    heading->setFont(ProgramFonts::msSansSerif(13, true));
    root->addWidget(heading);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    // The left column lives in its own fixed-width widget, so its width holds at any window size.
    // Its widgets are built as children of that widget.
    auto* left = new QWidget(window);
    left->setObjectName("PIzquierda");
    left->setFixedWidth(kLeftWidth);
    QVBoxLayout* leftColumn = buildLeft(left, c);
    // Zero margins, so the left panel adds no margin of its own inside the root's 10-pixel margin.
    leftColumn->setContentsMargins(0, 0, 0, 0);
    left->setLayout(leftColumn);
    columns->addWidget(left);
    // Stretch 1 gives the right column all the width the left panel leaves.
    columns->addLayout(buildRight(window, c), 1);
    root->addLayout(columns, 1);

    c.BExportar = button(window, "BExportar", 100, QStringLiteral("E&xportar ..."),
                         QStringLiteral(" La tabla de pares en CSV, o todo el experimento en JSON "));
    // Export starts disabled, like Iniciar and Cancelar.
    c.BExportar->setEnabled(false);
    c.BAyuda = button(window, "BAyuda", 100, QStringLiteral("A&yuda"),
                      QStringLiteral(" Qué mide el experimento, cómo leerlo y sus críticas "));
    c.BSalir = button(window, "BSalir", 100, QStringLiteral("&Salir"));
    root->addLayout(row({c.BExportar, nullptr, c.BAyuda, c.BSalir}));
    return c;
}
