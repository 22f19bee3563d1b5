#pragma once

// The settings under which the differential tests run the fast scan: kernel, threads, block size, anchor letter
// and group, each named for the test listing.

#include "engine/PrimaryScan.h"
#include "engine/SearchTuning.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelvor {

struct ScanConfiguration
{
    const char* name;
    ScanKernel kernel = ScanKernel::Automatic;
    int threads = 0;
    int blockSize = 0;
    int anchorIndex = -1;
    int group = 0;
};

inline std::ostream& operator<<(std::ostream& out, const ScanConfiguration& configuration)
{
    return out << configuration.name;
}

inline PrimaryTuning tuningOf(const ScanConfiguration& configuration)
{
    PrimaryTuning tuning;
    tuning.kernel = configuration.kernel;
    tuning.threads = configuration.threads;
    tuning.blockSize = configuration.blockSize;
    tuning.anchorIndex = configuration.anchorIndex;
    tuning.group = configuration.group;
    return tuning;
}

// Skips the calling test on a processor without the configuration's kernel.
#define ZELVOR_SKIP_UNAVAILABLE_KERNEL(configuration)                                                                  \
    do {                                                                                                               \
        if (!::zelvor::scanKernelAvailable((configuration).kernel))                                                    \
            GTEST_SKIP() << "this processor lacks the " << ::zelvor::scanKernelName((configuration).kernel)            \
                         << " kernel";                                                                                 \
    } while (false)

} // namespace zelvor
