#include "ControlChart.h"

#include "controls/ChartScale.h"
#include "controls/Colours.h"
#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

ControlChart::ControlChart(QWidget* parent)
    // The view owns the chart it is built with; one set later would leave the view's own default chart behind.
    : QChartView(new QChart, parent), m_outline(new QLineSeries), m_base(new QLineSeries),
      m_bars(new QAreaSeries(m_outline, m_base)), m_real(new QLineSeries), m_x(new QValueAxis), m_y(new QValueAxis)
{
    // The area series does not own the two lines it fills between.
    m_outline->setParent(m_bars);
    m_base->setParent(m_bars);
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setBackgroundBrush(Colours::kCream);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chart->setLocalizeNumbers(true);
    chart->setLocale(LocaleTexts::displayLocale());
    m_bars->setBrush(Colours::kNavy);
    m_bars->setPen(QPen(Colours::kNavy, 1));
    m_real->setPen(QPen(Colours::kRed, 2));
    chart->addSeries(m_bars);
    chart->addSeries(m_real);
    for (QValueAxis* axis : {m_x, m_y}) {
        axis->setLabelsFont(ProgramFonts::msSansSerif(10));
        axis->setTitleFont(ProgramFonts::msSansSerif(10));
        axis->setGridLineColor(Colours::kSilver);
    }
    m_y->setLabelFormat("%.0f");
    // Whole counts only: ticks from 0 at a whole step.
    m_y->setTickType(QValueAxis::TicksDynamic);
    m_y->setTickAnchor(0);
    m_y->setTitleText(QStringLiteral("Controles"));
    chart->addAxis(m_x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{m_bars, m_real}) {
        series->attachAxis(m_x);
        series->attachAxis(m_y);
    }
    setRenderHint(QPainter::Antialiasing, false);
    clearValues();
}

void ControlChart::setCountName(const QString& name)
{
    m_y->setTitleText(name);
}

void ControlChart::clearValues()
{
    m_outline->clear();
    m_base->clear();
    m_real->clear();
    m_histogram = {};
    m_marked.reset();
    m_x->setTickType(QValueAxis::TicksFixed);
    m_x->setRange(0, 1);
    m_y->setRange(0, 5);
    m_y->setTickInterval(1);
    m_x->setTitleText(QString());
    // No axis until there are values to read on it.
    m_x->setVisible(false);
    m_y->setVisible(false);
}

void ControlChart::showValues(const std::vector<double>& values, double realValue, const QString& what)
{
    clearValues();
    m_histogram = zelvor::valueHistogram(values, realValue);
    // The outline of the bars, step by step, over a base line at 0.
    QList<QPointF> outline;
    for (size_t bin = 0; bin < m_histogram.counts.size(); ++bin) {
        const double left = m_histogram.lower + m_histogram.width * static_cast<double>(bin);
        const int count = m_histogram.counts[bin];
        outline << QPointF(left, 0) << QPointF(left, count) << QPointF(left + m_histogram.width, count)
                << QPointF(left + m_histogram.width, 0);
    }
    m_outline->replace(outline);
    m_base->replace({QPointF(m_histogram.lower, 0), QPointF(m_histogram.upper(), 0)});
    const double top = ChartScale::countTop(m_histogram);
    m_y->setTickInterval(ChartScale::countStep(top));
    // Counts are labelled at round numbers; scores at five even places.
    const bool counts = ChartScale::wholeNumbers(m_histogram);
    m_x->setLabelFormat(counts ? "%.0f" : "%.2f");
    m_x->setTickType(counts ? QValueAxis::TicksDynamic : QValueAxis::TicksFixed);
    if (counts) {
        m_x->setTickAnchor(0);
        m_x->setTickInterval(ChartScale::roundStep((m_histogram.upper() - m_histogram.lower) / 5));
    }
    if (std::isfinite(realValue)) {
        m_marked = realValue;
        m_real->replace({QPointF(realValue, 0), QPointF(realValue, top)});
    }
    m_x->setRange(m_histogram.lower, m_histogram.upper());
    m_y->setRange(0, top);
    m_x->setTitleText(what);
    m_x->setVisible(true);
    m_y->setVisible(true);
}
