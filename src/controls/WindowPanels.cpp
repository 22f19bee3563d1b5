/*
 * Builds the fixed-size, coloured widgets of the program's layout windows, each made with the
 * given window as parent. The labels come from sunkenPanel and are then sized. row arranges the
 * built pieces, and commitTypedNumbers reads typed text back into the number boxes before their
 * values are used.
 */
#include "WindowPanels.h"

#include "controls/Colours.h"
#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"
#include "controls/SunkenPanel.h"

#include <QHeaderView>

namespace WindowPanels {

namespace {

// Every label gets one row's height, but a fixed width only when `width` is positive, so 0 leaves
// the width to the layout.
QLabel* sized(QLabel* label, int width = 0)
{
    label->setFixedHeight(kRowHeight);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

} // namespace

QLabel* strip(QWidget* window, const QString& name, const QString& text)
{
    QLabel* title = sized(sunkenPanel(window, name, {}, text, Colours::kNavy, Qt::white, Qt::AlignLeft));
    // The raised panel frame replaces the panel's own frame, and the indent keeps the title off
    // the strip's left edge.
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setIndent(6);
    title->setFont(ProgramFonts::msSansSerif(11, true));
    return title;
}

QLabel* caption(QWidget* window, int width, const QString& text, const QString& hint)
{
    QLabel* label = sized(sunkenPanel(window, {}, {}, text, Colours::kCream, Qt::black), width);
    label->setToolTip(hint);
    return label;
}

QLabel* value(QWidget* window, const QString& name, int width, const QColor& digits, const QString& hint)
{
    QLabel* label = sized(sunkenPanel(window, name, {}, {}, Qt::black, digits, Qt::AlignRight), width);
    label->setIndent(3);
    label->setToolTip(hint);
    return label;
}

QLabel* note(QWidget* window, const QString& name, const QColor& colour, int lines)
{
    QLabel* label = sunkenPanel(window, name, {}, {}, Colours::kSilver, colour, Qt::AlignLeft);
    // A note has no frame, so it reads as plain text on the window's grey.
    label->setFrameStyle(QFrame::NoFrame);
    // Each wrapped line takes 15 pixels, plus 2 in all: three lines give 47. A `lines` of 1, 0 or
    // less keeps one row height.
    if (lines > 1) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFixedHeight(lines * 15 + 2);
    } else {
        label->setFixedHeight(kRowHeight);
    }
    return label;
}

QPushButton* button(QWidget* window, const QString& name, int width, const QString& text, const QString& hint)
{
    auto* created = new QPushButton(text, window);
    created->setObjectName(name);
    created->setFixedSize(width, 24);
    created->setCursor(Qt::PointingHandCursor);
    // With auto-default off, a focused button does not become the one Enter presses in a dialog.
    created->setAutoDefault(false);
    created->setToolTip(hint);
    return created;
}

QComboBox* choice(QWidget* window, const QString& name, const QStringList& items)
{
    auto* box = new QComboBox(window);
    box->setObjectName(name);
    box->setFixedHeight(kRowHeight);
    box->addItems(items);
    setPanelColours(box, Colours::kCream, Qt::black);
    return box;
}

QSpinBox* number(QWidget* window, const QString& name, int width, int minimum, int maximum, int start)
{
    auto* box = new QSpinBox(window);
    box->setObjectName(name);
    box->setFixedSize(width, kRowHeight);
    box->setRange(minimum, maximum);
    box->setValue(start);
    box->setAlignment(Qt::AlignRight);
    // Without keyboard tracking, valueChanged comes only on Enter or on leaving the box. Typing
    // 150 then never passes through 1 and 15.
    box->setKeyboardTracking(false);
    setPanelColours(box, Colours::kCream, Qt::black);
    return box;
}

QTableView* table(QWidget* window, const QString& name)
{
    auto* view = new QTableView(window);
    view->setObjectName(name);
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

QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    // A null entry adds a stretch of factor 1, so several nulls share the spare width equally.
    for (QWidget* widget : widgets) {
        if (widget)
            line->addWidget(widget);
        else
            line->addStretch(1);
    }
    return line;
}

QString commitTypedNumbers(std::initializer_list<std::pair<QSpinBox*, QString>> boxes, const QLocale& shown)
{
    for (const auto& [box, name] : boxes) {
        bool valid = false;
        // Reads the text shown, without prefix or suffix, in the box's own locale, so a number
        // typed but not yet committed is what counts.
        const int typed = box->locale().toInt(box->cleanText(), &valid);
        // The first failure returns at once: boxes before it have already taken their values, and
        // boxes after it are not read. The range in the message is grouped in the `shown` locale.
        if (!valid || typed < box->minimum() || typed > box->maximum()) {
            box->setFocus();
            box->selectAll();
            return QStringLiteral("%1 que ser un número entero de %2 a %3.")
                .arg(name, LocaleTexts::groupedNumber(box->minimum(), shown),
                     LocaleTexts::groupedNumber(box->maximum(), shown));
        }
        // setValue emits valueChanged only when the typed number differs from the box's current
        // value.
        box->setValue(typed);
    }
    return {};
}

} // namespace WindowPanels
