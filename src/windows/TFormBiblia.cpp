#include "TFormBiblia.h"

#include "controls/Cp1252Text.h"
#include "controls/ProgramFonts.h"
#include "controls/TermGlyphs.h"
#include "controls/WindowPlacement.h"
#include "engine/Formats.h"
#include "engine/ResultTexts.h"
#include "engine/SearchModel.h"
#include "engine/Text.h"

#include <QComboBox>
#include <QTextDocument>
#include <QTextOption>

namespace {

constexpr int kGenesis = 0;
// A primary search leaves at least four location lines (three letters and a dashed line) per hit.
constexpr int kNoSearchLines = 3;
// Where a location line holds its letter: after "Matriz .. ", the number in 4 and " Letra .. ".
constexpr int kLocationLetter = 24;

// The location lines with each letter in the glyph of the text's alphabet.
QStringList locationTexts(const std::vector<std::string>& lines, const zelvor::Alphabet* alphabet)
{
    QStringList shown;
    for (const std::string& line : lines) {
        if (!alphabet || line.size() <= kLocationLetter || line.rfind("Matriz .. ", 0) != 0) {
            shown << Cp1252Text::toQt(line);
            continue;
        }
        shown << Cp1252Text::toQt(line.substr(0, kLocationLetter)) +
                     TermGlyphs::ofBytes(line.substr(kLocationLetter, 1), alphabet) +
                     Cp1252Text::toQt(line.substr(kLocationLetter + 1));
    }
    return shown;
}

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
    if (const zelvor::Text* shown = text()) {
        if (!m_textBooks)
            buildTextBrowser(*shown);
        showTextBook(m_textBooks->currentIndex());
    } else {
        showBook(kGenesis);
    }
    const zelvor::Alphabet* alphabet = m_model.resultsStrand().alphabet();
    m_c.PMatriz->setText(Cp1252Text::toQt(zelvor::countText(m_model.slot(1).count)));
    const std::vector<std::string> locations = zelvor::locationLines(m_model);
    if (static_cast<int>(locations.size()) <= kNoSearchLines) {
        m_c.MBusca_Libro2->setPlainText("No ha realizado búsqueda primaria.");
        m_c.PBusqueda->setText("Sin Datos .....");
        m_c.PMatriz->setText("0");
        m_c.BMatriz->setEnabled(false);
    } else {
        m_c.MBusca_Libro2->setPlainText(locationTexts(locations, alphabet).join(QLatin1Char('\n')));
        TermGlyphs::applyFont(m_c.PBusqueda, alphabet);
        m_c.PBusqueda->setText(TermGlyphs::ofBytes(m_model.slot(1).form, alphabet));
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

const zelvor::Text* TFormBiblia::text() const
{
    return m_model.resultsStrand().source();
}

// The text's books in a box where the five buttons were, and one text of verses where the five were.
void TFormBiblia::buildTextBrowser(const zelvor::Text& text)
{
    for (QPushButton* button : m_c.bookButtons)
        button->hide();
    for (QPlainTextEdit* verses : m_c.texts)
        verses->hide();
    m_textBooks = new QComboBox(this);
    m_textBooks->setObjectName("CLibros");
    m_textBooks->setGeometry(m_c.bookButtons.front()->x(), m_c.bookButtons.front()->y(),
                             m_c.bookButtons.back()->geometry().right() - m_c.bookButtons.front()->x() + 1,
                             m_c.bookButtons.front()->height());
    for (const zelvor::TextBook& book : text.books)
        m_textBooks->addItem(QString::fromStdString(book.name));
    m_textVerses = new QPlainTextEdit(this);
    m_textVerses->setObjectName("MTexto");
    m_textVerses->setGeometry(m_c.texts.front()->geometry());
    m_textVerses->setReadOnly(true);
    m_textVerses->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_textVerses->setFont(TermGlyphs::fontFor(m_c.texts.front()->font(), &text.alphabet));
    if (text.about.direction == zelvor::WritingDirection::RightToLeft) {
        m_textVerses->setLayoutDirection(Qt::RightToLeft);
        QTextOption option = m_textVerses->document()->defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        option.setAlignment(Qt::AlignRight);
        m_textVerses->document()->setDefaultTextOption(option);
        mirrorHeading();
    }
    connect(m_textBooks, &QComboBox::activated, this, &TFormBiblia::showTextBook);
    m_textBooks->show();
    m_textVerses->show();
}

// Over verses read right to left, whose chapter and verse stand at the right end of each line: the heading at the
// right, chapter and verse last, and the book's chapters panel at the left.
void TFormBiblia::mirrorHeading()
{
    QLabel* heading = m_c.LCabecera;
    const int right = m_textVerses->geometry().right();
    heading->setText(QStringLiteral("Texto           Capítulo  -  Versículo "));
    heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->move(right - heading->width() + 1, heading->y());
    m_c.PLibroCap->move(m_textVerses->x(), m_c.PLibroCap->y());
}

// "01-01 - " and the verse as a person reads it, one verse a line.
void TFormBiblia::showTextBook(int book)
{
    const zelvor::Text& shown = *text();
    QStringList lines;
    int chapters = 0;
    for (size_t v = 0; v < shown.verses.size(); ++v) {
        const zelvor::TextVerse& verse = shown.verses[v];
        if (verse.book != book)
            continue;
        chapters = std::max(chapters, verse.chapter);
        lines << QStringLiteral("%1-%2 - %3")
                     .arg(verse.chapter, 2, 10, QLatin1Char('0'))
                     .arg(verse.verse, 2, 10, QLatin1Char('0'))
                     .arg(QString::fromStdString(shown.verseTexts[v]));
    }
    const QString name = QString::fromStdString(shown.books[static_cast<size_t>(book)].name);
    m_c.LLibro->setText(name);
    m_c.PLibroCap->setText(QStringLiteral("%1   %2  Capítulos").arg(name).arg(chapters));
    m_textVerses->setPlainText(lines.join(QLatin1Char('\n')));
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
