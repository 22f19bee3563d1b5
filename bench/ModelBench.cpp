// The model as the program runs it: loading the corpus, a chain of nine secondary terms, and the peak memory of
// a whole run measured in a fresh process.

#include "bench/BenchSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <optional>
#include <string>
#include <vector>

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

// The closing step of a primary search that found 5000 hits: the hits, term records and matrices recorded as
// values (their texts are made only when something shows them).
void recordFiveThousandHits(benchmark::State& state)
{
    SearchModel start;
    start.setStrandText(corpus().text());
    start.setDistanceIndex(distanceIndex(25000));
    start.setTypedTerm(kMatrixTerm);
    const std::optional<PrimaryJob> job = start.openPrimary(false);
    const PrimaryResult result = job->run(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        SearchModel model = start;
        state.ResumeTiming();
        benchmark::DoNotOptimize(model.closePrimary(*job, result).found);
    }
    state.counters["hits"] = static_cast<double>(result.hits.size());
}

// Runs `arguments` as a child process with its output thrown away; the wall-clock time of the whole process.
void runProcess(benchmark::State& state, std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the command failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

// The whole command line run of a primary search that lists its hits, to compare with the search alone
// (primary/fast/moises/25000).
void cliPrimaryRun(benchmark::State& state)
{
    runProcess(state, {ZELVOR_CLI, "--distancia", "25000", "MOISES"});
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
    benchmark::RegisterBenchmark("model/record_5000_hits", recordFiveThousandHits)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("model/cli_run/moises/25000", cliPrimaryRun)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(1.0);
    benchmark::RegisterBenchmark("model/peak_memory_of_a_run", peakMemory)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}

} // namespace zelvor::bench
