#include "controls/ControlChart.h"
#include "controls/Colours.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Where a colour stands upright in a picture: its pixels, and the leftmost and rightmost column holding at least
// three of them (a bar or the marker, not a line along the axis).
struct Spread
{
    int pixels = 0;
    int left = 0;
    int right = -1;
};

Spread spreadOf(const QImage& picture, const QColor& colour)
{
    Spread spread;
    spread.left = picture.width();
    for (int x = 0; x < picture.width(); ++x) {
        int column = 0;
        for (int y = 0; y < picture.height(); ++y)
            column += picture.pixelColor(x, y) == colour ? 1 : 0;
        spread.pixels += column;
        if (column >= 3) {
            spread.left = std::min(spread.left, x);
            spread.right = std::max(spread.right, x);
        }
    }
    return spread;
}

} // namespace

// The histogram as drawn (by Qt Charts, or by the widget itself where Qt has no Charts): navy bars, the real value
// as a red line in its place among them, nothing before a run or after clearing.
class ControlChartTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheBarsAndMarksTheRealValue_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<double>("real");
        QTest::addColumn<int>("side"); // where the red line is: -1 left of every bar, 0 among them, 1 right of all
        const std::vector<double> counts{1, 2, 2, 3, 3, 3, 4, 4, 5, 9};
        QTest::newRow("counts, real among them") << counts << 6.0 << 0;
        QTest::newRow("counts, real above all") << counts << 30.0 << 1;
        const std::vector<double> scores{0.31, 0.35, 0.4, 0.42, 0.5, 0.52, 0.6, 0.75};
        QTest::newRow("scores, real below all") << scores << 0.05 << -1;
        QTest::newRow("scores, real among them") << scores << 0.45 << 0;
    }

    void drawsTheBarsAndMarksTheRealValue()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(double, real);
        QFETCH(int, side);
        ControlChart chart;
        chart.resize(420, 260);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QCOMPARE(spreadOf(chart.grab().toImage(), Colours::kNavy).pixels, 0);

        chart.showValues(values, real, QStringLiteral("Coincidencias"));
        Spread bars;
        Spread line;
        QTRY_VERIFY((bars = spreadOf(chart.grab().toImage(), Colours::kNavy)).pixels > 100);
        line = spreadOf(chart.grab().toImage(), Colours::kRed);
        QVERIFY(line.pixels > 50);
        QVERIFY2(line.right - line.left <= 3, "the real value is one upright line");
        switch (side) {
        case -1:
            QVERIFY(line.right < bars.left);
            break;
        case 0:
            QVERIFY(bars.left < line.left && line.right < bars.right);
            break;
        case 1:
            QVERIFY(line.left > bars.right);
            break;
        }

        chart.clearValues();
        QTRY_COMPARE(spreadOf(chart.grab().toImage(), Colours::kNavy).pixels, 0);
        QCOMPARE(spreadOf(chart.grab().toImage(), Colours::kRed).pixels, 0);
    }
};

QTEST_MAIN(ControlChartTest)
#include "ControlChartTest.moc"
