#include "EstadisticaControls.h"

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/SunkenPanel.h"
#include "montecarlo/ControlKind.h"
#include "statswindow/ControlChart.h"

#include <QHeaderView>
#include <QRegularExpressionValidator>

namespace {

// The left column holds the term and the control texts, the right one the matrices; the ledger runs across the
// foot of the window.
constexpr int kLeft = 10;
constexpr int kRight = 430;
constexpr int kLeftWidth = 410;
constexpr int kRightWidth = 420;
constexpr int kWidth = kRight + kRightWidth - kLeft;
constexpr int kLedgerTop = 480;
constexpr int kRow = 20;

// A section's title: white on a navy strip.
void strip(QWidget* window, const QString& name, QRect geometry, const QString& text)
{
    QLabel* title = sunkenPanel(window, name, geometry, text, Colours::kNavy, Qt::white, Qt::AlignLeft);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setIndent(6);
    title->setFont(ProgramFonts::msSansSerif(11, true));
}

// A caption in a cream box.
QLabel* caption(QWidget* window, QRect geometry, const QString& text, const QString& hint = {})
{
    QLabel* label = sunkenPanel(window, {}, geometry, text, Colours::kCream, Qt::black);
    label->setToolTip(hint);
    return label;
}

// A value: light digits on black.
QLabel* value(QWidget* window, const QString& name, QRect geometry, const QColor& digits, const QString& hint = {})
{
    QLabel* label = sunkenPanel(window, name, geometry, {}, Qt::black, digits, Qt::AlignRight);
    label->setIndent(3);
    label->setToolTip(hint);
    return label;
}

QPushButton* button(QWidget* window, const QString& name, QRect geometry, const QString& text, const QString& hint = {})
{
    auto* created = new QPushButton(text, window);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setCursor(Qt::PointingHandCursor);
    created->setAutoDefault(false);
    created->setToolTip(hint);
    return created;
}

QComboBox* choice(QWidget* window, const QString& name, QRect geometry, const QStringList& items)
{
    auto* box = new QComboBox(window);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->addItems(items);
    setPanelColours(box, Colours::kCream, Qt::black);
    return box;
}

QSpinBox* number(QWidget* window, const QString& name, QRect geometry, int minimum, int maximum, int start)
{
    auto* box = new QSpinBox(window);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setRange(minimum, maximum);
    box->setValue(start);
    box->setAlignment(Qt::AlignRight);
    box->setKeyboardTracking(false); // a value counts once it is complete, not at every key
    setPanelColours(box, Colours::kCream, Qt::black);
    return box;
}

QTableView* table(QWidget* window, const QString& name, QRect geometry)
{
    auto* view = new QTableView(window);
    view->setObjectName(name);
    view->setGeometry(geometry);
    view->setFont(ProgramFonts::msSansSerif());
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(true);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(16);
    view->horizontalHeader()->setFont(ProgramFonts::msSansSerif());
    view->horizontalHeader()->setHighlightSections(false);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Colours::kCream);
    palette.setColor(QPalette::AlternateBase, QColor(246, 234, 196));
    palette.setColor(QPalette::Highlight, Colours::kNavy);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    view->setPalette(palette);
    return view;
}

