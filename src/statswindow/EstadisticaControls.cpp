/*
 * Creates the statistics window's widgets, keeps a pointer to each in an EstadisticaControls and
 * lays them out: a heading, a fixed-width left column for the primary term's statistics and the
 * control-text run, a stretching right column with the matrix table and the control chart, the
 * trial ledger below both, and a row of buttons at the bottom. The builders fill the same struct
 * in turn and return or extend layouts that buildEstadisticaControls nests into the window's root
 * layout. Cancelar and Experimento start disabled.
 */
#include "EstadisticaControls.h"

#include "controls/Colours.h"
#include "controls/ControlChart.h"
#include "controls/ProgramFonts.h"
#include "controls/SunkenPanel.h"
#include "controls/WindowPanels.h"
#include "montecarlo/ControlKind.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QRegularExpressionValidator>

namespace {

using namespace WindowPanels;

// Every caption, value and box is one row high; the columns keep their widths and the tables take what is left.
constexpr int kRow = WindowPanels::kRowHeight;
// The left column's fixed width; the X/E value row in buildTerm is sized to fill it exactly, so
// changing a width there means changing this too.
constexpr int kLeftWidth = 410;
// Shared by the repetitions box and the seed button, which sit in the same grid column and so line
// up.
constexpr int kButtonWidth = 92;

// A label of one row, with a fixed width when one is given.
QLabel* sized(QLabel* label, int width = 0)
{
    label->setFixedHeight(kRow);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

QVBoxLayout* buildTerm(QWidget* window, EstadisticaControls& c)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(strip(window, "PTermino", QStringLiteral("Término primario")));
    c.ETermino = sized(sunkenPanel(window, "ETermino", {}, {}, Qt::black, Colours::kAqua, Qt::AlignLeft));
    c.ETermino->setIndent(4);
    c.ESaltoMinimo = number(window, "ESaltoMinimo", 50, 1, 1, 1);
    // PContando, a bold red note, ends the term row with a fixed 90-pixel width, so a change of
    // its text does not shift the row.
    c.PContando = note(window, "PContando", Colours::kRed);
    c.PContando->setFixedWidth(90);
    c.PContando->setFont(ProgramFonts::msSansSerif(11, true));
    column->addLayout(row({caption(window, 56, QStringLiteral("Término")), c.ETermino,
                           caption(window, 44, QStringLiteral("d mín."),
                                   QStringLiteral(" Salto mínimo contado: el salto 1 es el texto a la vista ")),
                           c.ESaltoMinimo, c.PContando}));

    // Each tooltip text is given to both a caption and its value, so hovering either shows the
    // same explanation.
    const QString observed = QStringLiteral(" Observadas: las veces que aparece el término ");
    const QString expected = QStringLiteral(" Esperadas: las que daría el azar con estas mismas letras ");
    const QString ratio = QStringLiteral(" Observadas / Esperadas ");
    const QString p = QStringLiteral(" Probabilidad de ver X o más por azar (Poisson) ");
    // 26 + 72 + 26 + 72 + 30 + 58 + 20 + 78 and seven gaps of 4: the column's width.
    c.PObservadas = value(window, "PObservadas", 72, Colours::kLime, observed);
    c.PEsperadas = value(window, "PEsperadas", 72, Qt::white, expected);
    c.PRazon = value(window, "PRazon", 58, Qt::white, ratio);
    c.PProbabilidad = value(window, "PProbabilidad", 78, Colours::kYellow, p);
    column->addLayout(row({caption(window, 26, QStringLiteral("X"), observed), c.PObservadas,
                           caption(window, 26, QStringLiteral("E"), expected), c.PEsperadas,
                           caption(window, 30, QStringLiteral("X/E"), ratio), c.PRazon,
                           caption(window, 20, QStringLiteral("p"), p), c.PProbabilidad}));
    c.PDetalle = note(window, "PDetalle", Qt::black);
    column->addWidget(c.PDetalle);
    c.PLecturaTermino = note(window, "PLecturaTermino", Colours::kNavy, 3);
    column->addWidget(c.PLecturaTermino);
    return column;
}

void addControlSettings(QWidget* window, EstadisticaControls& c, QVBoxLayout* column)
{
    // The entries are the texts controlName gives for each ControlKind, so the list follows that
    // function.
    c.ComboControl = choice(window, "ComboControl",
                            {QString(zelvor::controlName(zelvor::ControlKind::Letras)),
                             QString(zelvor::controlName(zelvor::ControlKind::Palabras)),
                             QString(zelvor::controlName(zelvor::ControlKind::Versiculos))});
    c.ERepeticiones = number(window, "ERepeticiones", kButtonWidth, 1, 1000000, 99);
    c.ESemilla = new QLineEdit(window);
    c.ESemilla->setObjectName("ESemilla");
    c.ESemilla->setFixedHeight(kRow);
    // The validator accepts only digits, one to twenty of them, and is parented to the edit, so it
    // is deleted with it.
    c.ESemilla->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), c.ESemilla));
    setPanelColours(c.ESemilla, Colours::kCream, Qt::black);
    c.BSemilla =
        button(window, "BSemilla", kButtonWidth, QStringLiteral("&Otra"), QStringLiteral(" Otra semilla al azar "));
    c.ComboEstadistico = choice(window, "ComboEstadistico",
                                {QStringLiteral("Recuento X del término primario (desde d mín.)"),
                                 QStringLiteral("Mejor puntuación de H (frente a la matriz elegida)")});

    // Four columns: captions in 0, boxes in the stretching column 1, the seed edit spanning 1..2
    // and the statistic list 1..3, with the repetitions box and seed button sharing column 3.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption(window, 70, QStringLiteral("Control"),
                            QStringLiteral(" Qué se baraja: letras, palabras o versículos ")),
                    0, 0);
    grid->addWidget(c.ComboControl, 0, 1);
    grid->addWidget(
        caption(window, 110, QStringLiteral("Repeticiones R"), QStringLiteral(" Textos de control que se barajan ")), 0,
        2);
    grid->addWidget(c.ERepeticiones, 0, 3);
    grid->addWidget(caption(window, 70, QStringLiteral("Semilla"),
                            QStringLiteral(" Con la misma semilla, los mismos textos de control ")),
                    1, 0);
    grid->addWidget(c.ESemilla, 1, 1, 1, 2);
    grid->addWidget(c.BSemilla, 1, 3);
    grid->addWidget(
        caption(window, 70, QStringLiteral("Estadístico"), QStringLiteral(" Lo que se mide en cada texto de control ")),
        2, 0);
    grid->addWidget(c.ComboEstadistico, 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
}

