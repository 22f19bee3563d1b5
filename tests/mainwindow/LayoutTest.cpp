// The main window as it must look: size, caption, the captions and hints of its controls, the places of the
// panels laid over others, the status bar and the colours of the fixed panels.

#include "controls/Colours.h"
#include "controls/LocaleTexts.h"
#include "engine/Formats.h"
#include "tests/mainwindow/WindowDriver.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QToolButton>

namespace {

// Fills a slider style option from the bar's public state, the same fields the bar paints from,
// because QScrollBar's own initStyleOption is protected.
QStyleOptionSlider sliderOption(const QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    // The horizontal flag goes into the state as well as the orientation field, since styles may
    // read either.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // Asks for every sub-control so the style can return the groove's rectangle from this option.
    option.subControls = QStyle::SC_All;
    return option;
}

// How much the inside of the groove changes, in grey levels, when the slider moves from one end to the other:
// 0 when no slider is drawn, small when it can hardly be told from the groove.
int sliderContrast(QScrollBar* bar)
{
    const QStyleOptionSlider option = sliderOption(bar);
    // The groove in the bar's own coordinates, shrunk by 2 pixels at the sides and 1 at top and
    // bottom so its edge pixels stay out of the comparison.
    const QRect groove = bar->style()
                             ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar)
                             .adjusted(2, 1, -2, -1);
    // Grabs the bar with the slider at each end; inside the groove a pixel covered by the slider
    // in one image and bare in the other differs. The bar is left at its maximum.
    bar->setValue(bar->minimum());
    const QImage atTop = bar->grab().toImage();
    bar->setValue(bar->maximum());
    const QImage atBottom = bar->grab().toImage();
    int contrast = 0;
    // Keeps the largest grey difference found; qGray gives 0 to 255, so the result lies in that
    // range.
    for (int y = groove.top(); y <= groove.bottom(); ++y) {
        for (int x = groove.left(); x <= groove.right(); ++x)
            contrast = std::max(contrast, std::abs(qGray(atTop.pixel(x, y)) - qGray(atBottom.pixel(x, y))));
    }
    return contrast;
}

} // namespace

// All slots share one window, built once by initTestCase, so slots that change it put it back: the
// type box returns to Normal and the hit list and memo are cleared.
class LayoutTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> m_window;

