/*
 * Bins a run's control values: a first pass finds the range and whether all values are whole, a
 * second counts them.
 */
#include "ValueHistogram.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zelvor {

namespace {

bool wholeNumber(double value)
{
    return std::floor(value) == value;
}

} // namespace

ValueHistogram valueHistogram(std::span<const double> values, double realValue, int maxBins)
{
    assert(maxBins >= 1);
    ValueHistogram histogram;
    // The range starts at the real value (0 when it is not finite), so the bins always reach it.
    double low = std::isfinite(realValue) ? realValue : 0;
    double high = low;
    bool whole = wholeNumber(low);
    for (double value : values) {
        if (!std::isfinite(value)) {
            ++histogram.left;
            continue;
        }
        low = std::min(low, value);
        high = std::max(high, value);
        whole = whole && wholeNumber(value);
    }
    int bins = maxBins;
    if (whole) {
        const double numbers = high - low + 1;
        // Worked: values 3..100 with 40 bins give 98 numbers, width ceil(2.45) = 3 and 33 bins
        // from 2.5 to 101.5.
        histogram.width = std::ceil(numbers / maxBins);
        bins = static_cast<int>(std::ceil(numbers / histogram.width));
        histogram.lower = low - 0.5;
    } else if (high > low) {
        histogram.lower = low;
        histogram.width = (high - low) / maxBins;
    } else {
        // All values equal and not whole: a zero-width range would divide by zero below, so one
        // bin of width 1 is used.
        bins = 1;
        histogram.lower = low - 0.5;
        histogram.width = 1;
    }
    histogram.counts.assign(static_cast<size_t>(bins), 0);
    for (double value : values) {
        if (!std::isfinite(value))
            continue;
        // The top edge belongs to the last bin.
        const int bin =
            std::clamp(static_cast<int>(std::floor((value - histogram.lower) / histogram.width)), 0, bins - 1);
        ++histogram.counts[static_cast<size_t>(bin)];
    }
    return histogram;
}

} // namespace zelvor
