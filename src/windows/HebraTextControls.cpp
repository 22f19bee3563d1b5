/*
 * Builds the strand window's controls for a loaded text, used instead of the corpus file's: a
 * heading string fitted to its label, a sideways-scrolling grid of per-letter counters, and a
 * table of each book's letter and verse totals. buildTextCounters places a glyph label and a value
 * box for each letter inside an inner widget wide enough for every column. It wraps that widget in
 * a scroll area that shows at most three columns. The value boxes are appended to the controls'
 * values in alphabet order, so later code reaches a letter's box by its index. buildTextBooks sums
 * the verse index per book and stores the table in the controls it is given.
 */
#include "HebraTextControls.h"

#include "controls/Colours.h"
#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"
#include "controls/SunkenPanel.h"
#include "controls/TermGlyphs.h"
#include "engine/Text.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace {

// The corpus file's counters: nine rows a column, a column every 96 pixels, a caption 30 wide, a 2-pixel gap and a
// value box 47 wide, rows 20 apart, from (34, 58).
constexpr int kRows = 9;
constexpr int kColumnStep = 96;
constexpr int kLabelWidth = 30;
constexpr int kGap = 2;
constexpr int kValueWidth = 47;
// One caption, gap and box make a pair 30 + 2 + 47 = 79 wide, which leaves 96 - 79 = 17 pixels
// between neighbouring columns.
constexpr int kPairWidth = kLabelWidth + kGap + kValueWidth;
constexpr int kBoxHeight = 18;
constexpr int kRowStep = 20;
constexpr QPoint kCountersPlace(34, 58);
// Three columns fit beside the books' table; more scroll, a scroll bar below them.
constexpr int kShownColumns = 3;
constexpr int kScrollBarRoom = 18;
// The books' table, where the corpus file's fourth column and its books stand.
constexpr QRect kBooksPlace(340, 58, 220, 196);
constexpr int kFigureColumnWidth = 64;

// Ceiling division by the nine rows, never below one. For example, 22 letters give (22 + 8) / 9 =
// 3 columns, and an empty alphabet still gives 1, so the widgets sized from it keep a positive
// width.
int columnsFor(int letters)
{
    return std::max(1, (letters + kRows - 1) / kRows);
}

// The glyph bytes are read as UTF-8. Scripts without case come back from toUpper unchanged.
QString shownLetter(const zelvor::Letter& letter)
{
    return QString::fromStdString(letter.glyph).toUpper();
}

// With only the enabled flag, the item can be neither selected nor edited. The table takes
// ownership once the item is passed to setItem.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

QString textHeading(const zelvor::Text& text, const QLabel* heading)
{
    const QString start = QStringLiteral("Número de letras que aparecen en el texto   -- ");
    const QString end = QStringLiteral(" --");
    // The room left for the name is the label's content width, less an 8-pixel margin and the
    // width of the fixed start and end. It is clamped at zero below when those fixed parts already
    // fill the label.
    const int room = heading->contentsRect().width() - 8 - heading->fontMetrics().horizontalAdvance(start + end);
    return start +
           heading->fontMetrics().elidedText(QString::fromStdString(text.about.name), Qt::ElideRight,
                                             std::max(room, 0)) +
           end;
}

