// Texts as files: loading each shipped text file (read, parse, SHA-256 and the whole check: under 50 ms each), and
// building the Hebrew Torah from the OSIS files of the Westminster Leningrad Codex as tools/make_texts.sh does
// (under 10 s; skipped where ../shared/corpora/wlc is absent).
//
//   zelvor_text_bench [Google Benchmark options, e.g. --benchmark_filter=load]

#include "files/TextFile.h"
#include "texts/OsisImport.h"
#include "texts/TextFiles.h"
#include "texts/TextWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void loadText(benchmark::State& state, const char* name)
{
    const fs::path file = fs::path(ZELVOR_TEXTS_DIR) / name;
    for (auto _ : state) {
        const zelvor::TextOutcome outcome = zelvor::loadTextFile(file);
        if (!outcome.ok()) {
            state.SkipWithError(outcome.message.c_str());
            return;
        }
        benchmark::DoNotOptimize(outcome.text.letters.data());
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
}

void buildWlc(benchmark::State& state)
{
    const fs::path folder = ZELVOR_WLC_DIR;
    if (!fs::is_directory(folder)) {
        state.SkipWithError("no está ../shared/corpora/wlc");
        return;
    }
    for (auto _ : state) {
        std::vector<zelvor::SourceFile> files;
        for (const char* book : {"Gen", "Exod", "Lev", "Num", "Deut"}) {
            const fs::path path = folder / (std::string(book) + ".xml");
            files.push_back({path.filename().string(), *zelvor::readBytes(path, std::uintmax_t{64} << 20)});
        }
        zelvor::ImportOptions options;
        options.about.name = "Torá hebrea (WLC)";
        const zelvor::TextOutcome outcome = zelvor::importOsis(files, options);
        if (!outcome.ok()) {
            state.SkipWithError(outcome.message.c_str());
            return;
        }
        benchmark::DoNotOptimize(zelvor::textFileBytes(outcome.text).data());
    }
}

BENCHMARK_CAPTURE(loadText, wlc, "Tora-WLC.ztx")->Name("texts/load/Tora-WLC")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadText, kjv, "Tora-KJV.ztx")->Name("texts/load/Tora-KJV")->Unit(benchmark::kMillisecond);
BENCHMARK(buildWlc)->Name("texts/build/WLC")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
