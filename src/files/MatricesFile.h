#pragma once

#include "engine/SearchModel.h"
#include "engine/SearchRecord.h"

#include <string>
#include <vector>

namespace zelvor {

// The outcome of checking a matrices file before it is replayed.
struct MatricesFileCheck
{
    bool valid = true;
    int lineNumber = 0;  // 1-based line of the first bad record
    std::string problem; // what is wrong with it, in Spanish (Windows-1252)

    // "Línea N: ..." (Windows-1252), for a message box or the command line.
    std::string message() const;
};

// Checks every non-blank record: at least 53 characters, positions 49 to 53 decimal digits, and each index
// within its box: rule 0-2, distance 00-42, direction 0-2, type 0-4; the term (without surrounding blanks) only
// what the term entry holds (A..Z, Ñ, 0..9), the search form only what a transformation makes (a..z, ñ, 0..9);
// the date "0000" or a year the date box accepts (acceptedYear); and the form the replay would search at least 3
// characters long: for the primary record (line 1) its term under its type, for the others the form field. A file
// that starts with a UTF-8 byte-order mark is refused (every field would be read three places off), and so is a
// file without any record.
MatricesFileCheck checkMatricesFile(const std::vector<std::string>& lines);

// One search of a matrices file: line 1, when not blank, is the primary search; every later non-blank line a
// secondary search on the results so far.
struct ReplayStep
{
    int lineNumber = 0; // 1-based
    bool primary = false;
    SearchRecord record;
};

// The record of a checked line: its fields by position, the term and form without surrounding blanks, the date
// as read.
SearchRecord parseSearchRecord(const std::string& line);
// The searches of a checked file, in order.
std::vector<ReplayStep> replaySteps(const std::vector<std::string>& lines);

struct ReplayReport
{
    int searches = 0; // searches run
    int capped = 0;   // of which stopped at 5000
    bool cancelled = false;
    MatricesFileCheck stop; // not valid when the replay stopped at a step that could not run (checkReplayStep)
};

// Whether `step` may run on `model` as it stands, as the program would let it: a secondary search needs a primary
// search that found hits (the program disables the secondary search otherwise). Valid when it may; otherwise the
// step's line and the reason, in Spanish. The replay stops at such a step.
MatricesFileCheck checkReplayStep(const SearchModel& model, const ReplayStep& step);

// Runs one search of a matrices file on the model: selects its record and runs it. Each search writes its own
// record again, so a file written by this program rebuilds the same record list. Precondition: checkReplayStep
// allows the step.
RunReport replayStep(SearchModel& model, const ReplayStep& step, SearchProgress* progress);
// Replays a checked file's searches one after another, after forgetting the searched forms and records, and stops
// before a step checkReplayStep refuses (ReplayReport::stop). A cancel ends the current search and the replay.
ReplayReport replayMatricesFile(SearchModel& model, const std::vector<ReplayStep>& steps, SearchProgress* progress);

} // namespace zelvor
