/*
 * Builds the strand verification window in one of two layouts. For the corpus file it lays out a
 * fixed grid of 37 counted characters and the five books; for a text it uses the counters, heading
 * and book table from the HebraTextControls helpers. The totals, progress panel and buttons are
 * common to both. Value boxes are read-only line edits kept in HebraControls, while the captions
 * beside them are made by sunkenPanel and not kept.
 */
#include "HebraControls.h"

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/SunkenPanel.h"
#include "engine/StrandCount.h"
#include "windows/BibleBooks.h"
#include "windows/HebraTextControls.h"

#include <QPalette>

namespace {

constexpr int kLabelWidth = 30;
constexpr int kValueWidth = 47;
constexpr int kBoxHeight = 18;
constexpr int kFirstRow = 58;
// Rows stand 20 pixels apart and boxes are 18 high, leaving a 2-pixel gap between rows.
constexpr int kRowStep = 20;

// The columns of the counted characters: where each one starts in kCounted, and its label and value x.
struct CounterColumn
{
    int first;
    int count;
    int labelX;
    int valueX;
};
// The four columns take kCounted in slices 0-8, 9-17, 18-26 and 27-36. Each value box stands 32
// pixels right of its label (34 to 66), and the fourth column's tenth row lies at y 58 + 9*20 =
// 238.
constexpr std::array<CounterColumn, 4> kColumns = {
    {{0, 9, 34, 66}, {9, 9, 130, 162}, {18, 9, 226, 258}, {27, 10, 373, 405}}};

QPushButton* button(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
{
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setCursor(Qt::PointingHandCursor);
    // Keeps the button from becoming the default button when it has focus.
    created->setAutoDefault(false);
    return created;
}

// "A" .. "Z" and "Ñ" on the labels; the value boxes are EA .. EZ, ENN and E0 .. E9.
QString caption(char counted)
{
    // Only '\xF1' gets an explicit caption; any other byte is uppercased, so 'a' gives "A" and '3'
    // stays "3".
    return counted == '\xF1' ? QStringLiteral("Ñ") : QString(QChar::fromLatin1(counted)).toUpper();
}

QString valueName(char counted)
{
    // 'a' gives "EA", and '\xF1' gives "ENN".
    return counted == '\xF1' ? QStringLiteral("ENN") : QLatin1Char('E') + caption(counted);
}

void buildCounters(QWidget* window, HebraControls& c)
{
    for (const CounterColumn& column : kColumns) {
        for (int row = 0; row < column.count; ++row) {
            const int index = column.first + row;
            const char counted = zelvor::StrandCount::kCounted[static_cast<size_t>(index)];
            const int y = kFirstRow + row * kRowStep;
            // The caption's name swaps the value box's leading 'E' for 'L': "EA" becomes "LA" and
            // "ENN" becomes "LNN".
            sunkenPanel(window, QLatin1Char('L') + valueName(counted).mid(1),
                        {column.labelX, y, kLabelWidth, kBoxHeight}, caption(counted), Colours::kCream, Qt::black);
            c.values.push_back(
                hebraValueBox(window, valueName(counted), {column.valueX, y, kValueWidth, kBoxHeight}, Qt::white));
        }
    }
}

// The second total is the digits on the corpus file, the verses on a text (which holds no digits).
void buildTotals(QWidget* window, HebraControls& c, bool text)
{
    sunkenPanel(window, "LTotalLetras", {34, 268, 90, 20}, "Total Letras", Colours::kCream, Qt::black);
    c.ETotalLetras = hebraValueBox(window, "ETotalLetras", {128, 268, 84, 20}, Colours::kAqua);
    if (text) {
        sunkenPanel(window, "LTotalVersiculos", {226, 268, 90, 20}, "Versículos", Colours::kCream, Qt::black);
        c.ETotalVersiculos = hebraValueBox(window, "ETotalVersiculos", {320, 268, 84, 20}, Colours::kAqua);
    } else {
        sunkenPanel(window, "LTotalNumeros", {226, 268, 90, 20}, "Total Números", Colours::kCream, Qt::black);
        c.ETotalNumeros = hebraValueBox(window, "ETotalNumeros", {320, 268, 84, 20}, Colours::kAqua);
    }
    sunkenPanel(window, "LTotalHebra", {34, 298, 90, 28}, "Total Hebra", Colours::kCream, Qt::black);
    c.ETotalHebra = hebraValueBox(window, "ETotalHebra", {128, 298, 130, 28}, Colours::kLime);
    c.ETotalHebra->setFont(ProgramFonts::msSansSerif(18, true));
}

void buildBooks(QWidget* window, HebraControls& c)
{
    for (int book = 0; book < BibleBooks::kBookCount; ++book) {
        // Each book takes two rows, its name above its value: the fifth book's name is at y 218
        // and its value at 238.
        const int y = kFirstRow + book * 2 * kRowStep;
        sunkenPanel(window, QStringLiteral("LLibro%1").arg(book + 1), {464, y, 96, kBoxHeight},
                    QString::fromUtf8(BibleBooks::books()[static_cast<size_t>(book)].name), Colours::kCream, Qt::black);
        c.books.push_back(hebraValueBox(window, QStringLiteral("ELibro%1").arg(book + 1),
                                        {496, y + kRowStep, 64, kBoxHeight}, Qt::white));
    }
}

void buildProgress(QWidget* window, HebraControls& c)
{
    c.PProceso =
        sunkenPanel(window, "PProceso", {34, 344, 526, 25}, " Proceso", Colours::kGrey, Qt::white, Qt::AlignLeft);
    // As a child of PProceso, the bar's geometry is measured from the panel's corner, past the "
    // Proceso" caption.
    c.ProgressBar1 = new QProgressBar(c.PProceso);
    c.ProgressBar1->setObjectName("ProgressBar1");
    c.ProgressBar1->setGeometry(256, 6, 260, 13);
    // A range of 0 to 1 at value 0 shows 0% before any work starts.
    c.ProgressBar1->setRange(0, 1);
    c.ProgressBar1->setValue(0);
    c.ProgressBar1->setFormat("%p%");
    c.ProgressBar1->setFont(ProgramFonts::msSansSerif(9));
    c.ProgressBar1->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: 1px solid gray; "
                                                 "text-align: center; } QProgressBar::chunk { background: navy; }")
                                      .arg(Colours::kCream.name()));
}

