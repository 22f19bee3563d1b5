/*
 * Shows, in a read-only text browser, an HTML page of the texts the program ships with: a section
 * per text with its name and file, then its source, licence and attribution paragraphs, and a
 * closing note about where the full licences are kept. attributions() builds the page and is
 * static, so the same HTML can be had without opening the window. The constructor colours the
 * window and the browser, places a title strip above the browser and a Salir button below it,
 * sizes and centres the window. Salir accepts the dialog.
 */
#include "TFormTextos.h"

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "controls/WindowPanels.h"
#include "controls/WindowPlacement.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// One text: its name and file, then its source, licence and attribution, each a paragraph.
QString section(const QString& name, const QString& file, const QStringList& paragraphs)
{
    // The name and file are escaped as plain text.
    QString html = QStringLiteral("<h3>%1</h3><p><i>%2</i></p>").arg(name.toHtmlEscaped(), file.toHtmlEscaped());
    // The paragraphs are inserted as given, so their markup, such as the bold labels, is rendered.
    for (const QString& paragraph : paragraphs)
        html += QStringLiteral("<p>%1</p>").arg(paragraph);
    return html;
}

} // namespace

// Joins three sections and the closing note into one HTML string.
QString TFormTextos::attributions()
{
    // The sentences in English are those the sources ask for, word for word.
    return section(QStringLiteral("Reina-Valera 1909 (Torá)"), QStringLiteral("Datos/Biblia.Toh"),
                   {QStringLiteral("<b>Fuente:</b> el texto castellano de la Torá en la traducción Reina-Valera de "
                                   "1909 (Santa Biblia, Reina Valera 1909), del módulo SWORD spaRV1909eb."),
                    QStringLiteral("<b>Licencia:</b> dominio público. «This work is not copyrighted. It is in the "
                                   "Public Domain.»")}) +
           section(QStringLiteral("Torá hebrea (WLC)"), QStringLiteral("Datos/Textos/Tora-WLC.ztx"),
                   {QStringLiteral("<b>Fuente:</b> Westminster Leningrad Codex 4.20, del OSIS de la Open Scriptures "
                                   "Hebrew Bible (edición del 14 de diciembre de 2018); formas escritas (ketiv)."),
                    QStringLiteral("<b>Licencia:</b> el texto del Westminster Leningrad Codex es de dominio público; "
                                   "el marcado de la Open Scriptures Hebrew Bible (lemas y morfología), del que se "
                                   "tomó el texto, es CC BY 4.0 (Creative Commons Attribution 4.0 International)."),
                    QStringLiteral("<b>Atribución:</b> Original work of the Open Scriptures Hebrew Bible available "
                                   "at https://github.com/openscriptures/morphhb")}) +
           section(QStringLiteral("Torá King James (KJV)"), QStringLiteral("Datos/Textos/Tora-KJV.ztx"),
                   {QStringLiteral("<b>Fuente:</b> King James Version (texto normalizado de 1769), del módulo SWORD "
                                   "engKJV2006eb (paquete de Debian sword-text-kjv)."),
                    QStringLiteral("<b>Licencia:</b> dominio público, por cortesía de la CrossWire Bible Society y "
                                   "de eBible.org."),
                    QStringLiteral("<b>Atribución:</b> This free text of the King James Version of the Holy Bible is "
                                   "brought to you courtesy of the Crosswire Bible Society and eBible.org.")}) +
           QStringLiteral("<p>El texto completo de las licencias está en el fichero «copyright» que acompaña al "
                          "programa (/usr/share/doc/zelvor/copyright en Debian).</p>");
}

TFormTextos::TFormTextos(QWidget* parent) : QDialog(parent)
{
    setObjectName("FormTextos");
    setWindowTitle(" Zelvor.     Textos.");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(ProgramFonts::msSansSerif());
    QPalette silver = palette();
    silver.setColor(QPalette::Window, Colours::kSilver);
    setPalette(silver);
    setAutoFillBackground(true);

    m_text = new QTextBrowser(this);
    m_text->setObjectName("MTextos");
    // With links not opened, activating one does not replace the page shown.
    m_text->setOpenLinks(false);
    // The browser's Base is cream and its text black, whatever the window palette.
    QPalette cream = m_text->palette();
    cream.setColor(QPalette::Base, Colours::kCream);
    cream.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(cream);
    m_text->setHtml(attributions());

    QPushButton* salir = WindowPanels::button(this, "BSalir", 88, "&Salir");
    connect(salir, &QPushButton::clicked, this, &TFormTextos::BSalirClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(WindowPanels::strip(this, "PTitulo", "Textos que acompañan al programa y sus licencias"));
    // A stretch factor of 1 gives the browser any extra height when the window grows.
    layout->addWidget(m_text, 1);
    layout->addLayout(WindowPanels::row({nullptr, salir, nullptr}));
    // Resized before centring, so the centring works from the final size.
    resize(560, 440);
    centreOnScreen(this);
}

void TFormTextos::BSalirClick()
{
    // exec() then answers QDialog::Accepted.
    accept();
}
