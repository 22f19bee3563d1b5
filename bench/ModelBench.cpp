// The model as the program runs it: loading the corpus, a chain of nine secondary terms, and the peak memory of
// a whole run measured in a fresh process.

#include "BenchSupport.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace zelvor::bench {

namespace {

void corpusLoad(benchmark::State& state)
{
    for (auto _ : state) {
        SearchModel model;
        benchmark::DoNotOptimize(model.loadCorpusFile(ZELVOR_CORPUS_FILE));
    }
}

void chainOfNine(benchmark::State& state)
{
    const SearchModel start = modelAfterPrimary();
    int left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SearchModel model = start;
        state.ResumeTiming();
        left = runChain(model);
        benchmark::DoNotOptimize(left);
    }
    state.counters["start_matrices"] = static_cast<double>(start.matrices().size());
    state.counters["matrices_left"] = left;
}

// Runs this executable again with kModelRunFlag and reads the child's peak resident set.
void peakMemory(benchmark::State& state)
{
    long peakKilobytes = 0;
    for (auto _ : state) {
        std::string flag = kModelRunFlag;
        std::string self = "/proc/self/exe";
        char* arguments[] = {self.data(), flag.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("could not start the model run");
            return;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the model run failed");
            return;
        }
        peakKilobytes = usage.ru_maxrss;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}

} // namespace

void registerModelBenchmarks()
{
    benchmark::RegisterBenchmark("model/corpus_load", corpusLoad)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("model/chain_of_nine_secondary_terms", chainOfNine)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    benchmark::RegisterBenchmark("model/peak_memory_of_a_run", peakMemory)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}

} // namespace zelvor::bench