void buildTerm(QWidget* window, EstadisticaControls& c)
{
    strip(window, "PTermino", {kLeft, 44, kLeftWidth, kRow}, QStringLiteral("Término primario"));
    caption(window, {kLeft, 70, 56, kRow}, QStringLiteral("Término"));
    c.ETermino =
        sunkenPanel(window, "ETermino", {kLeft + 60, 70, 150, kRow}, {}, Qt::black, Colours::kAqua, Qt::AlignLeft);
    c.ETermino->setIndent(4);
    caption(window, {kLeft + 216, 70, 44, kRow}, QStringLiteral("d mín."),
            QStringLiteral(" Salto mínimo contado: el salto 1 es el texto a la vista "));
    c.ESaltoMinimo = number(window, "ESaltoMinimo", {kLeft + 264, 70, 50, kRow}, 1, 1, 1);
    c.PContando = sunkenPanel(window, "PContando", {kLeft + 320, 70, 90, kRow}, {}, Colours::kSilver, Colours::kRed);
    c.PContando->setFrameStyle(QFrame::NoFrame);
    c.PContando->setFont(ProgramFonts::msSansSerif(11, true));

    const int y = 96;
    caption(window, {kLeft, y, 26, kRow}, QStringLiteral("X"), QStringLiteral(" Observadas "));
    c.PObservadas =
        value(window, "PObservadas", {kLeft + 28, y, 74, kRow}, Colours::kLime, QStringLiteral(" Observadas "));
    caption(window, {kLeft + 106, y, 26, kRow}, QStringLiteral("E"), QStringLiteral(" Esperadas "));
    c.PEsperadas = value(window, "PEsperadas", {kLeft + 134, y, 74, kRow}, Qt::white, QStringLiteral(" Esperadas "));
    caption(window, {kLeft + 212, y, 30, kRow}, QStringLiteral("X/E"), QStringLiteral(" Observadas / Esperadas "));
    c.PRazon =
        value(window, "PRazon", {kLeft + 244, y, 60, kRow}, Qt::white, QStringLiteral(" Observadas / Esperadas "));
    caption(window, {kLeft + 308, y, 20, kRow}, QStringLiteral("p"),
            QStringLiteral(" Probabilidad de ver X o más por azar (Poisson) "));
    c.PProbabilidad = value(window, "PProbabilidad", {kLeft + 330, y, 80, kRow}, Colours::kYellow,
                            QStringLiteral(" Probabilidad de ver X o más por azar (Poisson) "));
    c.PDetalle =
        sunkenPanel(window, "PDetalle", {kLeft, 120, kLeftWidth, kRow}, {}, Colours::kSilver, Qt::black, Qt::AlignLeft);
    c.PDetalle->setFrameStyle(QFrame::NoFrame);
}

void buildControls(QWidget* window, EstadisticaControls& c)
{
    strip(window, "PControl", {kLeft, 150, kLeftWidth, kRow}, QStringLiteral("Textos de control"));
    caption(window, {kLeft, 176, 70, kRow}, QStringLiteral("Control"),
            QStringLiteral(" Qué se baraja: letras, palabras o versículos "));
    c.ComboControl = choice(window, "ComboControl", {kLeft + 74, 176, 120, kRow},
                            {QString(zelvor::controlName(zelvor::ControlKind::Letras)),
                             QString(zelvor::controlName(zelvor::ControlKind::Palabras)),
                             QString(zelvor::controlName(zelvor::ControlKind::Versiculos))});
    caption(window, {kLeft + 204, 176, 110, kRow}, QStringLiteral("Repeticiones R"),
            QStringLiteral(" Textos de control que se barajan "));
    c.ERepeticiones = number(window, "ERepeticiones", {kLeft + 318, 176, 92, kRow}, 1, 1000000, 99);

    caption(window, {kLeft, 202, 70, kRow}, QStringLiteral("Semilla"),
            QStringLiteral(" Con la misma semilla, los mismos textos de control "));
    c.ESemilla = new QLineEdit(window);
    c.ESemilla->setObjectName("ESemilla");
    c.ESemilla->setGeometry(kLeft + 74, 202, 240, kRow);
    c.ESemilla->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,20}"), c.ESemilla));
    setPanelColours(c.ESemilla, Colours::kCream, Qt::black);
    c.BSemilla = button(window, "BSemilla", {kLeft + 318, 201, 92, 22}, QStringLiteral("&Otra"),
                        QStringLiteral(" Otra semilla al azar "));

    caption(window, {kLeft, 228, 70, kRow}, QStringLiteral("Estadístico"),
            QStringLiteral(" Lo que se mide en cada texto de control "));
    c.ComboEstadistico = choice(window, "ComboEstadistico", {kLeft + 74, 228, 336, kRow},
                                {QStringLiteral("Recuento X del término primario (desde d mín.)"),
                                 QStringLiteral("Mejor puntuación de H (frente a la matriz elegida)")});

    c.BIniciar = button(window, "BIniciar", {kLeft, 254, 80, 24}, QStringLiteral("&Iniciar"));
    c.BCancelar = button(window, "BCancelar", {kLeft + 84, 254, 80, 24}, QStringLiteral("&Cancelar"));
    c.BCancelar->setEnabled(false);
    c.ProgressControl = new QProgressBar(window);
    c.ProgressControl->setObjectName("ProgressControl");
    c.ProgressControl->setGeometry(kLeft + 170, 258, 130, 16);
    c.ProgressControl->setRange(0, 1);
    c.ProgressControl->setValue(0);
    c.ProgressControl->setFont(ProgramFonts::msSansSerif(9));
    c.ProgressControl->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: 1px solid gray; "
                                                    "text-align: center; } QProgressBar::chunk { background: navy; }")
                                         .arg(Colours::kCream.name()));
    c.PRitmo =
        sunkenPanel(window, "PRitmo", {kLeft + 304, 256, 106, kRow}, {}, Colours::kSilver, Qt::black, Qt::AlignRight);
    c.PRitmo->setFrameStyle(QFrame::NoFrame);

    caption(window, {kLeft, 284, 26, kRow}, QStringLiteral("p"),
            QStringLiteral(" (1 + b) / (R + 1): b controles llegan al valor real "));
    c.PControlP = value(window, "PControlP", {kLeft + 28, 284, 90, kRow}, Colours::kYellow);
    c.PControlB =
        sunkenPanel(window, "PControlB", {kLeft + 124, 284, 286, kRow}, {}, Colours::kSilver, Qt::black, Qt::AlignLeft);
    c.PControlB->setFrameStyle(QFrame::NoFrame);

    c.Histograma = new ControlChart(window);
    c.Histograma->setObjectName("Histograma");
    c.Histograma->setGeometry(kLeft, 310, kLeftWidth, 162);
}