private slots:
    void initTestCase() { m_window = std::make_unique<WindowDriver>(TestCorpus::smallStrand()); }
    void cleanupTestCase() { m_window.reset(); }

    void window()
    {
        TFormZelvor& form = m_window->form();
        QCOMPARE(form.windowTitle(), QString(" Zelvor."));
        QCOMPARE(form.size(), QSize(746, 362));
        // Equal minimum and maximum sizes fix the window at 746 by 362, so it cannot be resized.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.textoVersion(), QString("v. 3.1"));
        QCOMPARE(form.palette().color(QPalette::Window), Colours::kSilver);
    }

    void properties_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // Both lambdas add a row named after the widget and the property, holding the widget name,
        // the Qt property name and the expected value.
        const auto text = [](const char* name, const QString& value) {
            QTest::addRow("%s text", name) << name << QByteArray("text") << QVariant(value);
        };
        const auto hint = [](const char* name, const QString& value) {
            QTest::addRow("%s hint", name) << name << QByteArray("toolTip") << QVariant(value);
        };
        text("BAceptar", "&Primaria HSU");
        text("BAceptarNoAni", "Primaria H&NU");
        text("BParar", "&Cancelar");
        text("BAceptar2", "S&ecundaria");
        text("BMatriz", " &Matriz");
        text("BHistorico", "&Histórico");
        text("BSalir", "&Salir");
        // The nine erase buttons read B-1 to B-9.
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("BBorrar%d text", n)
                << QString("BBorrar%1").arg(n) << QByteArray("text") << QVariant(QString("B-%1").arg(n));
        hint("BImprimir", "Imprimir");
        hint("BSalvar", " Salvar Fichero (txt) ");
        hint("BSalvarMa", " Salvar Matrices (amtz) ");
        hint("BExportar", " Exportar Resultados ");
        hint("BCargar", " Cargar Matrices ");
        hint("BHebra", " Verificar Hebra ");
        hint("BBiblia", " Matriz / Biblia ");
        hint("BTexto", " Elegir Texto ");
        hint("BAyuda", "Ayuda");
        hint("BAcerca", "Acerca de...");
        hint("LContadorLatinos", " Disponibles ");
        hint("LContadorHebreo", " Utilizados ");
        hint("PCLetras", " Total ");
        hint("LedFichero", " Fichero de Matrices Cargado ");
        hint("PContHistorico", " Contador Histórico ");
        hint("LPHor", " Horas ");
        hint("LPMin", " Minutos ");
        hint("LPseg", " Segundos ");
        text("PCastellano", "Biblia en Castellano");
        text("PAviso", "Cargando  Biblia ...");
        text("PEspere", "En proceso, espera...");
        text("PGauge", "Doble Click para Seleccionar Matriz");
        text("BL1", "----->");
        text("BL2", "<-----");
        text("PFIn", "--------------------");
        text("PHebraSN", "----");
        text("PTipo", "Tipo  Normal");
        text("LContadorLatinos", "20");
        text("LContadorHebreo", "0");
        text("LPHor", "00");
        text("LPMin", "00");
        text("LPseg", "00");
        text("StatusPanel0", "Zelvor  v.3.1");
        text("StatusPanel1", "Tamrix Software");
        text("StatusPanel4", "          Caracteres ");
        // pos is measured in the parent's coordinates, so these rows pin where the overlaid panels
        // sit inside their parents.
        QTest::newRow("PNohay place") << "PNohay" << QByteArray("pos") << QVariant(QPoint(22, 107));
        QTest::newRow("PEspere place") << "PEspere" << QByteArray("pos") << QVariant(QPoint(70, 118));
        QTest::newRow("entry length") << "ETeclado" << QByteArray("maxLength") << QVariant(20);
        QTest::newRow("commands show a hand")
            << "BAceptar" << QByteArray("cursor") << QVariant(QCursor(Qt::PointingHandCursor));
    }

    void properties()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        // Reads the property by name through Qt's property system; constData gives the char
        // pointer property takes.
        const QVariant actual = m_window->find<QWidget>(name)->property(property.constData());
        // Cursors are compared by shape alone.
        if (property == "cursor")
            QCOMPARE(actual.value<QCursor>().shape(), value.value<QCursor>().shape());
        else
            QCOMPARE(actual, value);
    }

    // Every tool button of the bar can be seen and clicked: no panel or lamp lies over any part of it.
    void toolButtonsAreUncovered()
    {
        QWidget* bar = m_window->find<QWidget>("PCabecera");
        const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        // Requires at least ten tool buttons so the overlap check cannot pass on an empty bar.
        QVERIFY(buttons.size() >= 10);
        for (QToolButton* button : buttons) {
            // Every other direct child of PCabecera, tool buttons included, is checked; both are
            // siblings, so their geometries share the same coordinates, and the failure message
            // names the pair.
            for (QWidget* other : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != button)
                    QVERIFY2(!button->geometry().intersects(other->geometry()),
                             qPrintable(button->objectName() + " under " + other->objectName()));
            }
        }
    }

    void statusBar()
    {
        QWidget* bar = m_window->find<QWidget>("StatusBar1");
        // A QRect's bottom is its top plus height minus 1, so 361 puts the bar's last row on the
        // last row of the 362-pixel-high window.
        QCOMPARE(bar->geometry().bottom(), 361);
        const int widths[] = {150, 150, 180, 95};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m_window->label(QString("StatusPanel%1").arg(i))->width(), widths[i]);
        // PConTora sits 4 pixels below the bar's top at x 670 and shows 3000 grouped in the
        // display locale, which in Spanish reads 3.000.
        QCOMPARE(m_window->label("PConTora")->pos(), QPoint(670, bar->y() + 4));
        QCOMPARE(m_window->text("PConTora"), LocaleTexts::groupedNumber(3000, LocaleTexts::displayLocale()));
    }

    // "Sin Voc." is the widest of the type texts.
    void typeTextFits_data()
    {
        QTest::addColumn<int>("type");
        // One row for each of the five types, 0 to 4.
        for (int type = 0; type < 5; ++type)
            QTest::addRow("type %d", type) << type;
    }

    void typeTextFits()
    {
        QFETCH(int, type);
        m_window->choose("ComboTipo", type);
        QLabel* panel = m_window->label("PTipo");
        QVERIFY(panel->text().startsWith("Tipo  "));
        // The text, measured with the panel's own font, must fit inside the contents rectangle,
        // that is within the frame and margins.
        QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width(),
                 qPrintable(panel->text()));
        // Puts the shared window back on Normal for the slots that follow.
        m_window->choose("ComboTipo", 0);
    }

    // Hit lines differ in width by their skip; the widest may be anywhere in the list.
    void hitLinesAreNeverCutOff_data()
    {
        QTest::addColumn<int>("widestRow");
        QTest::newRow("widest first") << 0;
        QTest::newRow("widest in the middle") << 5;
        QTest::newRow("widest last") << 11;
    }

    void hitLinesAreNeverCutOff()
    {
        QFETCH(int, widestRow);
        QStringList lines;
        // Twelve hit lines numbered 1 to 12; the one at widestRow is built with 18549 where the
        // others use 341, which makes it the widest.
        for (int row = 0; row < 12; ++row)
            lines << QString::fromStdString(zelvor::hitLine(false, row + 1, 117, row == widestRow ? 18549 : 341));
        QListWidget* list = m_window->hitList();
        list->clear();
        list->addItems(lines);
        // Lets the list lay out its new items and set its scroll bar before anything is measured.
        QApplication::processEvents();
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            const int width = metrics.horizontalAdvance(lines[row]);
            // Each item's drawn rectangle must be at least as wide as its text, so no line is cut
            // short.
            QVERIFY2(list->visualItemRect(list->item(row)).width() >= width, qPrintable(lines[row]));
        }
        // With its margins the widest line is just wider than the list.
        QVERIFY(list->visualItemRect(list->item(widestRow)).width() > list->viewport()->width());
        // The scroll bar must show with a range, so the widest line can be scrolled into full
        // view.
        QVERIFY(list->horizontalScrollBar()->isVisible());
        QVERIFY(list->horizontalScrollBar()->maximum() > 0);
        list->clear();
    }

    // The history memo is cream: its scroll bar must not be.
    void historyScrollBarShowsWhenLinesOverflow()
    {
        auto* memo = m_window->find<QPlainTextEdit>("MBusquedas");
        QStringList lines;
        // Twenty lines are more than the memo shows at once, which forces the vertical scroll bar
        // to appear.
        for (int line = 0; line < 20; ++line)
            lines << QString("mc -c-nr TERMINO%1........ Coincidencias.. 1").arg(line);
        memo->setPlainText(lines.join('\n'));
        QApplication::processEvents();
        QScrollBar* bar = memo->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        // Demands at least 40 of the 255 grey levels between the slider and the groove.
        QVERIFY2(sliderContrast(bar) >= 40, "the slider does not stand out from its groove");
        memo->clear();
    }

    void termSlots()
    {
        // Checks the ten term slots, 1 to 10: black form with aqua text, white count, a PBuscarEsp
        // widget present and a PColor swatch in that slot's term colour.
        for (int k = 1; k <= 10; ++k) {
            QLabel* form = m_window->label(QString("PBuscarHeb%1").arg(k));
            QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(form->palette().color(QPalette::WindowText), Colours::kAqua);
            QLabel* count = m_window->label(QString("PCont%1").arg(k));
            QCOMPARE(count->palette().color(QPalette::WindowText), QColor(Qt::white));
            QVERIFY(m_window->find<QWidget>(QString("PBuscarEsp%1").arg(k)));
            QCOMPARE(m_window->label(QString("PColor%1").arg(k))->palette().color(QPalette::Window),
                     Colours::termColour(k));
        }
    }
};

// QTEST_MAIN supplies main; the .moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
