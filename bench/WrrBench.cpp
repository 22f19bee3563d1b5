// The word-pair experiment on the Koren Genesis: c of one pair (families of both words and the 125 Ω), fast and
// straightforward; the c table of a list of 30 people with 170 names and 30 dates (every name against every date,
// 5,100 pairs) on two threads; 10^6 permutations of 30 people once the table exists; and how long a cancel takes to
// end a run in each stage.
//
//   zelvor_wrr_bench [Google Benchmark options, e.g. --benchmark_filter=pair]
//
// The Koren Genesis is read from beside the project (../shared/corpora/koren/genesis.koren); every benchmark reports
// an error where it is absent. The list's words are the first distinct words of 5 to 8 letters of Genesis itself,
// which gives names and dates the letter frequencies of real ones. Threaded runs report the wall time and the
// process's CPU time ("cpu_s"), since the machine may be shared.

#include "tests/wrr/KorenGenesis.h"
#include "wrr/DistanceTable.h"
#include "wrr/Experiment.h"
#include "wrr/WordFamilies.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <random>
#include <set>
#include <thread>

namespace zelvor::wrr::bench {
namespace {

constexpr int kPersons = 30;
constexpr int kNames = 170;
constexpr int kThreads = 2;

const LetterIndex* genesis()
{
    static const std::optional<LetterIndex> strand =
        fixtures::korenGenesis() ? std::optional<LetterIndex>(*fixtures::korenGenesis()) : std::nullopt;
    return strand ? &*strand : nullptr;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// 30 people: person i has names i·170/30 .. (i + 1)·170/30 - 1 of the first 170 distinct words of 5 to 8 letters,
// and the next 30 such words are the dates, one each.
PairList benchmarkList()
{
    std::vector<std::string> distinct;
    std::set<std::string> seen;
    for (const std::string& word : *fixtures::korenGenesisWords()) {
        if (word.size() >= 5 && word.size() <= 8 && seen.insert(word).second)
            distinct.push_back(word);
        if (distinct.size() == kNames + kPersons)
            break;
    }
    PairList list;
    for (int person = 0; person < kPersons; ++person) {
        ListedPerson listed{"persona " + std::to_string(person + 1), {}, {}};
        for (int name = person * kNames / kPersons; name < (person + 1) * kNames / kPersons; ++name)
            listed.names.push_back(
                {distinct[static_cast<size_t>(name)], distinct[static_cast<size_t>(name)], 0, false});
        const std::string& date = distinct[static_cast<size_t>(kNames + person)];
        listed.dates.push_back({date, date, 0, false});
        list.persons.push_back(listed);
    }
    return list;
}

void pairFast(benchmark::State& state, const char* first, const char* second)
{
    const LetterIndex* strand = genesis();
    if (!strand) {
        state.SkipWithError(fixtures::kNoKoren);
        return;
    }
    std::optional<WordPairResult> pair;
    for (auto _ : state) {
        const auto families = [strand](const char* word) {
            return *WordFamilies::find(*strand, word, skipLimit(*strand, word, SkipLimitFormula::Printed), nullptr);
        };
        pair = correctedDistance(families(first), families(second), strand->length(), nullptr);
    }
    state.counters["D1"] = pair->skipLimit1;
    state.counters["D2"] = pair->skipLimit2;
    state.counters["v"] = pair->distance.v;
    state.counters["m"] = pair->distance.m;
}
// Tsidqiyahu and Matanyah (the published example), Abraham and Yehudah, Binyamin and Yishmael, Yerushalayim and
// Binyamin.
BENCHMARK_CAPTURE(pairFast, tsidqiyahu_matanyah, "CDQYHW", "MTNYH")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairFast, avraham_yehudah, ")BRHM", "YHWDH")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairFast, binyamin_yishmael, "BNYMN", "Y$M()L")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pairFast, yerushalayim_binyamin, "YRW$LYM", "BNYMN")->Unit(benchmark::kMillisecond);

void pairReference(benchmark::State& state, const char* first, const char* second)
{
    const LetterIndex* strand = genesis();
    if (!strand) {
        state.SkipWithError(fixtures::kNoKoren);
        return;
    }
    WordPairResult pair;
    for (auto _ : state)
        pair = correctedDistanceReference(strand->strand(), first, second, SkipLimitFormula::Printed);
    state.counters["D1"] = pair.skipLimit1;
    state.counters["D2"] = pair.skipLimit2;
    state.counters["v"] = pair.distance.v;
    state.counters["m"] = pair.distance.m;
}
BENCHMARK_CAPTURE(pairReference, avraham_yehudah, ")BRHM", "YHWDH")->Unit(benchmark::kMillisecond)->Iterations(1);