void addControlRun(QWidget* window, EstadisticaControls& c, QVBoxLayout* column)
{
    c.BIniciar = button(window, "BIniciar", 80, QStringLiteral("&Iniciar"));
    c.BCancelar = button(window, "BCancelar", 80, QStringLiteral("&Cancelar"));
    c.BCancelar->setEnabled(false);
    c.ProgressControl = new QProgressBar(window);
    c.ProgressControl->setObjectName("ProgressControl");
    c.ProgressControl->setFixedHeight(16);
    // A range of 0..1 at value 0 shows an empty bar; Qt draws a range of 0..0 as a busy indicator
    // instead.
    c.ProgressControl->setRange(0, 1);
    c.ProgressControl->setValue(0);
    c.ProgressControl->setFont(ProgramFonts::msSansSerif(9));
    c.ProgressControl->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: 1px solid gray; "
                                                    "text-align: center; } QProgressBar::chunk { background: navy; }")
                                         .arg(Colours::kCream.name()));
    c.PRitmo = note(window, "PRitmo", Qt::black);
    // Right-aligned in a fixed 106 pixels, so changing text in PRitmo never resizes the progress
    // bar beside it.
    c.PRitmo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.PRitmo->setFixedWidth(106);
    column->addLayout(row({c.BIniciar, c.BCancelar, c.ProgressControl, c.PRitmo}));

    c.PControlP = value(window, "PControlP", 90, Colours::kYellow);
    c.PControlB = note(window, "PControlB", Qt::black);
    column->addLayout(row({caption(window, 26, QStringLiteral("p"),
                                   QStringLiteral(" (1 + b) / (R + 1): b controles llegan al valor real ")),
                           c.PControlP, c.PControlB}));
    c.PControlUsado = note(window, "PControlUsado", Qt::black);
    column->addWidget(c.PControlUsado);
    c.PLecturaControl = note(window, "PLecturaControl", Colours::kNavy, 3);
    column->addWidget(c.PLecturaControl);
    // The stretch takes the column's spare height, keeping the rows above packed at the top.
    column->addStretch(1);
}

QVBoxLayout* buildLeft(QWidget* window, EstadisticaControls& c)
{
    QVBoxLayout* column = buildTerm(window, c);
    column->addSpacing(4);
    column->addWidget(strip(window, "PControl", QStringLiteral("Textos de control")));
    // Both helpers append to the same column, so this call order is the top-to-bottom order of the
    // control section.
    addControlSettings(window, c, column);
    addControlRun(window, c, column);
    return column;
}