void buildTextCounters(QWidget* window, const zelvor::Text& text, HebraControls& c)
{
    const int letters = text.alphabet.size();
    const int columns = columnsFor(letters);
    const bool rightToLeft = text.about.direction == zelvor::WritingDirection::RightToLeft;
    auto* counters = new QWidget;
    counters->setObjectName("PLetras");
    // The width ends at the last column's pair instead of at a full step: 3 columns give 3 * 96 -
    // 17 = 271. The height covers nine rows: 8 * 20 + 18 = 178.
    counters->resize(columns * kColumnStep - (kColumnStep - kPairWidth), (kRows - 1) * kRowStep + kBoxHeight);
    // The font is one able to draw the alphabet's glyphs, derived from the window's font.
    const QFont glyphs = TermGlyphs::fontFor(window->font(), &text.alphabet);
    for (int index = 0; index < letters; ++index) {
        const int column = index / kRows;
        const int y = (index % kRows) * kRowStep;
        // Right to left, column 0 sits flush with the right edge. With 3 columns and a width of
        // 271, column 0 starts at 271 - 79 = 192 and column 2 at 271 - 192 - 79 = 0.
        const int left = rightToLeft ? counters->width() - column * kColumnStep - kPairWidth : column * kColumnStep;
        // Right to left, the value box takes the pair's left 47 pixels and the caption follows
        // after the gap. Left to right, the caption comes first.
        const int labelX = rightToLeft ? left + kValueWidth + kGap : left;
        const int valueX = rightToLeft ? left : left + kLabelWidth + kGap;
        QLabel* label =
            sunkenPanel(counters, QStringLiteral("LLetra%1").arg(index + 1), {labelX, y, kLabelWidth, kBoxHeight},
                        shownLetter(text.alphabet.at(index)), Colours::kCream, Qt::black);
        label->setFont(glyphs);
        // The boxes are pushed in letter order, so values[i] belongs to alphabet letter i.
        c.values.push_back(hebraValueBox(counters, QStringLiteral("ELetra%1").arg(index + 1),
                                         {valueX, y, kValueWidth, kBoxHeight}, Qt::white));
    }

    // The boxes' figures keep to the right edge whatever the direction of the text.
    counters->setLayoutDirection(Qt::LeftToRight);
    auto* area = new QScrollArea(window);
    area->setObjectName("ALetras");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(counters);
    // Neither the viewport nor the inner widget paints a background, so the window's own colour
    // shows behind the counters.
    area->viewport()->setAutoFillBackground(false);
    counters->setAutoFillBackground(false);
    // All nine rows always fit in the area's height, so only sideways scrolling is ever needed.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A right-to-left text scrolls from its first column, on the right.
    area->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The visible width counts at most three columns. The height gains 18 pixels for the
    // horizontal bar only when columns are hidden. For example, 4 columns give a width of 271 and
    // a height of 178 + 18 = 196.
    const int shown = std::min(columns, kShownColumns);
    area->setGeometry(kCountersPlace.x(), kCountersPlace.y(), shown * kColumnStep - (kColumnStep - kPairWidth),
                      counters->height() + (columns > kShownColumns ? kScrollBarRoom : 0));
}

void buildTextBooks(QWidget* window, const zelvor::Text& text, HebraControls& c)
{
    // The totals are indexed by book, so each verse's book must lie within the text's books. The
    // letter sums are kept in long long.
    std::vector<long long> letters(text.books.size(), 0);
    std::vector<long long> verses(text.books.size(), 0);
    for (const zelvor::TextVerse& verse : text.verses) {
        letters[static_cast<size_t>(verse.book)] += verse.length;
        // Every verse counts, even one of length zero: it adds nothing to the letters but one to
        // the verses.
        ++verses[static_cast<size_t>(verse.book)];
    }

    auto* table = new QTableWidget(static_cast<int>(text.books.size()), 3, window);
    table->setObjectName("TLibros");
    table->setGeometry(kBooksPlace);
    table->setFont(ProgramFonts::msSansSerif());
    table->setHorizontalHeaderLabels({"Libro", "Letras", "Versículos"});
    table->horizontalHeader()->setFont(ProgramFonts::msSansSerif());
    table->horizontalHeader()->setHighlightSections(false);
    // The name column takes whatever width the two fixed 64-pixel figure columns leave.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {1, 2}) {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        table->setColumnWidth(column, kFigureColumnWidth);
    }
    table->verticalHeader()->hide();
    // The rows are as tall as the counters' boxes, 18 pixels.
    table->verticalHeader()->setDefaultSectionSize(kBoxHeight);
    // The table is display only: no editing, selection or focus, and no horizontal scroll bar,
    // since the stretched name column always fits.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, Colours::kCream);
    table->setPalette(palette);
    for (size_t book = 0; book < text.books.size(); ++book) {
        const int row = static_cast<int>(book);
        table->setItem(row, 0, cell(QString::fromStdString(text.books[book].name), Qt::AlignLeft));
        table->setItem(row, 1, cell(LocaleTexts::groupedNumber(letters[book]), Qt::AlignRight));
        table->setItem(row, 2, cell(LocaleTexts::groupedNumber(verses[book]), Qt::AlignRight));
    }
    // Stored so that the rest of the window can reach the table through the controls.
    c.TLibros = table;
}
