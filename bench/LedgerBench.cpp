// The ledger of trials at 100,000 lines: verifying it whole (what every append does first, under the lock) and
// one append to it (lock, verify, write, fsync). Target: under 0.5 s each, so another writer waits briefly.
//
//   zelvor_ledger_bench [Google Benchmark options]

#include "platform/Sha256.h"
#include "stats/Ledger.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zelvor::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kLines = 100000;

// Term counts, matrices and control runs in turn, as a long session of the program leaves them.
LedgerEntry sampleEntry(int i)
{
    LedgerEntry entry;
    entry.time = "2024-06-11T09:30:05Z";
    entry.session = "9f86d081884c7d65";
    entry.strandSha256 = sha256Hex("strand");
    entry.terms = {"moises", "aaron", "tora"};
    entry.maxDistance = 25000;
    entry.value = 1234.5678 + i;
    entry.p = 0.018988156876153809;
    switch (i % 3) {
    case 0:
        entry.kind = TrialKind::Termino;
        entry.terms.resize(1);
        entry.statistic = "X";
        break;
    case 1:
        entry.kind = TrialKind::Matriz;
        entry.statistic = "score";
        entry.pCharged = 0.3;
        entry.hits = 5000;
        entry.matrix = i;
        break;
    default:
        entry.kind = TrialKind::Control;
        entry.terms.resize(1);
        entry.statistic = "X";
        entry.control = "letras";
        entry.controlRuns = 999;
        entry.seed = 12345678901234567ull + static_cast<uint64_t>(i);
        break;
    }
    return entry;
}

// A verified ledger of kLines lines, written once per process.
const fs::path& bigLedger()
{
    static const fs::path file = [] {
        const fs::path path =
            fs::temp_directory_path() / ("zelvor-ledger-bench-" + std::to_string(::getpid()) + ".jsonl");
        std::string bytes;
        std::string prev = noDigest();
        for (int i = 0; i < kLines; ++i) {
            const std::string line = ledgerLine(sampleEntry(i), prev);
            prev = sha256Hex(line);
            bytes += line;
            bytes += '\n';
        }
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }();
    return file;
}

void verify(benchmark::State& state)
{
    bigLedger(); // written before the clock starts
    size_t entries = 0;
    for (auto _ : state) {
        const LedgerCheck check = readLedger(bigLedger());
        if (check.status != LedgerStatus::Ok)
            state.SkipWithError(check.message.c_str());
        entries = check.entries.size();
    }
    state.counters["lines"] = static_cast<double>(entries);
    state.counters["MB"] = static_cast<double>(fs::file_size(bigLedger())) / 1e6;
}

// Each iteration appends one line to a copy of the big ledger, so it grows by the iterations (a few dozen).
void append(benchmark::State& state)
{
    const fs::path copy = fs::path(bigLedger()).replace_extension(".append.jsonl");
    fs::copy_file(bigLedger(), copy, fs::copy_options::overwrite_existing);
    int i = 0;
    for (auto _ : state) {
        const LedgerCheck check = appendLedgerEntry(copy, sampleEntry(i++));
        if (check.status != LedgerStatus::Ok)
            state.SkipWithError(check.message.c_str());
    }
    fs::remove(copy);
}

} // namespace
} // namespace zelvor::bench

BENCHMARK(zelvor::bench::verify)->Name("ledger/verify/100000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(zelvor::bench::append)->Name("ledger/append/100000")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(zelvor::bench::bigLedger());
    return 0;
}
