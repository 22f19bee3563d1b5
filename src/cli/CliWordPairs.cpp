/*
 * Runs the word-pair experiment for zelvor-cli and returns its result as one JSON line. The strand
 * is turned into the letters and alphabet the experiment reads. Then either one word pair or a
 * whole pair list is computed on a thread of its own, with progress lines going to `err`
 * meanwhile. The finished experiment is noted in the ledger as one trial. The ledger is verified
 * before any computation and appended to before the result is printed. Every failure on the way is
 * thrown as StatisticsStop, with any argument quoted through shownArgument.
 */
#include "CliWordPairs.h"

#include "cli/CliLedger.h"
#include "cli/ShownText.h"
#include "cli/StatisticsStop.h"
#include "files/TextFile.h"
#include "platform/Sha256.h"
#include "texts/Alphabets.h"
#include "trials/TrialEntries.h"
#include "wrr/Experiment.h"
#include "wrr/LetterIndex.h"
#include "wrr/PairList.h"
#include "wrr/WordLetters.h"
#include "wrr/WordPairRun.h"
#include "wrr/WrrJson.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>

namespace zelvor::cli {

namespace {

using namespace std::chrono_literals;

// The letters the experiment reads and the alphabet that reads them.
struct ExperimentText
{
    std::string letters;
    Alphabet alphabet;
};

// A strand with an alphabet is taken whole. The corpus file has none, so it keeps only the bytes
// the Spanish alphabet knows (indexOfByte not negative); every other byte is dropped.
ExperimentText experimentText(const Strand& strand)
{
    if (const Alphabet* alphabet = strand.alphabet())
        return {strand.text(), *alphabet};
    // The corpus file: its letters run together, without the verse markers between them.
    ExperimentText text{{}, spanishAlphabet()};
    std::copy_if(strand.text().begin(), strand.text().end(), std::back_inserter(text.letters),
                 [&text](char c) { return text.alphabet.indexOfByte(c) >= 0; });
    return text;
}

const char* formulaName(wrr::SkipLimitFormula formula)
{
    // The name recorded in the trial: anything other than Original is recorded as "impresa".
    return formula == wrr::SkipLimitFormula::Original ? "original" : "impresa";
}

// What a stage counts, as its progress line says it.
const char* stageText(wrr::WrrStage stage)
{
    // Permutations, and any value not listed, reaches the final return, so a text is always
    // returned.
    switch (stage) {
    case wrr::WrrStage::Families:
        return "familias de ELS: palabras";
    case wrr::WrrStage::Distances:
        return "distancias corregidas: pares";
    case wrr::WrrStage::Permutations:
        break;
    }
    return "test de permutaciones: permutaciones";
}

// Says on `err` how far the computation has gone: when a stage begins, and every few seconds during it.
class ProgressLines
{
public:
    ProgressLines(const wrr::WrrProgress& progress, std::ostream& err) : m_progress(progress), m_err(err) {}

