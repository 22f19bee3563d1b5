/*
 * Tests the about box built for a program folder: it shows fixed texts and a still logo, replaces
 * the still logo with an animated TGIFImage when ApliGraf/Logo.gif under that folder loads as a
 * GIF, opens the maker's address through its openAddress hook, and opens the texts window through
 * its showModal hook. The tests swap both hooks for lambdas that record what they get, so a click
 * neither starts a browser nor runs a modal loop. Each test builds its window over its own
 * temporary folder, so no logo is present unless writeLogo puts one there.
 */
#include "windows/TFormAcercaDe.h"
#include "controls/THilightLabel.h"
#include "controls/gif/TGIFImage.h"
#include "windows/TFormTextos.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

class TFormAcercaDeTest : public QObject
{
    Q_OBJECT

private:
    // Two 1 × 1 frames, black then white, a tenth of a second each.
    static QByteArray twoFrameGif()
    {
        // The byte count is passed because the data holds zero bytes, at which a constructor
        // without a length would stop.
        const QByteArray frameHeader("\x21\xF9\x04\x00\x0A\x00\x00\x00"
                                     "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00",
                                     18);
        QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                       "\x00\x00\x00\xFF\xFF\xFF",
                       19);
        // Both frames share the same header and differ only in their data.
        gif += frameHeader + QByteArray("\x02\x02\x44\x01\x00", 5);
        gif += frameHeader + QByteArray("\x02\x02\x4C\x01\x00", 5);
        gif += ';';
        return gif;
    }

    static void writeLogo(const QString& programFolder, const QByteArray& bytes)
    {
        // The logo's place is fixed relative to the program folder: ApliGraf/Logo.gif.
        QVERIFY(QDir(programFolder).mkpath("ApliGraf"));
        QFile logo(QDir(programFolder).filePath("ApliGraf/Logo.gif"));
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write(bytes);
    }

    // Looked up by object name; null if the window has no such label.
    static QLabel* stillLogo(const TFormAcercaDe& window) { return window.findChild<QLabel*>("BmpLogo"); }

