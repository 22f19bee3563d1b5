#pragma once

// The control values of a control run as a histogram, with a range that always shows the real value.

#include <span>
#include <vector>

namespace zelvor {

struct ValueHistogram
{
    double lower = 0;        // left edge of the first bin
    double width = 1;        // of every bin
    std::vector<int> counts; // values per bin; bin i covers [lower + i·width, lower + (i + 1)·width)
    int left = 0;            // values not counted because they are not finite

    double upper() const { return lower + width * static_cast<double>(counts.size()); }
};

// Bins the finite `values` and makes room for `realValue`. Whole numbers (counts) get bins of a whole width, at
// most `maxBins` of them, each from half below its first number to half above its last, so that no count is split;
// anything else gets `maxBins` equal bins over the range. A one-valued range of scores gets one bin of width 1
// around it. Precondition: maxBins >= 1.
ValueHistogram valueHistogram(std::span<const double> values, double realValue, int maxBins = 40);

} // namespace zelvor
