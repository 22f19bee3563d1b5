#include "TFormBiblia.h"

#include "controls/Cp1252Text.h"
#include "controls/ProgramFonts.h"
#include "controls/WindowPlacement.h"
#include "engine/Formats.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"

namespace {

constexpr int kGenesis = 0;
// A primary search leaves at least four location lines (three letters and a dashed line) per hit.
constexpr int kNoSearchLines = 3;

} // namespace

TFormBiblia::TFormBiblia(const zelvor::SearchModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("FormBiblia");
    setWindowTitle(" Zelvor.     Libros.");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(728, 454);
    setFont(ProgramFonts::msSansSerif());
    m_c = buildBibliaControls(this);
    for (int book = 0; book < BibleBooks::kBookCount; ++book) {
        connect(m_c.bookButtons[static_cast<size_t>(book)], &QPushButton::clicked, this,
                [this, book] { showBook(book); });
    }
    connect(m_c.BMatriz, &QPushButton::clicked, this, &TFormBiblia::BMatrizClick);
    connect(m_c.BSalir, &QPushButton::clicked, this, &TFormBiblia::BSalirClick);
    centreOnScreen(this);
}

void TFormBiblia::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormActivate();
    }
}

// On opening and whenever the browser is the active window again after one of the program's own windows.
void TFormBiblia::FormActivate()
{
    showBook(kGenesis);
    m_c.PMatriz->setText(Cp1252Text::toQt(zelvor::countText(m_model.slot(1).count)));
    const std::vector<std::string> locations = zelvor::locationLines(m_model);
    if (static_cast<int>(locations.size()) <= kNoSearchLines) {
        m_c.MBusca_Libro2->setPlainText("No ha realizado búsqueda primaria.");
        m_c.PBusqueda->setText("Sin Datos .....");
        m_c.PMatriz->setText("0");
        m_c.BMatriz->setEnabled(false);
    } else {
        m_c.MBusca_Libro2->setPlainText(Cp1252Text::toQt(locations).join(QLatin1Char('\n')));
        m_c.PBusqueda->setText(Cp1252Text::toQt(m_model.slot(1).form));
        m_c.BMatriz->setEnabled(true);
    }
}

void TFormBiblia::showBook(int book)
{
    const BibleBooks::Book& shown = BibleBooks::books()[static_cast<size_t>(book)];
    m_c.LLibro->setText(QString::fromUtf8(shown.name));
    m_c.PLibroCap->setText(BibleBooks::chapterCaption(shown));
    for (QPlainTextEdit* text : m_c.texts)
        text->hide();
    m_c.texts[static_cast<size_t>(book)]->show();
}

void TFormBiblia::BMatrizClick()
{
    if (openMatrix)
        openMatrix();
    FormActivate();
}

void TFormBiblia::BSalirClick()
{
    accept();
}
