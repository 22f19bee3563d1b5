#include "TFormAyuda.h"

#include "controls/Colours.h"
#include "controls/ProgramFonts.h"
#include "windows/AuxResources.h"
#include "windows/WindowPlacement.h"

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
    initialiseAuxResources();
    QFile file(QStringLiteral(":/ayuda/Ayuda.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

void TFormAyuda::BSalirClick()
{
    accept();
}
