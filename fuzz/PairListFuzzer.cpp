// Feeds arbitrary bytes to the pairs-file reader with a Hebrew alphabet. It must never crash nor read out of bounds,
// and a list it accepts must keep its promises: everyone has a name and a date, every word has 5 to 8 letters of the
// alphabet; otherwise the fuzzer aborts.

#include "tests/wrr/HebrewAlphabet.h"
#include "wrr/PairList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void checkWords(const std::vector<zelvor::wrr::ListedWord>& words, const zelvor::Alphabet& alphabet)
{
    if (words.empty())
        std::abort();
    for (const zelvor::wrr::ListedWord& word : words) {
        if (word.letters.size() < zelvor::wrr::kShortestListedWord ||
            word.letters.size() > zelvor::wrr::kLongestListedWord)
            std::abort();
        for (char letter : word.letters) {
            if (alphabet.indexOfByte(letter) < 0)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const zelvor::Alphabet alphabet = zelvor::wrr::fixtures::hebrewAlphabet();
    const zelvor::wrr::PairListResult result =
        zelvor::wrr::parsePairList(std::string_view(reinterpret_cast<const char*>(data), size), alphabet);
    if (result.status != zelvor::wrr::PairListStatus::Ok) {
        if (result.message.empty() || !result.list.persons.empty())
            std::abort();
        return 0;
    }
    for (const zelvor::wrr::ListedPerson& person : result.list.persons) {
        checkWords(person.names, alphabet);
        checkWords(person.dates, alphabet);
    }
    return 0;
}
