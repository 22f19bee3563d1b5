#pragma once

#include "stats/ValueHistogram.h"

#include <optional>
#include <vector>

#if ZELVOR_WITH_CHARTS
#include <QChartView>

class QAreaSeries;
class QLineSeries;
class QValueAxis;
using ControlChartBase = QChartView;
#else
#include <QWidget>
using ControlChartBase = QWidget;
#endif

// The histogram of a control run's values (or a permutation test's), with the real value marked by a red line.
// Qt Charts draws it where Qt has that module (ControlChart.cpp); otherwise the widget paints the same bars, axes
// and marker itself (ControlChartPlain.cpp).
class ControlChart : public ControlChartBase
{
    Q_OBJECT

public:
    explicit ControlChart(QWidget* parent = nullptr);

    // Draws the values of the runs and marks `realValue`; `what` names the statistic under the axis.
    void showValues(const std::vector<double>& values, double realValue, const QString& what);
    // An empty chart.
    void clearValues();
    // What the bars count, on the vertical axis ("Controles" until told otherwise).
    void setCountName(const QString& name);

    // What is drawn: the bins and the marked value (nothing before a run).
    const zelvor::ValueHistogram& histogram() const { return m_histogram; }
    std::optional<double> markedValue() const { return m_marked; }

private:
#if ZELVOR_WITH_CHARTS
    QLineSeries* m_outline;
    QLineSeries* m_base;
    QAreaSeries* m_bars;
    QLineSeries* m_real;
    QValueAxis* m_x;
    QValueAxis* m_y;
#else
    void paintEvent(QPaintEvent* event) override;

    QString m_countName;
    QString m_what;
#endif
    zelvor::ValueHistogram m_histogram;
    std::optional<double> m_marked;
};
