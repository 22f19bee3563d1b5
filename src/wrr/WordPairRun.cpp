/*
 * Runs one word pair from typed text to result: each word is turned into strand letters and
 * checked for length, then both words' ELS families are found on the strand with their skip
 * limits, and correctedDistance compares the two families. The returned run keeps the default
 * BadWord status and the reason when a word fails, Cancelled when a stage returns nothing, and
 * carries the result only when Completed.
 */
#include "WordPairRun.h"

#include "wrr/WordFamilies.h"
#include "wrr/WordLetters.h"

#include <optional>

namespace zelvor::wrr {

namespace {

// The strand letters of a typed word, or why it cannot be used.
std::optional<std::string> readWord(std::string_view written, const Alphabet& alphabet, std::string& why)
{
    const WordLetters word = wordLetters(written, alphabet);
    if (word.status != WordStatus::Ok) {
        why = "«" + std::string(written) + "»: " + word.message;
        return std::nullopt;
    }
    // A word that reads fine but is too short is also rejected here, and the message gives the
    // word and how many letters it has.
    if (word.letters.size() < static_cast<size_t>(kShortestWord)) {
        why = "«" + std::string(written) + "» tiene " + std::to_string(word.letters.size()) +
              " letras; hacen falta al menos 5.";
        return std::nullopt;
    }
    return word.letters;
}

} // namespace

WordPairRun runWordPair(const LetterIndex& strand, const Alphabet& alphabet, std::string_view first,
                        std::string_view second, SkipLimitFormula formula, WrrProgress* progress)
{
    WordPairRun run;
    const std::optional<std::string> firstLetters = readWord(first, alphabet, run.message);
    if (!firstLetters)
        return run;
    // The second word is read only after the first one succeeds, so the message always names the
    // first word that fails.
    const std::optional<std::string> secondLetters = readWord(second, alphabet, run.message);
    if (!secondLetters)
        return run;
    if (progress)
        progress->begin(WrrStage::Families, 2);
    std::optional<WordFamilies> families[2];
    const std::string* words[2] = {&*firstLetters, &*secondLetters};
    for (int w = 0; w < 2; ++w) {
        // An empty result from find is read as a cancel; each finished word adds one of the two
        // units announced for Families.
        families[w] = WordFamilies::find(strand, *words[w], skipLimit(strand, *words[w], formula), progress);
        if (!families[w]) {
            run.status = WordPairStatus::Cancelled;
            run.message = "Cálculo cancelado.";
            return run;
        }
        if (progress)
            progress->advance(1);
    }
    const std::optional<WordPairResult> result =
        correctedDistance(*families[0], *families[1], strand.length(), progress);
    if (!result) {
        run.status = WordPairStatus::Cancelled;
        run.message = "Cálculo cancelado.";
        return run;
    }
    run.status = WordPairStatus::Completed;
    run.message.clear();
    run.result = *result;
    return run;
}

} // namespace zelvor::wrr
