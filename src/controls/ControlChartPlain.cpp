/*
 * Paints the control chart's histogram with QPainter where Qt Charts is absent. showValues and
 * clearValues only store the bins, the marked value and the statistic's name; the repaint that
 * follows comes from clearValues. paintEvent works out the whole scale again from the stored
 * histogram through ChartScale on every paint, so no axis state is kept between paints.
 * setCountName likewise stores the vertical title and asks for a repaint.
 */
#include "controls/ControlChart.h"

#include "controls/ChartScale.h"
#include "controls/Colours.h"
#include "controls/LocaleTexts.h"
#include "controls/ProgramFonts.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kMargin = 6;
// How far the tick marks reach out of the plot frame, below it and to its left, in pixels.
constexpr int kTickLength = 4;

// A value as the axes label it.
QString axisLabel(double value, int decimals)
{
    return LocaleTexts::displayLocale().toString(value, 'f', decimals);
}

} // namespace

// The vertical title starts as "Controles", as the axis of the Qt Charts version does. With
// autoFillBackground the cream window colour is painted even when paintEvent returns before
// drawing anything.
ControlChart::ControlChart(QWidget* parent) : QWidget(parent), m_countName(QStringLiteral("Controles"))
{
    setFont(ProgramFonts::msSansSerif(10));
    setAutoFillBackground(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, Colours::kCream);
    setPalette(cream);
}

void ControlChart::setCountName(const QString& name)
{
    m_countName = name;
    update();
}

void ControlChart::clearValues()
{
    m_histogram = {};
    m_marked.reset();
    m_what.clear();
    update();
}

void ControlChart::showValues(const std::vector<double>& values, double realValue, const QString& what)
{
    // Clearing first resets the marked value, so a realValue that is NaN or infinite leaves no red
    // line. The update that clearValues schedules is handled after these fields are set, so the
    // new bins are what gets painted.
    clearValues();
    m_histogram = zelvor::valueHistogram(values, realValue);
    if (std::isfinite(realValue))
        m_marked = realValue;
    m_what = what;
}

// Bars in navy over whole-count grid lines, the real value as a red line, the count axis on the left and the
// values' axis below, each with its title: the look of the Qt Charts histogram, without its module. Nothing but
// the background before a run.
void ControlChart::paintEvent(QPaintEvent*)
{
    // An empty histogram is the state before any run and after clearValues: only the background
    // shows.
    if (m_histogram.counts.empty())
        return;
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const double top = ChartScale::countTop(m_histogram);
    const double step = ChartScale::countStep(top);
    const bool counts = ChartScale::wholeNumbers(m_histogram);
    const int decimals = counts ? 0 : 2;
    const double lower = m_histogram.lower;
    const double upper = m_histogram.upper();

    // The left margin holds the widest count label, taken as the label of the top count, plus the
    // tick and one line height for the rotated title. The right margin holds half of the last
    // value label, which is centred on the right edge. The bottom margin holds the tick, the
    // labels and the title below them.
    const int countLabelWidth = metrics.horizontalAdvance(axisLabel(top, 0));
    const QRect plot = rect().adjusted(kMargin + metrics.height() + countLabelWidth + kTickLength + 2, kMargin,
                                       -kMargin - metrics.horizontalAdvance(axisLabel(upper, decimals)) / 2,
                                       -kMargin - 2 * metrics.height() - kTickLength - 2);
    // A widget too small for the plot once these margins are taken off shows nothing but its
    // background.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    // Linear maps: lower falls on the left edge and upper on the right, so lower 0, upper 10 and a
    // width of 200 put value 5 at left + 100. A count of top reaches the top edge and 0 the
    // bottom.
    const auto xOf = [&](double value) { return plot.left() + (value - lower) / (upper - lower) * plot.width(); };
    const auto yOf = [&](double count) { return plot.bottom() - count / top * plot.height(); };

    painter.fillRect(plot, Qt::white);
    // The count axis: grid lines and labels at whole steps from 0.
    for (double count = 0; count <= top + 1e-9; count += step) {
        // The small tolerance in the loop condition keeps the top grid line when the summed steps
        // land a hair above top.
        const double y = yOf(count);
        painter.setPen(Colours::kSilver);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
        const QString label = axisLabel(count, 0);
        painter.drawText(QRectF(plot.left() - kTickLength - 2 - countLabelWidth, y - metrics.height() / 2.0,
                                countLabelWidth, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    // The values' axis: round steps for whole numbers, five even places otherwise.
    const double xStep = counts ? ChartScale::roundStep((upper - lower) / 5) : (upper - lower) / 5;
    // For whole numbers the first label is the first multiple of xStep at or above lower: lower 3
    // and xStep 2 give 4, 6, 8 and so on. For scores the labels start at lower itself, and five
    // equal steps give six labels, from lower to upper.
    const double first = counts ? std::ceil(lower / xStep) * xStep : lower;
    // The tolerance grows with the range, so the label at upper survives the rounding in the
    // summed steps.
    for (double value = first; value <= upper + 1e-9 * std::abs(upper - lower); value += xStep) {
        const double x = xOf(value);
        painter.setPen(Colours::kSilver);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
        const QString label = axisLabel(value, decimals);
        const double width = metrics.horizontalAdvance(label);
        painter.drawText(QRectF(x - width / 2, plot.bottom() + kTickLength + 1, width, metrics.height()),
                         Qt::AlignCenter, label);
    }
    // The bars.
    for (size_t bin = 0; bin < m_histogram.counts.size(); ++bin) {
        // Bin i covers lower + i·width up to lower + (i+1)·width, and is filled from its count's
        // height down to the bottom edge.
        const double left = lower + m_histogram.width * static_cast<double>(bin);
        const double y = yOf(m_histogram.counts[bin]);
        painter.fillRect(QRectF(QPointF(xOf(left), y), QPointF(xOf(left + m_histogram.width), plot.bottom())),
                         Colours::kNavy);
    }
    // The marker is drawn after the bars so that it shows over them, across the whole plot height.
    if (m_marked) {
        painter.setPen(QPen(Colours::kRed, 2));
        painter.drawLine(QPointF(xOf(*m_marked), plot.top()), QPointF(xOf(*m_marked), plot.bottom()));
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The frame is drawn last, over the edges of the grid and the bars.
    painter.drawRect(plot);
    // The titles: the statistic under the values, what the bars count beside the counts.
    painter.drawText(QRect(plot.left(), height() - kMargin - metrics.height(), plot.width(), metrics.height()),
                     Qt::AlignCenter, m_what);
    // The painter is rotated a quarter turn counter-clockwise about a point at the left margin,
    // level with the plot's centre. The text box is centred on 0 along the rotated axis, so the
    // count title is centred on the plot's height. save and restore keep the rotation away from
    // anything painted later.
    painter.save();
    painter.translate(kMargin, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-plot.height() / 2, 0, plot.height(), metrics.height()), Qt::AlignCenter, m_countName);
    painter.restore();
}
