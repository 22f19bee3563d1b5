// On Windows the model's peak memory and the whole zelvor-cli run, which the POSIX build measures in child
// processes, are not measured: the search benchmarks are the ones compared with the Linux build.

#include "bench/BenchSupport.h"

namespace zelvor::bench {

void registerModelBenchmarks() {}

} // namespace zelvor::bench
