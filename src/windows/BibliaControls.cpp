/*
 * Lays out the Bible browser at fixed pixel positions, in four stages that each fill part of a
 * BibliaControls record passed by reference. Small factories give panels, captions, buttons and
 * read-only editors a common look. Every widget is parented to the window or to one of its group
 * boxes, so Qt deletes them along with it. The location list's headings are placed by measuring
 * the monospaced font, so they stand over the character columns of each line.
 */
#include "BibliaControls.h"

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QScrollBar>

namespace {

// Where the chosen book's text stands; all five texts share it.
const QRect kTextArea(14, 133, 700, 263);
// The location list; its headings sit in the 17 pixels above its top.
const QRect kLocationList(344, 24, 370, 84);
// The character columns of a location line ("Matriz .. 1    Letra .. c   Génesis ....... 0101") under which the
// list's headings stand.
constexpr int kLetterColumn = 15;
constexpr int kBookColumn = 24;

// A sunken, centred label with its own colours; autoFillBackground is what lets the Window colour
// actually paint.
QLabel* panel(QWidget* parent, const char* name, QRect geometry, const QColor& background, const QColor& foreground)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    label->setPalette(palette);
    return label;
}

QLabel* caption(QWidget* parent, QRect geometry, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* created = new QPushButton(text, parent);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setCursor(Qt::PointingHandCursor);
    // Keeps the button from becoming the default button when it has focus, so Enter does not press
    // it.
    created->setAutoDefault(false);
    return created;
}

QPlainTextEdit* readOnlyText(QWidget* parent, const char* name, QRect geometry, const QFont& font)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setGeometry(geometry);
    text->setFont(font);
    text->setReadOnly(true);
    // No wrapping keeps one verse or location per line, with horizontal scrolling instead.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    return text;
}

void buildSearchGroups(QWidget* window, BibliaControls& c)
{
    auto* search = new QGroupBox(" Búsqueda Primaria ", window);
    search->setObjectName("GBusqueda");
    search->setGeometry(14, 4, 316, 54);
    c.PBusqueda = panel(search, "PBusqueda", {10, 20, 206, 24}, Qt::black, Colours::kAqua);
    c.PBusqueda->setFont(ProgramFonts::courierNew(12, true));
    c.PMatriz = panel(search, "PMatriz", {222, 20, 84, 24}, Qt::black, Qt::white);
    c.PMatriz->setFont(ProgramFonts::msSansSerif(12, true));

    auto* book = new QGroupBox(" Libro ", window);
    book->setObjectName("GLibro");
    book->setGeometry(14, 62, 316, 46);
    c.LLibro = new QLabel(book);
    c.LLibro->setObjectName("LLibro");
    c.LLibro->setGeometry(12, 18, 292, 22);
    c.LLibro->setFont(ProgramFonts::arial(16, true));
    QPalette navy = c.LLibro->palette();
    navy.setColor(QPalette::WindowText, Colours::kNavy);
    c.LLibro->setPalette(navy);
}

void buildLocationList(QWidget* window, BibliaControls& c)
{
    const QFont font = ProgramFonts::courierNew(12);
    c.MBusca_Libro2 = readOnlyText(window, "MBusca_Libro2", kLocationList, font);
    c.MBusca_Libro2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The x at which the list's first character is drawn: the list's left edge plus its frame and
    // the document margin.
    const int textLeft = kLocationList.left() + c.MBusca_Libro2->frameWidth() +
                         static_cast<int>(c.MBusca_Libro2->document()->documentMargin());
    // Courier New is monospaced, so the width of 'M' is the width of every column.
    const int advance = QFontMetrics(font).horizontalAdvance(QLatin1Char('M'));
    const QFont headingFont = ProgramFonts::msSansSerif(11, true);
    const int top = kLocationList.top() - 17;
    // With textLeft 350 and an advance of 10, Letra starts at 500 and Libro at 590.
    const int letterX = textLeft + kLetterColumn * advance;
    const int bookX = textLeft + kBookColumn * advance;
    caption(window, {textLeft, top, letterX - textLeft, 16}, "Matriz", headingFont);
    caption(window, {letterX, top, bookX - letterX, 16}, "Letra", headingFont);
    // The leading spaces move "Libro" right, over the book name rather than its column's first
    // character.
    caption(window, {bookX, top, 60, 16}, "    Libro", headingFont);
    // Chapter and verse stand over the line's end, each as wide as its own heading, so no font can cut them.
    const QFontMetrics headings(headingFont);
    const int verseWidth = headings.horizontalAdvance(QStringLiteral("Versículo")) + 2;
    const int chapterWidth = headings.horizontalAdvance(QStringLiteral("Capítulo")) + 2;
    // QRect::right() of the list is 344 + 370 - 1 = 713, so Versículo ends flush with the list and
    // Capítulo stands 10 pixels to its left.
    const int verseX = kLocationList.right() - verseWidth;
    caption(window, {verseX, top, verseWidth, 16}, "Versículo", headingFont)->setObjectName("LVersiculo");
    caption(window, {verseX - 10 - chapterWidth, top, chapterWidth, 16}, "Capítulo", headingFont)
        ->setObjectName("LCapitulo");
}

void buildBookTexts(QWidget* window, BibliaControls& c)
{
    c.LCabecera = caption(window, {14, 113, 470, 18}, " Capítulo  -  Versículo           Texto",
                          ProgramFonts::msSansSerif(11, true));
    c.LCabecera->setObjectName("LCabecera");
    c.PLibroCap = panel(window, "PLibroCap", {494, 112, 220, 19}, Colours::kCream, Qt::black);
    c.PLibroCap->setFont(ProgramFonts::msSansSerif(11, true));
    const auto& books = BibleBooks::books();
    for (size_t i = 0; i < books.size(); ++i) {
        // All five texts share kTextArea and start hidden, so none of them covers another until it
        // is shown.
        QPlainTextEdit* text = readOnlyText(window, books[i].memo, kTextArea, ProgramFonts::msSansSerif());
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Every book is read in while the window is built, not when its button is first pressed.
        text->setPlainText(BibleBooks::verseLines(books[i]));
        text->hide();
        // Index i in texts and bookButtons is the same book as books()[i].
        c.texts[i] = text;
    }
}

void buildButtons(QWidget* window, BibliaControls& c)
{
    const auto& books = BibleBooks::books();
    for (size_t i = 0; i < books.size(); ++i) {
        // Buttons stand 100 pixels apart and are 94 wide: the fifth spans x 414 to 507, which
        // leaves room for BMatriz at 534.
        c.bookButtons[i] = button(window, books[i].button, {14 + static_cast<int>(i) * 100, 410, 94, 30},
                                  QString::fromUtf8(books[i].caption));
    }
    c.BMatriz = button(window, "BMatriz", {534, 410, 86, 30}, " &Matriz");
    c.BSalir = button(window, "BSalir", {628, 410, 86, 30}, "&Salir");
}

} // namespace

// After the four stages every pointer in the record is set; the window owns the widgets, while the
// record only refers to them.
BibliaControls buildBibliaControls(QWidget* window)
{
    BibliaControls c;
    buildSearchGroups(window, c);
    buildLocationList(window, c);
    buildBookTexts(window, c);
    buildButtons(window, c);
    return c;
}
