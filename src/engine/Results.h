#pragma once

#include "engine/SearchSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace zelvor {

// One line of a term list: where a term was found for one matrix. Term list 1 holds the primary hits (start
// position and skip in the strand); lists 2..10 hold the occurrence each secondary term kept in a matrix (start
// cell 1..1400 and step in cells).
struct TermRecord
{
    // The number (1-based) of the primary hit whose matrix this is: it ties the records of all terms together.
    int matrixKey = 0;
    bool reverse = false; // found in the reverse pass
    int start = 0;
    int step = 0;
    bool operator==(const TermRecord&) const = default;
};

// The matrices of a list, each named by the 0-based index of the primary hit it was cut around: its text is made
// from the strand when something shows or searches it.
using MatrixList = std::vector<int>;

// How the primary search treats the strand's ends: not yet chosen, joined ("&Primaria HSU") or not ("Primaria
// H&NU").
enum class StrandMode
{
    Unknown,
    Joined,
    NotJoined
};

// The state shown by the status panel.
enum class RunStatus
{
    Idle,
    Running, // shown by the window while a search runs; the model itself never holds it
    Finished
};

// `Estado_Resul10`: the base list keeps the matrices the ninth and later secondary terms are searched in.
enum class BaseListState
{
    Unused,  // searches use the current list
    Pending, // the ninth slot was just filled: the list is taken when this search closes
    Kept     // searches use the base list
};

// The settings of a search, shown when it found nothing.
struct SearchSummary
{
    std::string term; // as typed, with the year of a date search after it
    SecondaryRule rule = SecondaryRule::PrimeraCoincidencia;
    int distance = 0;
    Direction direction = Direction::Completa;
    TermType type = TermType::Normal;
    bool operator==(const SearchSummary&) const = default;
};

// One line of the search history.
struct HistoryEntry
{
    enum class Kind
    {
        Primary,
        Secondary,
        Date, // a secondary search for a year
        TakeBack
    };
    Kind kind = Kind::Primary;
    // As typed; the year of a date search; for a take-back, the legend of the first slot it freed.
    std::string term;
    Direction direction = Direction::Completa;
    TermType type = TermType::Normal;
    SecondaryRule rule = SecondaryRule::PrimeraCoincidencia;
    int count = 0; // hits or matrices found; for a take-back, its command number 1..9
    bool operator==(const HistoryEntry&) const = default;
};

// What the last search counted, and how it was run: the figures the windows' counters and the report show. The
// windows make their panels from these; what they show besides (the running state, the no-hit notice, the selected
// hit) is theirs.
struct SearchCounts
{
    int hits = 0;                                // hits (primary) or matrices (secondary) found so far
    int direct = 0;                              // of them, found in the direct pass
    int reverse = 0;                             // and in the reverse pass
    int results = 0;                             // the lines of the hit list
    int letters = 0;                             // the letters of the terms searched
    std::optional<SearchSummary> summary;        // the settings of a search that found nothing
    StrandMode strandMode = StrandMode::Unknown; // joined or not, from the last primary search
    // The history's length when the last search ended (a take-back adds a line but not to this).
    int historyCount = 0;
    bool operator==(const SearchCounts&) const = default;
};

} // namespace zelvor
