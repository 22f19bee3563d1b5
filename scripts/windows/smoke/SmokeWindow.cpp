// A window with a Spanish and a Hebrew label, to see that Qt for Windows shows text under Wine.
//
// smoke-window [--grab FILE.png] [--quit-after MS]: with --grab the window writes what it shows to FILE.png a
// moment after it appears (Qt's own grab, independent of the X server); with --quit-after it closes by itself.
// It names on stderr the fonts that draw each label.
// The file path comes in through the wide command line, so an accented path works.

#include <QApplication>
#include <QCommandLineParser>
#include <QGlyphRun>
#include <QLabel>
#include <QPixmap>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The fonts that actually draw a label's text, fallbacks included (a script the label's font lacks, such as
// Hebrew, is drawn by another).
QStringList fontsDrawing(const QLabel* label)
{
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.insert(run.rawFont().familyName());
    return families.values();
}

QWidget* makeWindow()
{
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("Zelvor: prueba de Qt para Windows"));
    auto* layout = new QVBoxLayout(window);
    auto* spanish = new QLabel(QStringLiteral("Búsqueda de términos: ñandú, acentuación, ¿Qué? ¡Sí! Moisés Aarón"));
    auto* hebrew = new QLabel(QStringLiteral("בְּרֵאשִׁית בָּרָא אֱלֹהִים — משה אהרן"));
    const QList<QLabel*> labels = {spanish, hebrew};
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QLabel* label = labels[i];
        QFont font = label->font();
        font.setPointSize(16);
        label->setFont(font);
        layout->addWidget(label);
        // On the minimal platform QRawFont::familyName() read a null pointer here (Qt 6.4 under Wine).
        if (QGuiApplication::platformName() == QLatin1String("windows"))
            qInfo("label %d drawn with: %s", int(i + 1), qPrintable(fontsDrawing(label).join(", ")));
    }
    hebrew->setLayoutDirection(Qt::RightToLeft);
    window->resize(760, 160);
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption grabOption(QStringLiteral("grab"), QStringLiteral("PNG file of the window"),
                                  QStringLiteral("file"));
    QCommandLineOption quitOption(QStringLiteral("quit-after"), QStringLiteral("milliseconds until it closes"),
                                  QStringLiteral("ms"));
    parser.addOptions({grabOption, quitOption});
    parser.process(app);

    QWidget* window = makeWindow();
    window->move(40, 40);
    window->show();

    if (parser.isSet(grabOption)) {
        const QString file = parser.value(grabOption);
        QTimer::singleShot(1500, window, [window, file] {
            if (!window->grab().save(file, "PNG"))
                qWarning("could not write %s", qPrintable(file));
        });
    }
    if (parser.isSet(quitOption))
        QTimer::singleShot(parser.value(quitOption).toInt(), &app, &QApplication::quit);
    const int status = app.exec();
    delete window;
    return status;
}
