/*
 * Checks a label that, while the pointer is over it, takes a highlight colour, font style and
 * cursor, and emits mouseEntered and mouseLeft as the pointer comes and goes. Entering saves the
 * label's palette, font and cursor, and leaving puts the saved ones back.
 */
#include "controls/THilightLabel.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

void enter(THilightLabel& label)
{
    // Enter and leave events are sent straight to the label, so no window or real pointer is
    // needed.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&label, &event);
}

void leave(THilightLabel& label)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &event);
}

} // namespace

class THilightLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        THilightLabel label("Tamrix Software");
        QCOMPARE(label.hiLightColor(), QColor(0, 0, 128));
        // The default style is bold and underline together, held as a flags value.
        QCOMPARE(label.hiLightStyle(), THilightLabel::Styles(THilightLabel::Bold) | THilightLabel::Underline);
        QCOMPARE(label.hiLightCursor(), Qt::PointingHandCursor);
    }

    void highlightsUnderThePointer()
    {
        THilightLabel label("Tamrix Software");
        // With underline alone, the highlighted font is underlined but not bold.
        label.setHiLightStyle(THilightLabel::Underline);
        QSignalSpy entered(&label, &THilightLabel::mouseEntered);
        enter(label);
        QVERIFY(label.isHighlighted());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(label.font().underline());
        QVERIFY(!label.font().bold());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(entered.count(), 1);
    }

    // What was there before the pointer came back wins over anything set while highlighted.
    void leavingRestoresSavedLook()
    {
        THilightLabel label("Tamrix Software");
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::darkGreen);
        label.setPalette(palette);
        QFont italic = label.font();
        italic.setItalic(true);
        label.setFont(italic);
        label.setCursor(Qt::IBeamCursor);
        QSignalSpy left(&label, &THilightLabel::mouseLeft);

        enter(label);
        QFont changed = label.font();
        changed.setStrikeOut(true);
        label.setFont(changed);
        label.setCursor(Qt::WaitCursor);
        // The strike-out and the wait cursor set while highlighted are dropped on leave.
        leave(label);

        QVERIFY(!label.isHighlighted());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
        QVERIFY(label.font().italic());
        // Underline came from the highlight, not from the saved italic font, so it goes away.
        QVERIFY(!label.font().underline());
        QVERIFY(!label.font().strikeOut());
        QCOMPARE(label.cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(left.count(), 1);
    }
};

QTEST_MAIN(THilightLabelTest)
#include "THilightLabelTest.moc"
