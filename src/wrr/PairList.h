#pragma once

// The list of an experiment: people (or groups) with the words that name them and the words of their dates, read
// from a UTF-8 file of tab-separated lines (described in README.md beside this file):
//
//     persona <TAB> papel <TAB> palabra [<TAB> marca]
//
// papel is "nombre" or "fecha"; the optional marca "*" puts the word in the subset that P3 and P4 use.

#include "engine/Alphabet.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor::wrr {

// The word lengths the experiment takes.
inline constexpr int kShortestListedWord = 5;
inline constexpr int kLongestListedWord = 8;
// The largest list file read.
inline constexpr size_t kLargestPairList = size_t{1} << 20;

struct ListedWord
{
    std::string letters; // strand letters
    std::string written; // as in the file, UTF-8
    int line = 0;        // 1-based
    bool subset = false;

    bool operator==(const ListedWord&) const = default;
};

struct ListedPerson
{
    std::string name; // as in the file, UTF-8
    std::vector<ListedWord> names;
    std::vector<ListedWord> dates;

    bool operator==(const ListedPerson&) const = default;
};

// People in the order they first appear, each with at least one name and one date; words in file order.
struct PairList
{
    std::vector<ListedPerson> persons;

    bool operator==(const PairList&) const = default;
};

// A word or person left out, and why (Spanish).
struct PairListNotice
{
    int line = 0; // 0 for a person (the notice names it)
    std::string message;

    bool operator==(const PairListNotice&) const = default;
};

enum class PairListStatus
{
    Ok,
    Unreadable, // the file is missing or cannot be read
    TooLarge,   // over kLargestPairList bytes
    Malformed,  // a line that is not a list line (the message names it and says why)
    NoPairs,    // nobody is left with both a name and a date
};

struct PairListResult
{
    PairListStatus status = PairListStatus::Unreadable;
    std::string message; // Spanish, when not Ok
    PairList list;       // when Ok
    // Words outside 5..8 letters, repeated words and people left without a name or a date, all left out.
    std::vector<PairListNotice> notices;
};

// Reads a list from the file's bytes. Words are read with wordLetters (the text's letters or their
// transliteration). Fails on the first malformed line; words of the wrong length, repeats of a person's word in the
// same role, and people left without a name or without a date are noticed and left out.
PairListResult parsePairList(std::string_view contents, const Alphabet& alphabet);

// The same for a file. Fails when the file cannot be read or exceeds kLargestPairList bytes.
PairListResult readPairList(const std::filesystem::path& file, const Alphabet& alphabet);

} // namespace zelvor::wrr
