// The benchmark executable: every benchmark of bench/, then a summary of reference against fast times and of the
// memory a model run needs.
//
//   zelvor_bench [Google Benchmark options, e.g. --benchmark_filter=primary/]

#include "bench/BenchSupport.h"

#include <cstring>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], zelvor::bench::kModelRunFlag) == 0)
        return zelvor::bench::runModelChainOnce();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    zelvor::bench::registerModelBenchmarks();
    zelvor::bench::registerPrimaryBenchmarks();
    zelvor::bench::registerSecondaryBenchmarks();
    zelvor::bench::registerStatsBenchmarks();
    zelvor::bench::registerLocationBenchmarks();
    zelvor::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
