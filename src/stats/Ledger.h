#pragma once

// The ledger of trials: every statistic the program shows is a test, and the ledger records each one so that the
// number of tests made is known when their p-values are judged. One JSON object per line, UTF-8, LF after every
// line, only ever appended to. Each line carries "prev", the SHA-256 of the previous line's bytes (without its
// line ending; 64 zeros for the first line), so an edited, removed or inserted line breaks the chain.
//
// The fields of a line, in this order (numbers are plain JSON numbers at full double precision, never localised; a
// number that is not finite is written as null):
//   "time"            text   UTC time of the trial, ISO 8601: "2024-06-11T09:30:05Z"
//   "session"         text   (optional) the run of the program that made the trial: a random id drawn once per
//                            program start (16 hex digits in the windowed program), so that the trials of one run
//                            can be judged as a family of their own; absent in lines written without one
//   "strand_sha256"   text   SHA-256 of the strand searched (64 hex digits)
//   "kind"            text   "termino" (one term over the strand), "matriz" (one matrix), "control" (a control run)
//   "terms"           array  the search forms, as text (the primary term first for a matrix)
//   "direction"       text   "Directa", "Inversa" or "Completa"
//   "d_min"           number the smallest skip counted
//   "max_distance"    number D: skips run up to D - 1
//   "transformation"  text   "Normal", "A - Z", "A - B", "B - A" or "Sin Voc."
//   "statistic"       text   what was measured: "X" for a term's count, "score" for a matrix's -log10 p_M, ...
//   "value"           number the statistic's value
//   "p"               number the p-value charged: the Monte Carlo p when a control run exists, else the analytic one
//   "p_charged"       number (matrices only) 1 - (1 - p_M)^H
//   "hits"            number (matrices only) H, the primary hits the matrix was picked from
//   "matrix"          number (matrices, optional) the number (1-based) of the primary hit the matrix is cut
//                            around, its "Mtz.." number: which matrix of the list was judged
//   "control"         text   (controls only) "letras", "palabras" or "versiculos"
//   "control_runs"    number (controls only) R, the control texts drawn
//   "seed"            number (controls, optional) the seed of the control texts, 0 .. 2^64 - 1 written in full:
//                            with the control and R it makes the run again exactly
//   "prev"            text   SHA-256 of the previous line, as above

#include "engine/SearchSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelvor {

enum class TrialKind
{
    Termino,
    Matriz,
    Control
};

// "termino", "matriz", "control".
const char* trialKindName(TrialKind kind);

struct LedgerEntry
{
    std::string time; // as in the file; left empty for appendLedgerEntry() to stamp the present moment
    std::optional<std::string> session; // the program run that made the trial
    std::string strandSha256;
    TrialKind kind = TrialKind::Termino;
    std::vector<std::string> terms; // Windows-1252 bytes, as the engine holds them (UTF-8 in the file)
    Direction direction = Direction::Completa;
    int minSkip = 2;
    int maxDistance = 10000;
    TermType transformation = TermType::Normal;
    std::string statistic;
    double value = 0;
    double p = 1;
    std::optional<double> pCharged;       // matrices
    std::optional<long long> hits;        // matrices
    std::optional<long long> matrix;      // matrices: the primary hit number of the matrix judged
    std::optional<std::string> control;   // control runs
    std::optional<long long> controlRuns; // control runs
    std::optional<uint64_t> seed;         // control runs
    std::string prev;                     // read from the file; appendLedgerEntry() sets it itself
};

enum class LedgerStatus
{
    Ok,
    CannotRead,  // the file exists but cannot be read
    BadLine,     // a line is not a ledger entry (not JSON, a field missing or of the wrong type, no final LF)
    BrokenChain, // a line's "prev" is not the SHA-256 of the line before it
    CannotWrite, // appending failed
};

struct LedgerCheck
{
    LedgerStatus status = LedgerStatus::Ok;
    std::vector<LedgerEntry> entries; // every line before the first bad one
    int badLine = 0;                  // 1-based number of the first bad line; 0 when none
    std::string message;              // what is wrong with it, in English, for the log or a message box
    std::string lastDigest;           // SHA-256 of the last good line (64 zeros when there is none)
};

// Reads and verifies a ledger. A missing file is an empty ledger (Ok, no entries). Failure: the status, the first
// bad line and what is wrong with it, with the entries before it.
LedgerCheck readLedger(const std::filesystem::path& file);

// Appends `entry` as one line at the end of `file` (created when missing), after verifying the whole file: the
// existing bytes are never rewritten. `entry.prev` is ignored: the digest of the file's last line is written.
// Failure: a ledger that does not verify is refused with its check (status and bad line), and nothing is written;
// the caller starts a new file (freshLedgerPath). CannotWrite when the line could not be appended.
LedgerCheck appendLedgerEntry(const std::filesystem::path& file, const LedgerEntry& entry);

// A file beside `file` to start a new ledger in, for one whose chain does not verify: "name-2.ext", "name-3.ext",
// ..., the first that does not exist.
std::filesystem::path freshLedgerPath(const std::filesystem::path& file);

// The present moment in UTC as the ledger writes it: "YYYY-MM-DDTHH:MM:SSZ".
std::string utcTimestamp();

// The JSON text of an entry's line (without line ending), with `prev` as given: what appendLedgerEntry() writes.
std::string ledgerLine(const LedgerEntry& entry, const std::string& prev);

} // namespace zelvor