    // Prints at once when the stage or the total changes, otherwise at most once every two
    // seconds. Nothing is printed while the total is not yet positive, which also keeps the
    // division below away from zero. For example, done 37 of total 200 prints 18 %, by integer
    // division.
    void report()
    {
        const wrr::WrrStage stage = m_progress.stage.load(std::memory_order_relaxed);
        const long long total = m_progress.total.load(std::memory_order_relaxed);
        const auto now = std::chrono::steady_clock::now();
        if (total <= 0 || (stage == m_stage && total == m_total && now - m_said < 2s))
            return;
        m_stage = stage;
        m_total = total;
        m_said = now;
        // `done` is capped at `total`, so the percentage never passes 100.
        const long long done = std::min(m_progress.done.load(std::memory_order_relaxed), total);
        m_err << "zelvor-cli: " << stageText(stage) << ' ' << done << " de " << total << " (" << done * 100 / total
              << " %)\n"
              << std::flush;
    }

private:
    const wrr::WrrProgress& m_progress;
    std::ostream& m_err;
    wrr::WrrStage m_stage = wrr::WrrStage::Families;
    // -1 differs from every positive total, so the first report with a positive total prints at
    // once.
    long long m_total = -1;
    std::chrono::steady_clock::time_point m_said;
};

// Runs `work` on a thread of its own while its progress is said on `err`; its result, or what it threw.
template <class Work> auto withProgress(const wrr::WrrProgress& progress, std::ostream& err, Work work)
{
    // std::launch::async forces a separate thread. The loop reports every 200 ms until the work is
    // done. future.get() returns its result, or rethrows in the caller whatever the work threw.
    auto future = std::async(std::launch::async, std::move(work));
    ProgressLines lines(progress, err);
    while (future.wait_for(200ms) != std::future_status::ready)
        lines.report();
    return future.get();
}

ExperimentTrial experimentTrial(const Strand& strand, const CliOptions& options, int maxDistance)
{
    // The trial names the text by the SHA-256 of the strand's whole text (for the corpus file,
    // markers included, not the filtered letters), the formula's name and the largest skip
    // distance.
    return {sha256Hex(strand.text()), formulaName(options.formula), maxDistance};
}

double orNaN(const std::optional<double>& value)
{
    // An absent value is recorded as NaN, so the ledger entry always takes a double.
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

// The pair's JSON line.
std::string runPair(const CliOptions& options, const Strand& strand, CliLedger& ledger, std::ostream& err)
{
    // Each word is checked before the index is built, so a bad word stops the run before any cost.
    for (const std::string& word : options.wordPair) {
        if (!wrr::isUtf8(word))
            throw StatisticsStop{"La palabra «" + shownArgument(word) + "» no es texto UTF-8."};
    }
    const ExperimentText text = experimentText(strand);
    const wrr::LetterIndex index(text.letters);
    wrr::WrrProgress progress;
    // The lambda captures the index, text, options and progress by reference; withProgress returns
    // only after the work has ended, so they outlive it.
    const wrr::WordPairRun run = withProgress(progress, err, [&] {
        return wrr::runWordPair(index, text.alphabet, options.wordPair[0], options.wordPair[1], options.formula,
                                &progress);
    });
    if (run.status != wrr::WordPairStatus::Completed)
        throw StatisticsStop{shownArgument(run.message)};
    // The larger of the two skip limits, but at least 1: limits 0 and 0 give 1.
    const int maxDistance = std::max({run.result.skipLimit1, run.result.skipLimit2, 1});
    ledger.note(pairExperimentEntry(experimentTrial(strand, options, maxDistance), run.result.word1, run.result.word2,
                                    orNaN(run.result.distance.c)));
    return wrr::wordPairJson(run.result, text.alphabet);
}

// Reads at most kLargestPairList bytes. The notices are printed as warnings even when the list is
// rejected afterwards. `digest` is set only on success, from the raw bytes, so the trial names the
// exact file contents.
wrr::PairList readList(const std::string& file, const Alphabet& alphabet, std::string& digest, std::ostream& err)
{
    std::string reason;
    const std::optional<std::string> bytes = readBytes(file, wrr::kLargestPairList, &reason);
    const std::string quoted = "«" + shownArgument(file) + "»";
    if (!bytes)
        throw StatisticsStop{"No se puede leer la lista de pares " + quoted + ": " + reason + "."};
    wrr::PairListResult read = wrr::parsePairList(*bytes, alphabet);
    for (const wrr::PairListNotice& notice : read.notices)
        err << "zelvor-cli: aviso: " << quoted << ": " << shownArgument(notice.message) << '\n'; // it names its line
    if (read.status != wrr::PairListStatus::Ok)
        throw StatisticsStop{"La lista de pares " + quoted + " no se puede usar: " + shownArgument(read.message)};
    digest = sha256Hex(*bytes);
    return std::move(read.list);
}

// The list's trial: the smallest of P1..P4, charged for having four to choose from.
void noteList(const CliOptions& options, const Strand& strand, const wrr::ExperimentResult& result,
              const std::string& digest, CliLedger& ledger)
{
    // The largest skip limit over all pairs, starting from 1, so an empty list records 1.
    int maxDistance = 1;
    for (const wrr::ExperimentPair& pair : result.pairs)
        maxDistance = std::max({maxDistance, pair.result.skipLimit1, pair.result.skipLimit2});
    // Left empty when no permutation test was run, so the entry then carries no permutation part.
    std::optional<PermutationTrial> permutations;
    if (result.permutations) {
        permutations = PermutationTrial{result.permutations->runs, result.permutations->seed, {}};
        // The loop runs over the trial's own ranks; a rank the result lacks is recorded as NaN.
        for (size_t i = 0; i < permutations->relativeRanks.size(); ++i)
            permutations->relativeRanks[i] = orNaN(result.permutations->relativeRanks[i]);
    }
    ledger.note(
        listExperimentEntry(experimentTrial(strand, options, maxDistance), digest, result.statistics, permutations));
}

// The list's JSON line.
std::string runList(const CliOptions& options, const Strand& strand, CliLedger& ledger, std::ostream& err)
{
    const ExperimentText text = experimentText(strand);
    std::string digest;
    // The list is read and parsed before the index is built, so an unusable list stops the run
    // before that cost.
    const wrr::PairList list = readList(options.pairList, text.alphabet, digest, err);
    const wrr::LetterIndex index(text.letters);
    wrr::ExperimentSettings settings;
    settings.formula = options.formula;
    // Options that were not given pass 0.
    settings.threads = options.statistics.threads.value_or(0);
    settings.permutations = options.permutations.value_or(0);
    settings.seed = options.statistics.seed.value_or(0);
    // Only the summary in result.permutations is used afterwards, so the individual permutation
    // values are not kept.
    settings.keepPermutationValues = false;
    wrr::WrrProgress progress;
    const wrr::ExperimentResult result =
        withProgress(progress, err, [&] { return wrr::runExperiment(index, list, settings, &progress); });
    if (result.status != wrr::ExperimentStatus::Completed)
        throw StatisticsStop{shownArgument(result.message)};
    noteList(options, strand, result, digest, ledger);
    return wrr::experimentJson(result, list, text.alphabet);
}

} // namespace

void runWordPairs(const CliOptions& options, const Strand& strand, std::ostream& out, std::ostream& err)
{
    // The ledger is verified before the computation, so a ledger that does not verify stops the
    // run before the long work.
    CliLedger ledger(options.statistics.ledger);
    ledger.verify();
    // A non-empty word pair chooses the pair run, which reads its first two words; otherwise the
    // list named by the options is run.
    const std::string result =
        !options.wordPair.empty() ? runPair(options, strand, ledger, err) : runList(options, strand, ledger, err);
    // Printed once the trial is recorded: a ledger that could not take it leaves nothing printed.
    ledger.append(err);
    out << result << '\n';
}

} // namespace zelvor::cli
