/*
 * Computes the scale of a control histogram's axes: round steps from the 1, 2, 5 series, the top
 * and tick step of the count axis, and whether the bins are centred on whole numbers.
 */
#include "ChartScale.h"

#include <algorithm>
#include <cmath>

namespace ChartScale {

// Step 13: 1, 2, 5 and 10 fall short, and 20 is returned. A step of 0 or less returns 1.
double roundStep(double step)
{
    double round = 1;
    while (true) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (round * factor >= step)
                return round * factor;
        }
        round *= 10;
    }
}

double countTop(const zelvor::ValueHistogram& histogram)
{
    int highest = 1;
    for (int count : histogram.counts)
        highest = std::max(highest, count);
    // A highest count of 7 gives ceil(7.7) = 8.
    return std::ceil(highest * 1.1);
}

double countStep(double top)
{
    return std::max(1.0, std::ceil(top / 5));
}

bool wholeNumbers(const zelvor::ValueHistogram& histogram)
{
    // For example, lower -0.5 with width 1 centres the first bin on 0.
    const double firstNumber = histogram.lower + 0.5;
    return std::floor(histogram.width) == histogram.width && std::floor(firstNumber) == firstNumber;
}

} // namespace ChartScale