void buildButtons(QWidget* window, HebraControls& c)
{
    c.BVerifica = button(window, "BVerifica", {34, 388, 120, 28}, "&Verifica Hebra");
    c.BCancelar = button(window, "BCancelar", {166, 388, 100, 28}, "&Cancelar");
    c.BSalir = button(window, "BSalir", {460, 388, 100, 28}, "&Salir");
    // Cancel starts disabled.
    c.BCancelar->setEnabled(false);
}

} // namespace

HebraControls buildHebraControls(QWidget* window, const zelvor::Text* text)
{
    HebraControls c;
    auto* heading = sunkenPanel(window, "PCabecera", {10, 14, 570, 26},
                                "Número de caracteres que aparecen en la Biblia  - Castellano -         Fichero   -- "
                                "Biblia.Toh --  ",
                                Colours::kDarkBlue, Qt::white);
    heading->setFont(ProgramFonts::msSansSerif(11, true));
    if (text) {
        // A text replaces the corpus file's fixed heading with its own.
        heading->setText(textHeading(*text, heading));
        buildTextCounters(window, *text, c);
    } else {
        buildCounters(window, c);
    }
    // The second total shows verses for a text and digits for the corpus file.
    buildTotals(window, c, text != nullptr);
    if (text)
        buildTextBooks(window, *text, c);
    else
        buildBooks(window, c);
    buildProgress(window, c);
    buildButtons(window, c);
    return c;
}

// A display-only box with no keyboard focus; the 2-pixel right margin keeps the figures off the
// frame.
QLineEdit* hebraValueBox(QWidget* parent, const QString& name, QRect geometry, const QColor& digits)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setTextMargins(0, 0, 2, 0);
    edit->setFocusPolicy(Qt::NoFocus);
    setPanelColours(edit, Qt::black, digits);
    return edit;
}

void setValueColour(QLineEdit* box, const QColor& colour)
{
    QPalette palette = box->palette();
    // Only the Text role changes, so the box keeps its black background.
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}
