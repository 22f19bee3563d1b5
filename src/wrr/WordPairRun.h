#pragma once

// One pair of words as a user types them: zelvor-cli --wrr-par W1 W2 and the window's single pair.

#include "engine/Alphabet.h"
#include "wrr/CorrectedDistance.h"
#include "wrr/LetterIndex.h"
#include "wrr/SkipLimit.h"
#include "wrr/WrrProgress.h"

#include <string>
#include <string_view>

namespace zelvor::wrr {

enum class WordPairStatus
{
    Completed,
    BadWord,   // a word is not made of the text's letters, or is shorter than 5 letters
    Cancelled, // `progress` asked to stop
};

struct WordPairRun
{
    WordPairStatus status = WordPairStatus::BadWord;
    std::string message; // Spanish, when not Completed
    WordPairResult result;
};

// c(w, w') of two words written in the text's letters or their transliteration (wordLetters), on the strand, with
// the skip limits of `formula`. Fails, naming the word, when one cannot be read or has fewer than 5 letters.
// `progress` (may be null) sees WrrStage::Families (2 words) and is polled while the families are found.
WordPairRun runWordPair(const LetterIndex& strand, const Alphabet& alphabet, std::string_view first,
                        std::string_view second, SkipLimitFormula formula, WrrProgress* progress);

} // namespace zelvor::wrr
