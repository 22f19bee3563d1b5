#pragma once

#include "engine/SearchModel.h"
#include "engine/SearchRecord.h"
#include "engine/Strand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// The matrices file (RSalvaCarga): one record per search as searchRecordLine lays it out (Windows-1252, CR LF), line
// 1 the primary search and every later record a secondary search. A file made on a text other than the corpus file
// ends with one more line, which names that text:
//
//     TEXTO:<the SHA-256 of the text's letters: 64 lower-case hexadecimal digits>:<the text's name>
//
// The name is written in Windows-1252, "?" standing for a character the code page lacks: it is only shown, the
// digest is what identifies the text. The line comes last so that line 1 stays the primary search, and its ':' falls
// in a record's term field (positions 5 to 24), which never holds one, so that a program older than the line
// refuses the file instead of replaying it on the corpus file. A file without the line was made on the corpus file;
// the corpus file's files are as they always were.
inline constexpr std::string_view kMatricesTextTag = "TEXTO:";

// The text a matrices file names.
struct MatricesFileText
{
    std::string sha256; // of the text's letters, 64 lower-case hexadecimal digits
    std::string name;   // Windows-1252

    bool operator==(const MatricesFileText&) const = default;
};

// The text `strand` was made from, as its matrices files name it; nothing for the corpus file.
std::optional<MatricesFileText> matricesFileText(const Strand& strand);
// The line that names `text`. Precondition: `text.sha256` is 64 hexadecimal digits.
std::string matricesTextLine(const MatricesFileText& text);
// The lines of the matrices file of the model's searches: searchRecordLines, then, when they were made on a text,
// the line naming it.
std::vector<std::string> matricesFileLines(const SearchModel& model);

// A matrices file made on another text than the one it is to be replayed on: both texts' names, UTF-8.
struct MatricesTextMismatch
{
    std::string fileText;     // the text the file was made on
    std::string searchedText; // the text searched now

    bool operator==(const MatricesTextMismatch&) const = default;
};

// The outcome of checking a matrices file before it is replayed.
struct MatricesFileCheck
{
    bool valid = true;
    int lineNumber = 0;  // 1-based line of the first bad record (or of the text line)
    std::string problem; // what is wrong with it, in Spanish (Windows-1252)
    // Set when the file is sound but was made on another text: the caller says so in its own words.
    std::optional<MatricesTextMismatch> otherText;

    // "Línea N: ..." (Windows-1252), for a message box or the command line.
    std::string message() const;
};

// Checks a matrices file before it is replayed on `strand`, the text searched now. First its text: the text line,
// when there is one, must be the last non-blank line and well formed (else the file is damaged); the text it names
// (the corpus file's when there is none) must be the strand's, compared by digest, or the check fails with
// `otherText` set (and the text line's number, or 1). Then every non-blank record: at least 53 characters, positions
// 49 to 53 decimal digits, and each index within its box: rule 0-2, distance 00-42, direction 0-2, type 0-4 (on a
// text without vowels, not "Sin Voc."); the term (without surrounding blanks) only what the term entry holds (on the
// corpus file A..Z, Ñ, 0..9; on a text the keys of its letters: ")", "(", "$" and "+" among them for Hebrew), the
// search form only what a transformation makes (a..z, ñ, 0..9; the strand bytes of a text's letters); the date
// "0000" or a year the date box accepts (acceptedYear); and the form the replay would search at least 3 characters
// long: for the primary record (line 1) its term under its type, for the others the form field. A file that starts
// with a UTF-8 byte-order mark is refused (every field would be read three places off), and so is a file without
// any record.
MatricesFileCheck checkMatricesFile(const std::vector<std::string>& lines, const Strand& strand);
// The same on the corpus file.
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
// The searches of a checked file, in order (its text line is no search).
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
