// Benchmarks of the searches on the shipped corpus.

#include "PrimarySearch.h"
#include "SearchModel.h"

#include <benchmark/benchmark.h>

namespace {

const zelvor::SearchModel& corpusModel()
{
    static zelvor::SearchModel model = [] {
        zelvor::SearchModel loaded;
        loaded.loadCorpusFile(ZELVOR_CORPUS_FILE);
        return loaded;
    }();
    return model;
}

void corpusLoad(benchmark::State& state)
{
    for (auto _ : state) {
        zelvor::SearchModel model;
        benchmark::DoNotOptimize(model.loadCorpusFile(ZELVOR_CORPUS_FILE));
    }
}
BENCHMARK(corpusLoad)->Unit(benchmark::kMillisecond);

void primaryReference(benchmark::State& state)
{
    const zelvor::PrimaryQuery query{corpusModel().strand().text(), "moises", static_cast<int>(state.range(0)),
                                     zelvor::Direction::Completa};
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvor::primarySearchReference(query, nullptr).hits.size());
}
BENCHMARK(primaryReference)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