QVBoxLayout* buildMatrices(QWidget* window, EstadisticaControls& c)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(strip(window, "PMatricesTitulo", QStringLiteral("Matrices")));
    c.PMatrices = note(window, "PMatrices", Qt::black);
    column->addWidget(c.PMatrices);
    c.TMatrices = table(window, "TMatrices");
    // Minimum sizes stop the layout from squeezing the table below a readable size in a small
    // window.
    c.TMatrices->setMinimumWidth(420);
    c.TMatrices->setMinimumHeight(120);
    c.TMatrices->horizontalHeader()->setStretchLastSection(true);
    // Stretch factor 1: within this column the table takes the spare height, while the chart below
    // keeps its fixed 150 pixels.
    column->addWidget(c.TMatrices, 1);
    // The control run's values, under the matrices: the left column holds its settings and its result.
    column->addSpacing(4);
    column->addWidget(strip(window, "PHistogramaTitulo", QStringLiteral("Valores de los textos de control")));
    c.Histograma = new ControlChart(window);
    c.Histograma->setObjectName("Histograma");
    c.Histograma->setFixedHeight(150);
    column->addWidget(c.Histograma);
    return column;
}

QVBoxLayout* buildLedger(QWidget* window, EstadisticaControls& c)
{
    auto* section = new QVBoxLayout;
    section->setSpacing(4);
    section->addWidget(strip(window, "PRegistroTitulo", QStringLiteral("Registro de pruebas")));
    c.ComboFamilia =
        choice(window, "ComboFamilia", {QStringLiteral("Pruebas de esta sesión"), QStringLiteral("Todo el registro")});
    c.ComboFamilia->setFixedWidth(170);
    c.ComboFamilia->setToolTip(QStringLiteral(" La familia de pruebas sobre la que se ajustan los p "));
    c.CBonferroni = new QCheckBox(QStringLiteral("Bonferroni"), window);
    c.CBonferroni->setObjectName("CBonferroni");
    c.CYekutieli = new QCheckBox(QStringLiteral("Benjamini-Yekutieli"), window);
    c.CYekutieli->setObjectName("CYekutieli");
    c.PRegistro = note(window, "PRegistro", Qt::black);
    QHBoxLayout* filters = row({c.ComboFamilia, c.CBonferroni, c.CYekutieli, c.PRegistro});
    filters->setSpacing(12);
    // The stretch goes to the fourth item, PRegistro, so the note takes the spare width and the
    // list and check boxes keep their sizes.
    filters->setStretch(3, 1);
    section->addLayout(filters);
    c.TRegistro = table(window, "TRegistro");
    // About five rows; a taller window gives its extra height to the matrices above.
    c.TRegistro->setFixedHeight(100);
    // Every column as wide as its longest text, the last one taking the spare width: the table scrolls sideways
    // before any column is cut.
    c.TRegistro->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    c.TRegistro->horizontalHeader()->setStretchLastSection(true);
    section->addWidget(c.TRegistro, 1);
    c.PAvisoControles = note(window, "PAvisoControles", Colours::kRed);
    section->addWidget(c.PAvisoControles);
    c.PAvisoRegistro = note(window, "PAvisoRegistro", Colours::kRed, 2);
    section->addWidget(c.PAvisoRegistro);
    return section;
}

} // namespace

EstadisticaControls buildEstadisticaControls(QWidget* window)
{
    EstadisticaControls c;
    // Constructing the layout with the window as argument installs it as the window's layout.
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);
    QLabel* heading =
        sunkenPanel(window, "PCabecera", {}, QStringLiteral("¿Puede ser casualidad?   Estadística de la búsqueda"),
                    Colours::kDarkBlue, Qt::white);
    heading->setFixedHeight(26);
    heading->setFont(ProgramFonts::msSansSerif(13, true));
    root->addWidget(heading);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    auto* left = new QWidget(window);
    left->setFixedWidth(kLeftWidth);
    // The column's widgets are created with the window as parent; setting the layout on left
    // reparents them to left, and zero margins keep them flush with the root's 10-pixel margin.
    QVBoxLayout* leftColumn = buildLeft(window, c);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    left->setLayout(leftColumn);
    columns->addWidget(left);
    // Stretch 1 gives the matrices column all width beyond the fixed left column.
    columns->addLayout(buildMatrices(window, c), 1);
    // Only the columns row stretches; the ledger section keeps its own height.
    root->addLayout(columns, 1);
    root->addLayout(buildLedger(window, c));

    c.BExperimento =
        button(window, "BExperimento", 150, QStringLiteral("E&xperimento de pares"),
               QStringLiteral(" Nombres y fechas de una lista: ¿sus L.S.E. están más juntas que al azar? "));
    c.BExperimento->setEnabled(false);
    c.BAyuda = button(window, "BAyuda", 100, QStringLiteral("A&yuda"),
                      QStringLiteral(" Qué significan estas cifras y cómo leerlas "));
    c.BSalir = button(window, "BSalir", 100, QStringLiteral("&Salir"));
    root->addLayout(row({c.BExperimento, nullptr, c.BAyuda, c.BSalir}));
    return c;
}