void buildMatrices(QWidget* window, EstadisticaControls& c)
{
    strip(window, "PMatricesTitulo", {kRight, 44, kRightWidth, kRow}, QStringLiteral("Matrices"));
    c.PMatrices =
        sunkenPanel(window, "PMatrices", {kRight, 66, kRightWidth, 18}, {}, Colours::kSilver, Qt::black, Qt::AlignLeft);
    c.PMatrices->setFrameStyle(QFrame::NoFrame);
    c.TMatrices = table(window, "TMatrices", {kRight, 86, kRightWidth, 386});
    c.TMatrices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void buildLedger(QWidget* window, EstadisticaControls& c)
{
    strip(window, "PRegistroTitulo", {kLeft, kLedgerTop, kWidth, kRow}, QStringLiteral("Registro de pruebas"));
    const int filters = kLedgerTop + 24;
    c.ComboFamilia = choice(window, "ComboFamilia", {kLeft, filters, 170, kRow},
                            {QStringLiteral("Pruebas de esta sesión"), QStringLiteral("Todo el registro")});
    c.ComboFamilia->setToolTip(QStringLiteral(" La familia de pruebas sobre la que se ajustan los p "));
    c.CBonferroni = new QCheckBox(QStringLiteral("Bonferroni"), window);
    c.CBonferroni->setObjectName("CBonferroni");
    c.CBonferroni->setGeometry(kLeft + 184, filters, 90, kRow);
    c.CYekutieli = new QCheckBox(QStringLiteral("Benjamini-Yekutieli"), window);
    c.CYekutieli->setObjectName("CYekutieli");
    c.CYekutieli->setGeometry(kLeft + 280, filters, 144, kRow);
    c.PRegistro = sunkenPanel(window, "PRegistro", {kLeft + 430, filters, kWidth - 430, kRow}, {}, Colours::kSilver,
                              Qt::black, Qt::AlignLeft);
    c.PRegistro->setFrameStyle(QFrame::NoFrame);
    c.TRegistro = table(window, "TRegistro", {kLeft, filters + 24, kWidth, 84});
    c.PAvisoControles = sunkenPanel(window, "PAvisoControles", {kLeft, filters + 110, kWidth, 18}, {}, Colours::kSilver,
                                    Colours::kRed, Qt::AlignLeft);
    c.PAvisoControles->setFrameStyle(QFrame::NoFrame);
    c.PAvisoRegistro = sunkenPanel(window, "PAvisoRegistro", {kLeft, filters + 128, kWidth - 110, 30}, {},
                                   Colours::kSilver, Colours::kRed, Qt::AlignLeft);
    c.PAvisoRegistro->setFrameStyle(QFrame::NoFrame);
    c.PAvisoRegistro->setWordWrap(true);
}

} // namespace

EstadisticaControls buildEstadisticaControls(QWidget* window)
{
    EstadisticaControls c;
    QLabel* heading = sunkenPanel(window, "PCabecera", {kLeft, 10, kWidth, 26},
                                  QStringLiteral("¿Puede ser casualidad?   Estadística de la búsqueda"),
                                  Colours::kDarkBlue, Qt::white);
    heading->setFont(ProgramFonts::msSansSerif(13, true));
    buildTerm(window, c);
    buildControls(window, c);
    buildMatrices(window, c);
    buildLedger(window, c);
    c.BSalir = button(window, "BSalir", {kLeft + kWidth - 100, 652, 100, 26}, QStringLiteral("&Salir"));
    return c;
}
