// Locating the letters of hits: the backward scan to the nearest digit against the strand's digit index, on the
// shipped corpus (a marker every few dozen letters) and on a strand without any marker, where the scan runs back to
// the strand's start for every letter.

#include "bench/BenchSupport.h"
#include "engine/Locations.h"
#include "engine/PrimarySearch.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelvor::bench {

namespace {

using Locate = std::optional<VerseLocation> (*)(const Strand&, int, bool);

// The letters of the first 5000 hits of kMatrixTerm at 25000, as the location list takes them.
const std::vector<int>& corpusLetters()
{
    static const std::vector<int> letters = [] {
        const std::string term = kMatrixTerm;
        std::vector<int> positions;
        for (const Hit& hit : primarySearch({corpus().text(), term, 25000, Direction::Completa}, nullptr).hits) {
            for (size_t k = 0; k < term.size(); ++k)
                positions.push_back(hit.start + static_cast<int>(k) * hit.skip);
        }
        return positions;
    }();
    return letters;
}

// 8 MiB of letters without a digit, and 20 letters spread over it.
const Strand& markerFree()
{
    static const Strand strand(std::string(std::size_t{8} << 20, 'e'));
    return strand;
}

void locate(benchmark::State& state, const Strand& strand, const std::vector<int>& positions, Locate how)
{
    int located = 0;
    for (auto _ : state) {
        located = 0;
        for (size_t i = 0; i < positions.size(); ++i)
            located += how(strand, positions[i], i == 0).has_value() ? 1 : 0;
        benchmark::DoNotOptimize(located);
    }
    state.counters["letters"] = static_cast<double>(positions.size());
    state.counters["located"] = located;
}

std::vector<int> spread(const Strand& strand, int count)
{
    std::vector<int> positions;
    for (int i = 1; i <= count; ++i)
        positions.push_back(static_cast<int>(static_cast<long long>(strand.length()) * i / count));
    return positions;
}

} // namespace

void registerLocationBenchmarks()
{
    for (const auto& [name, how] :
         {std::pair{"reference", Locate{locateLetterReference}}, std::pair{"fast", Locate{locateLetter}}}) {
        benchmark::RegisterBenchmark((std::string("locations/") + name + "/corpus_tora_5000_hits").c_str(),
                                     [how](benchmark::State& state) { locate(state, corpus(), corpusLetters(), how); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("locations/") + name + "/no_markers_8MiB_20_letters").c_str(),
            [how](benchmark::State& state) { locate(state, markerFree(), spread(markerFree(), 20), how); })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace zelvor::bench
