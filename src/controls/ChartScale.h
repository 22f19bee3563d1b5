#pragma once

#include "stats/ValueHistogram.h"

// The scale of a control histogram, the same whoever draws it.
namespace ChartScale {

// The smallest of 1, 2, 5, 10, 20, 50, ... that is at least `step`.
double roundStep(double step);

// The top of the count axis: a tenth above the highest bar (at least 1), rounded up.
double countTop(const zelvor::ValueHistogram& histogram);

// The step between the count axis's ticks, from 0: a whole number, about five ticks.
double countStep(double top);

// Whether the bins hold whole numbers, one or more to a bin, centred on them: such values are labelled as whole
// numbers at round steps, anything else with two decimals at five even places.
bool wholeNumbers(const zelvor::ValueHistogram& histogram);

} // namespace ChartScale