private slots:
    void theBoxHasItsCaptionSizeAndTexts()
    {
        QTemporaryDir folder;
        TFormAcercaDe window(folder.path());
        window.show();
        QCOMPARE(window.windowTitle(), " Zelvor.     Acerca de ...");
        QCOMPARE(window.size(), QSize(280, 180));
        // Equal minimum and maximum sizes keep the box from being resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        auto* product = window.findChild<QLabel*>("ProductName");
        QCOMPARE(product->text(), "Zelvor");
        QVERIFY(product->font().bold());
        QCOMPARE(window.findChild<QLabel*>("Version")->text(), "Versión. 3.1");
        QCOMPARE(window.findChild<QLabel*>("Copyright")->text(), "Abril 2006");
        QVERIFY(!window.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
        QCOMPARE(window.findChild<QFrame*>("PLogo")->size(), QSize(134, 102));
        QCOMPARE(window.findChild<QPushButton*>("BSalir")->text(), "&Salir");
    }

    void theMakersLinkHighlightsAndOpensItsAddress()
    {
        QTemporaryDir folder;
        TFormAcercaDe window(folder.path());
        QList<QUrl> opened;
        // The hook only records the address, so the click is checked without opening anything.
        window.openAddress = [&opened](const QUrl& address) { opened << address; };
        window.show();
        auto* link = window.findChild<THilightLabel*>("Internet");
        QVERIFY(link);
        QCOMPARE(link->text(), "Tamrix Software");
        QVERIFY(link->font().underline());
        // The same constant serves as the tooltip and as the address opened on a click.
        QCOMPARE(link->toolTip(), TFormAcercaDe::kMakerAddress);
        QCOMPARE(link->hiLightColor(), QColor(0, 0, 128));
        QCOMPARE(link->hiLightStyle(), THilightLabel::Styles(THilightLabel::Underline));
        QCOMPARE(link->hiLightCursor(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl(TFormAcercaDe::kMakerAddress)});
    }

    void withoutAPlayableLogoFileTheStillLogoShows_data()
    {
        QTest::addColumn<QByteArray>("logoFile");
        // An empty array means no file is written at all (see writeLogo's guard below).
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("not a GIF file") << QByteArray("this is no picture");
    }

    void withoutAPlayableLogoFileTheStillLogoShows()
    {
        QFETCH(QByteArray, logoFile);
        QTemporaryDir folder;
        if (!logoFile.isEmpty())
            writeLogo(folder.path(), logoFile);
        TFormAcercaDe window(folder.path());
        window.show();
        // With no playable logo neither the accessor nor a child named GifLogo exists.
        QVERIFY(!window.gifLogo());
        QVERIFY(!window.findChild<TGIFImage*>("GifLogo"));
        QLabel* still = stillLogo(window);
        QVERIFY(still->isVisible());
        // The still logo keeps its place inside the logo frame, and its picture is fitted to the
        // label's 121 × 89.
        QCOMPARE(still->geometry(), QRect(4, 4, 121, 89));
        QCOMPARE(still->pixmap().size(), QSize(121, 89));
    }

    void aLogoFileIsPlayedInPlaceOfTheStillLogo_data()
    {
        QTest::addColumn<QByteArray>("logoFile");
        QTest::addColumn<int>("frames");
        QTest::newRow("two small frames") << twoFrameGif() << 2;
        // ZELVOR_LOGO_FILE is a macro naming the program's shipped logo.
        QFile shipped(ZELVOR_LOGO_FILE);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // -1 marks an unknown frame count: the shipped logo is only required to have more than one
        // frame.
        QTest::newRow("the program's logo") << shipped.readAll() << -1;
    }

    void aLogoFileIsPlayedInPlaceOfTheStillLogo()
    {
        QFETCH(QByteArray, logoFile);
        QFETCH(int, frames);
        QTemporaryDir folder;
        writeLogo(folder.path(), logoFile);
        TFormAcercaDe window(folder.path());
        window.show();
        auto* gif = window.findChild<TGIFImage*>("GifLogo");
        QVERIFY(gif);
        QCOMPARE(window.gifLogo(), gif);
        // The animation takes exactly the still logo's place, inside the PLogo frame.
        QCOMPARE(gif->geometry(), QRect(4, 4, 121, 89));
        QCOMPARE(gif->parentWidget()->objectName(), "PLogo");
        if (frames > 0)
            QCOMPARE(gif->frameCount(), frames);
        else
            QVERIFY(gif->frameCount() > 1);
        QVERIFY(gif->animate());
        // It animates without looping, and the still logo is hidden behind it.
        QVERIFY(!gif->loop());
        QVERIFY(gif->isVisible());
        QVERIFY(!stillLogo(window)->isVisible());
    }

    // What the sources of the shipped texts ask to be shown with them, the English sentences word for word.
    void textosShowsEveryShippedTextsTermsAndAttribution_data()
    {
        QTest::addColumn<QString>("said");
        QTest::newRow("the WLC") << "Torá hebrea (WLC)";
        QTest::newRow("the WLC in the public domain")
            << "el texto del Westminster Leningrad Codex es de dominio público";
        QTest::newRow("the OSHB markup's licence") << "CC BY 4.0 (Creative Commons Attribution 4.0 International)";
        QTest::newRow("the OSHB attribution") << "Original work of the Open Scriptures Hebrew Bible available at "
                                                 "https://github.com/openscriptures/morphhb";
        QTest::newRow("the KJV") << "Torá King James (KJV)";
        QTest::newRow("the KJV in the public domain")
            << "dominio público, por cortesía de la CrossWire Bible Society y de eBible.org";
        QTest::newRow("the KJV's courtesy")
            << "This free text of the King James Version of the Holy Bible is brought to you courtesy of the "
               "Crosswire Bible Society and eBible.org.";
        QTest::newRow("the Reina-Valera") << "Reina-Valera 1909 (Torá)";
    }

    void textosShowsEveryShippedTextsTermsAndAttribution()
    {
        QFETCH(QString, said);
        QTemporaryDir folder;
        TFormAcercaDe window(folder.path());
        QString title;
        QString shown;
        bool readOnly = false;
        // Runs during the click below, reading the dialog's caption and text while it still
        // exists, without running its modal loop.
        window.showModal = [&](QDialog& dialog) {
            title = dialog.windowTitle();
            const QTextBrowser* text = dialog.findChild<QTextBrowser*>("MTextos");
            shown = text->toPlainText();
            readOnly = text->isReadOnly();
        };
        window.show();
        auto* textos = window.findChild<QPushButton*>("BTextos");
        QCOMPARE(textos->text(), "&Textos ...");
        // The button must lie wholly inside the box to be reachable.
        QVERIFY(QRect(QPoint(0, 0), window.size()).contains(textos->geometry()));
        QTest::mouseClick(textos, Qt::LeftButton);
        QCOMPARE(title, " Zelvor.     Textos.");
        QVERIFY(readOnly);
        // A sentence may be wrapped anywhere in the window; its words stay in order.
        QVERIFY2(shown.simplified().contains(said), qPrintable(shown));
        // Opening the texts leaves the about box open.
        QVERIFY(window.isVisible());
    }

    void theTextsWindowClosesWithSalir()
    {
        // The texts window on its own: Salir closes it as accepted.
        TFormTextos texts;
        texts.show();
        QTest::mouseClick(texts.findChild<QPushButton*>("BSalir"), Qt::LeftButton);
        QVERIFY(!texts.isVisible());
        QCOMPARE(texts.result(), int(QDialog::Accepted));
    }

    void salirClosesTheBox()
    {
        QTemporaryDir folder;
        TFormAcercaDe window(folder.path());
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>("BSalir"), Qt::LeftButton);
        // Salir only hides the box; the window object remains until the end of the test.
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TFormAcercaDeTest)
#include "TFormAcercaDeTest.moc"
