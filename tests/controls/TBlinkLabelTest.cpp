/*
 * Checks a label that blinks by hiding and showing itself on a child QTimer, starting at
 * construction with speed 400. setVelocidad stores negative speeds as 0, stops the timer and shows
 * the label at 0, and restarts the timer for a positive speed. It leaves the label's state alone
 * when the speed is unchanged. blinkStep advances one blink without waiting for the timer.
 */
#include "controls/TBlinkLabel.h"

#include <QTest>
#include <QTimer>

class TBlinkLabelTest : public QObject
{
    Q_OBJECT

private:
    static QTimer* timerOf(TBlinkLabel& label) { return label.findChild<QTimer*>(); }

    // Labels sit on a panel; a label without one would be a window of its own.
    QWidget m_panel;

private slots:
    void blinksFromConstruction()
    {
        TBlinkLabel label("No hay Coincidencias", &m_panel);
        QCOMPARE(label.velocidad(), 400);
        QVERIFY(timerOf(label)->isActive());
        QCOMPARE(timerOf(label)->interval(), 400);
        QVERIFY(!label.isHidden());
        // Each step toggles the label's own hidden flag.
        label.blinkStep();
        QVERIFY(label.isHidden());
        label.blinkStep();
        QVERIFY(!label.isHidden());
    }

    void velocidad_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("blinking");
        QTest::newRow("600") << 600 << 600 << true;
        QTest::newRow("zero stops") << 0 << 0 << false;
        // Negative speeds are stored as zero and stop the blinking.
        QTest::newRow("negative as zero") << -25 << 0 << false;
    }

    void velocidad()
    {
        QFETCH(int, set);
        QFETCH(int, stored);
        QFETCH(bool, blinking);
        TBlinkLabel label("- Repetida -", &m_panel);
        label.blinkStep(); // hidden now: a new speed shows the label again
        label.setVelocidad(set);
        QCOMPARE(label.velocidad(), stored);
        QCOMPARE(timerOf(label)->isActive(), blinking);
        QVERIFY(!label.isHidden());
        label.blinkStep();
        // A stopped label stays shown when it is stepped.
        QCOMPARE(label.isHidden(), blinking);
        if (blinking)
            QCOMPARE(timerOf(label)->interval(), stored);
    }

    void stoppedLabelBlinksAgain()
    {
        TBlinkLabel label("----->", &m_panel);
        label.setVelocidad(0);
        label.setVelocidad(600);
        QVERIFY(timerOf(label)->isActive());
        QCOMPARE(timerOf(label)->interval(), 600);
        label.blinkStep();
        QVERIFY(label.isHidden());
    }

    void sameSpeedChangesNothing()
    {
        TBlinkLabel label("<-----", &m_panel);
        label.setVelocidad(600);
        label.blinkStep();
        QVERIFY(label.isHidden());
        // Setting the same speed again does not show the hidden label.
        label.setVelocidad(600);
        QVERIFY(label.isHidden());
    }

    void blinksInsideHiddenPanel()
    {
        QWidget panel;
        auto* label = new TBlinkLabel("No hay Coincidencias", &panel);
        // isHidden reports the label's own flag, so stepping still toggles it while the panel is
        // hidden.
        panel.hide();
        label->blinkStep();
        QVERIFY(label->isHidden());
        label->blinkStep();
        QVERIFY(!label->isHidden());
    }
};

QTEST_MAIN(TBlinkLabelTest)
#include "TBlinkLabelTest.moc"