// Every name against every date: the table the permutation test needs.
void table(benchmark::State& state)
{
    const LetterIndex* strand = genesis();
    if (!strand) {
        state.SkipWithError(fixtures::kNoKoren);
        return;
    }
    const PairList list = benchmarkList();
    std::vector<std::string> words;
    std::vector<WordPair> pairs;
    for (const ListedPerson& person : list.persons) {
        for (const ListedWord& name : person.names)
            words.push_back(name.letters);
    }
    for (const ListedPerson& person : list.persons)
        words.push_back(person.dates[0].letters);
    for (int name = 0; name < kNames; ++name) {
        for (int date = 0; date < kPersons; ++date)
            pairs.emplace_back(name, kNames + date);
    }
    const double cpuBefore = processSeconds();
    size_t defined = 0;
    for (auto _ : state) {
        const std::optional<std::vector<WordPairResult>> results =
            distanceTable(*strand, words, pairs, SkipLimitFormula::Printed, kThreads, nullptr);
        defined = static_cast<size_t>(
            std::count_if(results->begin(), results->end(), [](const WordPairResult& r) { return r.distance.c; }));
    }
    state.counters["pairs"] = static_cast<double>(pairs.size());
    state.counters["defined"] = static_cast<double>(defined);
    state.counters["cpu_s"] = processSeconds() - cpuBefore;
}
BENCHMARK(table)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The tallies of 30 people whose names (170) and dates (30) have c values drawn at random; every other name is in the
// subset.
PersonTallies syntheticTallies()
{
    PersonTallies tallies(kPersons);
    std::mt19937 random(1);
    for (int a = 0; a < kPersons; ++a) {
        for (int b = 0; b < kPersons; ++b) {
            for (int name = 0; name < kNames / kPersons; ++name) {
                const int v = 1 + static_cast<int>(random() % 125);
                tallies.all(a, b).add(v, 125);
                if (name % 2 == 0)
                    tallies.subset(a, b).add(v, 125);
            }
        }
    }
    return tallies;
}

// 10^6 permutations of 30 people, every value kept (as the window keeps them for its histogram).
void permutations(benchmark::State& state)
{
    const PersonTallies tallies = syntheticTallies();
    const double cpuBefore = processSeconds();
    for (auto _ : state) {
        const std::optional<PermutationOutcome> outcome =
            runPermutationTest(tallies, {static_cast<int>(state.range(0)), 7, kThreads, true}, nullptr);
        benchmark::DoNotOptimize(outcome->ranks);
    }
    state.counters["cpu_s"] = processSeconds() - cpuBefore;
}
BENCHMARK(permutations)->Arg(1'000'000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// How long the experiment takes to return once its cancel is set in `stage`, in milliseconds.
void cancelLatency(benchmark::State& state, WrrStage stage)
{
    const LetterIndex* strand = genesis();
    if (!strand) {
        state.SkipWithError(fixtures::kNoKoren);
        return;
    }
    const PairList list = benchmarkList();
    double latency = 0;
    for (auto _ : state) {
        WrrProgress progress;
        ExperimentSettings settings;
        settings.permutations = 100'000'000;
        settings.keepPermutationValues = false;
        settings.threads = kThreads;
        std::thread run([&] { runExperiment(*strand, list, settings, &progress); });
        while (progress.stage.load() != stage || progress.done.load() < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto cancelled = std::chrono::steady_clock::now();
        progress.cancel = true;
        run.join();
        latency = std::max(
            latency, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - cancelled).count());
    }
    state.counters["latency_ms"] = latency;
}
BENCHMARK_CAPTURE(cancelLatency, families, WrrStage::Families)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(cancelLatency, distances, WrrStage::Distances)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();

// The same once the permutations run (on the random tallies, so as not to wait for the table).
void cancelPermutations(benchmark::State& state)
{
    const PersonTallies tallies = syntheticTallies();
    double latency = 0;
    for (auto _ : state) {
        WrrProgress progress;
        std::thread run([&] { runPermutationTest(tallies, {100'000'000, 7, kThreads, false}, &progress); });
        while (progress.stage.load() != WrrStage::Permutations || progress.done.load() < 2048)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto cancelled = std::chrono::steady_clock::now();
        progress.cancel = true;
        run.join();
        latency = std::max(
            latency, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - cancelled).count());
    }
    state.counters["latency_ms"] = latency;
}
BENCHMARK(cancelPermutations)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
} // namespace zelvor::wrr::bench

BENCHMARK_MAIN();
