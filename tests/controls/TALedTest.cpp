/*
 * Checks a lamp widget drawn from small template pictures. Each template has a body in one exact
 * green at its centre and a surround in one exact grey at its corner, and the widget recolours
 * these regions with its lit, unlit and border colours. Its style fixes its size. Blinking runs on
 * a child QTimer that a steady lamp does not create; the tests call blinkStep directly instead of
 * waiting for the timer, and they watch the ledTimer signal that each step emits.
 */
#include "controls/TALed.h"
#include "controls/FloodFill.h"
#include "controls/LedTemplates.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// These are the exact template colours, so a colour off by a single unit fails the pixel
// comparisons.
const QColor kBody(0, 255, 0);
const QColor kSurround(192, 192, 192);

// Integer halves: a 16 by 22 picture gives the pixel at (8, 11).
QColor centreOf(const QImage& picture)
{
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

int pixelsOf(const QImage& picture, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class TALedTest : public QObject
{
    Q_OBJECT

private slots:
    void templates_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("bordered");
        QTest::addColumn<QString>("plain");
        // Each row gives the style, the picture size, and the template names with and without a
        // border.
        QTest::newRow("small") << int(TLEDStyle::LEDSmall) << QSize(16, 16) << "BSM"
                               << "NSM";
        QTest::newRow("large") << int(TLEDStyle::LEDLarge) << QSize(22, 22) << "BLG"
                               << "NLG";
        QTest::newRow("square small") << int(TLEDStyle::LEDSqSmall) << QSize(16, 16) << "BSQSM"
                                      << "NSQSM";
        QTest::newRow("square large") << int(TLEDStyle::LEDSqLarge) << QSize(22, 22) << "BSQLG"
                                      << "NSQLG";
        QTest::newRow("vertical") << int(TLEDStyle::LEDVertical) << QSize(16, 22) << "BVT"
                                  << "NVT";
        QTest::newRow("horizontal") << int(TLEDStyle::LEDHorizontal) << QSize(22, 16) << "BHZ"
                                    << "NHZ";
    }

    // Every template has its body at the centre and its surround at the corner, in the exact colours the
    // recolouring looks for, each one connected region.
    void templates()
    {
        QFETCH(int, style);
        QFETCH(QSize, size);
        QFETCH(QString, bordered);
        QFETCH(QString, plain);
        const auto ledStyle = static_cast<TLEDStyle>(style);
        QCOMPARE(LedTemplates::name(ledStyle, true), bordered);
        QCOMPARE(LedTemplates::name(ledStyle, false), plain);
        for (bool withBorder : {true, false}) {
            const QImage picture = LedTemplates::image(ledStyle, withBorder);
            QCOMPARE(picture.size(), size);
            QCOMPARE(centreOf(picture), kBody);
            QCOMPARE(picture.pixelColor(0, 0), kSurround);
            QImage filled = picture;
            // Flood-filling from the centre and from the corner must reach every body pixel and
            // every surround pixel; a leftover pixel of either colour means that region is split
            // in two.
            floodFill(filled, QPoint(size.width() / 2, size.height() / 2), LedTemplates::kBody, Qt::red);
            floodFill(filled, QPoint(0, 0), LedTemplates::kSurround, Qt::blue);
            QCOMPARE(pixelsOf(filled, kBody), 0);
            QCOMPARE(pixelsOf(filled, kSurround), 0);
        }
    }

    void styleForcesSize()
    {
        TALed led;
        led.resize(40, 40);
        // The style overrides the 40 by 40 resize.
        led.setLedStyle(TLEDStyle::LEDVertical);
        QCOMPARE(led.size(), QSize(16, 22));
        led.setLedStyle(TLEDStyle::LEDHorizontal);
        QCOMPARE(led.size(), QSize(22, 16));
    }

    void picturesTakeTheColours()
    {
        TALed led;
        led.setTrueColor(Qt::red);
        led.setFalseColor(QColor(128, 0, 0));
        QCOMPARE(centreOf(led.picture(true)), QColor(Qt::red));
        QCOMPARE(centreOf(led.picture(false)), QColor(128, 0, 0));
        // No template green is left once the lit colour is applied.
        QCOMPARE(pixelsOf(led.picture(true), kBody), 0);
    }

    void plainLampTakesItsPanelColour()
    {
        TALed led;
        const QColor panel(0x1F, 0x3A, 0x58);
        led.setLedStyle(TLEDStyle::LEDSqSmall);
        led.setBordered(false);
        led.setFalseColor(QColor(128, 0, 0));
        led.setBorderColor(panel);
        for (bool lit : {true, false}) {
            // Without a border, the grey surround is replaced by the border colour, whether the
            // lamp is lit or not.
            QCOMPARE(pixelsOf(led.picture(lit), kSurround), 0);
            QCOMPARE(led.picture(lit).pixelColor(0, 0), panel);
        }
    }

    void steadyLampHasNoTimer()
    {
        TALed led;
        led.setBlink(false);
        led.setValue(true);
        QVERIFY(led.showsLit());
        QVERIFY(!led.isBlinking());
        // A steady lamp creates no timer.
        QVERIFY(!led.findChild<QTimer*>());
        // Turning blinking on starts from the lit state.
        led.setBlink(true);
        QVERIFY(led.isBlinking());
        QVERIFY(led.showsLit());
    }

    void blinkingFlipsAndSignals()
    {
        TALed led;
        led.setInterval(300);
        led.setValue(true);
        QVERIFY(led.isBlinking());
        QCOMPARE(led.findChild<QTimer*>()->interval(), 300);
        QSignalSpy ticks(&led, &TALed::ledTimer);
        // Each step flips the shown state and emits ledTimer once, so two steps bring the lamp
        // back to lit with a count of 2.
        led.blinkStep();
        QVERIFY(!led.showsLit());
        led.blinkStep();
        QVERIFY(led.showsLit());
        QCOMPARE(ticks.count(), 2);
        // Switching the lamp off stops blinking and shows the unlit picture.
        led.setValue(false);
        QVERIFY(!led.isBlinking());
        QVERIFY(!led.showsLit());
    }

    void colourChangeKeepsBlinking()
    {
        TALed led;
        led.setValue(true);
        led.blinkStep();
        // After one step the lamp shows dark; a colour change keeps it blinking and shows it lit
        // again.
        led.setTrueColor(Qt::red);
        QVERIFY(led.isBlinking());
        QVERIFY(led.showsLit());
        QCOMPARE(centreOf(led.picture(true)), QColor(Qt::red));
    }

    void intervalReachesRunningTimer()
    {
        TALed led;
        led.setValue(true);
        // The new interval reaches the timer that is already running.
        led.setInterval(120);
        QCOMPARE(led.findChild<QTimer*>()->interval(), 120);
    }
};

QTEST_MAIN(TALedTest)
#include "TALedTest.moc"
