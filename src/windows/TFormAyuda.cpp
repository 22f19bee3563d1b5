/*
 * Shows the user guide in a read-only plain-text box, loaded from a Qt resource by the static
 * guideText. showChapter records a heading. If the window is visible it scrolls there at once;
 * otherwise showEvent scrolls there once the window is on screen. The scroll always searches
 * backwards from the end, so the matched heading ends up at the top of the view.
 */
#include "TFormAyuda.h"

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/WindowPlacement.h"
#include "windows/AuxResources.h"

#include <QFile>
#include <QPushButton>
#include <QTextEdit>

TFormAyuda::TFormAyuda(QWidget* parent) : QDialog(parent)
{
    setObjectName("FormAyuda");
    setWindowTitle(" Zelvor.     Ayuda.");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(628, 408);
    setFont(ProgramFonts::msSansSerif());

    // The guide is shown as plain text in a fixed-width font. Lines wrap at the box's width, so
    // only the vertical bar is shown.
    m_richEdit1 = new QTextEdit(this);
    m_richEdit1->setObjectName("RichEdit1");
    m_richEdit1->setGeometry(14, 14, 601, 340);
    m_richEdit1->setFont(ProgramFonts::courierNew(13));
    m_richEdit1->setReadOnly(true);
    m_richEdit1->setAcceptRichText(false);
    m_richEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_richEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = m_richEdit1->palette();
    palette.setColor(QPalette::Base, Colours::kCream);
    palette.setColor(QPalette::Text, Qt::black);
    m_richEdit1->setPalette(palette);
    m_richEdit1->setPlainText(guideText());

    auto* salir = new QPushButton("&Salir", this);
    salir->setObjectName("BSalir");
    salir->setGeometry(270, 366, 88, 28);
    salir->setCursor(Qt::PointingHandCursor);
    connect(salir, &QPushButton::clicked, this, &TFormAyuda::BSalirClick);
    centreOnScreen(this);
}

QString TFormAyuda::guideText()
{
    // The resources are registered before the guide file is opened from them.
    initialiseAuxResources();
    QFile file(QStringLiteral(":/ayuda/Ayuda.txt"));
    // If the resource cannot be opened, the guide is empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Only one final newline is dropped, so the box shows no blank last line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// The search is case-sensitive, so this heading must match the guide's text exactly, capitals and
// accent included.
QString TFormAyuda::statisticsChapter()
{
    return QStringLiteral("PANTALLA ESTADÍSTICA");
}

QString TFormAyuda::experimentChapter()
{
    return QStringLiteral("PANTALLA EXPERIMENTO DE PARES");
}

void TFormAyuda::showChapter(const QString& heading)
{
    // The heading is kept even while the window is hidden, so showEvent can use it later.
    m_chapter = heading;
    if (isVisible())
        scrollToChapter();
}

void TFormAyuda::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The guide is laid out for its box only now: a scroll asked for before would land elsewhere.
    if (!m_chapter.isEmpty())
        scrollToChapter();
}

void TFormAyuda::scrollToChapter()
{
    // From the end, a search backwards scrolls up just far enough to show the heading: on the first line.
    m_richEdit1->moveCursor(QTextCursor::End);
    m_richEdit1->ensureCursorVisible();
    // When the heading is missing, the cursor returns to the start and the guide is shown from its
    // top.
    if (!m_richEdit1->find(m_chapter, QTextDocument::FindBackward | QTextDocument::FindCaseSensitively))
        m_richEdit1->moveCursor(QTextCursor::Start);
}

void TFormAyuda::BSalirClick()
{
    accept();
}
