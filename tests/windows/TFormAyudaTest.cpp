/*
 * Tests the help window: a fixed-size box named RichEdit1 holding guideText(), read-only, in a
 * fixed-pitch 13-pixel font on a tinted background. The static guideText() is checked by itself
 * for its section headings in order, for the date item's wording and for the history
 * abbreviations; with a shown window, each line is measured against the box's width, and
 * showChapter() must scroll so that the chapter's heading is the first line in view. The
 * QApplication from QTEST_MAIN is needed because every test except the text-only ones creates
 * widgets.
 */
#include "windows/TFormAyuda.h"

#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

class TFormAyudaTest : public QObject
{
    Q_OBJECT

private:
    // Found by object name; null if absent, which the first test checks.
    static QTextEdit* guideBox(const TFormAyuda& window) { return window.findChild<QTextEdit*>("RichEdit1"); }

private slots:
    void theWindowHasItsCaptionSizeAndGuideBox()
    {
        TFormAyuda window;
        window.show();
        QCOMPARE(window.windowTitle(), " Zelvor.     Ayuda.");
        QCOMPARE(window.size(), QSize(628, 408));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QTextEdit* guide = guideBox(window);
        QVERIFY(guide);
        QCOMPARE(guide->geometry(), QRect(14, 14, 601, 340));
        QVERIFY(guide->isReadOnly());
        QCOMPARE(guide->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(guide->font().pixelSize(), 13);
        // QFontInfo reports the font actually resolved, so the test fails if no fixed-pitch font
        // was found.
        QVERIFY(QFontInfo(guide->font()).fixedPitch());
        QCOMPARE(guide->palette().color(QPalette::Base), QColor(254, 245, 216));
        QCOMPARE(guide->palette().color(QPalette::Text), QColor(Qt::black));
        // The box shows guideText() exactly, so the text tests below also cover what is on screen.
        QCOMPARE(guide->toPlainText(), TFormAyuda::guideText());
    }

    void theGuideFollowsTheProgramsScreensInOrder()
    {
        const QString guide = TFormAyuda::guideText();
        const QStringList sections = {"(Caracteres en Castellano)",
                                      "01.- EL MÉTODO: L.S.E.",
                                      "PANTALLA PRINCIPAL",
                                      "01.- Caracteres.",
                                      "02.- Buscará.",
                                      "03.- Caracteres para Fecha.",
                                      "04.- L.S.E. Búsq. Sec.",
                                      "05.- Distancia.",
                                      "06.- Búsqueda.",
                                      "07.- Tipo.",
                                      "08.- Resultados Búsqueda.",
                                      "09.- Histórico Búsqueda.",
                                      "10.- Teclas Búsquedas Primarias.",
                                      "11.- Texto.",
                                      "PANTALLA BIBLIA",
                                      "PANTALLA HEBRA",
                                      "PANTALLA MATRIZ",
                                      "PANTALLA HISTÓRICO",
                                      "PANTALLA ESTADÍSTICA",
                                      "01.- Cómo leer una p.",
                                      "02.- Término primario.",
                                      "03.- Matrices.",
                                      "04.- Registro de pruebas.",
                                      "05.- Textos de control.",
                                      "06.- Exportar.",
                                      "PANTALLA EXPERIMENTO DE PARES",
                                      "01.- Qué pregunta el experimento.",
                                      "02.- El salto máximo D(w).",
                                      "03.- L.S.E. perturbadas y distancia corregida c.",
                                      "04.- P1, P2, P3 y P4.",
                                      "05.- La prueba de permutaciones.",
                                      "06.- La lista de pares.",
                                      "07.- Críticas conocidas.",
                                      "08.- Exportar."};
        // Each heading is looked up only after the end of the one before, so a missing heading or
        // one out of order fails; an earlier copy of a heading elsewhere does no harm.
        qsizetype from = 0;
        for (const QString& section : sections) {
            const qsizetype at = guide.indexOf(section, from);
            QVERIFY2(at >= 0, qPrintable(section + " is missing or out of order"));
            from = at + section.size();
        }
    }

    // The date field is never shown: the guide must not send the user looking for it.
    void theDateItemSaysDatesComeOnlyFromMatricesFiles()
    {
        const QString guide = TFormAyuda::guideText();
        const qsizetype from = guide.indexOf("03.- Caracteres para Fecha.");
        // The escape spells the same heading as in the list above.
        const qsizetype to = guide.indexOf("04.- L.S.E. B\u00fasq. Sec.");
        QVERIFY(from >= 0 && to > from);
        // The item runs from its heading to the next; simplified() joins its wrapped lines so a
        // phrase split over two lines still matches.
        const QString item = guide.mid(from, to - from).simplified();
        QVERIFY2(item.contains("no aparece en la pantalla"), qPrintable(item));
        QVERIFY2(item.contains("solo llega al programa desde un fichero de matrices cargado"), qPrintable(item));
    }

    void theHistoryAbbreviationsAreExplained_data()
    {
        QTest::addColumn<QString>("explained");
        // Each line is the abbreviation, padded to a fixed width, then its meaning; the spacing
        // must match the guide exactly.
        for (const char* line :
             {"pc  Primera Coincidencia", "mc  Más Corta", "m2  Más Corta y cercana", "c   completa", "i   inversa",
              "d   directa", "nr  normal", "az  A por Z", "ab  A por B", "ba  B por A", "sv  sin vocales"})
            QTest::newRow(line) << QString::fromUtf8(line);
    }

    void theHistoryAbbreviationsAreExplained()
    {
        QFETCH(QString, explained);
        QVERIFY(TFormAyuda::guideText().contains(explained));
    }

    void everyLineFitsTheGuideBoxWithoutScrollingSideways()
    {
        TFormAyuda window;
        window.show();
        QTextEdit* guide = guideBox(window);
        const QFontMetrics metrics(guide->font());
        // Room is the viewport's width less the document margin on both sides, the width a line
        // has before it would wrap or scroll sideways.
        const int room = guide->viewport()->width() - 2 * static_cast<int>(guide->document()->documentMargin());
        for (const QString& line : TFormAyuda::guideText().split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
    }

    // "Ayuda" in the statistics window and in the experiment's opens the guide at its chapter, on the first line
    // shown.
    void aChapterOpensAtTheTop_data()
    {
        QTest::addColumn<QString>("chapter");
        // Each chapter's heading text comes from the window itself, so the test follows any change
        // in wording.
        QTest::newRow("statistics") << TFormAyuda::statisticsChapter();
        QTest::newRow("experiment") << TFormAyuda::experimentChapter();
    }

    void aChapterOpensAtTheTop()
    {
        QFETCH(QString, chapter);
        TFormAyuda window;
        window.show();
        window.showChapter(chapter);
        QTextEdit* guide = guideBox(window);
        // A point near the top-left of the viewport falls in the first block in view.
        const QTextCursor top = guide->cursorForPosition(QPoint(4, 4));
        QVERIFY2(top.block().text().startsWith(chapter), qPrintable(top.block().text()));
    }

    void salirClosesTheWindow()
    {
        TFormAyuda window;
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>("BSalir"), Qt::LeftButton);
        // Salir hides the window.
        QVERIFY(!window.isVisible());
    }
};

// Widgets need an application object, hence the full main rather than the appless one.
QTEST_MAIN(TFormAyudaTest)
#include "TFormAyudaTest.moc"
