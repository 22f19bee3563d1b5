#pragma once

// The ledger of trials: every statistic the program shows is a test, and the ledger records each one so that the
// number of tests made is known when their p-values are judged. One JSON object per line, UTF-8, LF after every
// line, only ever appended to. Each line carries "prev", the SHA-256 of the previous line's bytes (without its
// line ending; 64 zeros for the first line), so an edited, removed or inserted line breaks the chain.
//
// The windowed program and zelvor-cli write the same entry for the same trial (src/trials/TrialEntries.h makes them).
//
// The fields of a trial's line, in this order (numbers are plain JSON numbers at full double precision, never
// localised; a number that is not finite is written as null):
//   "time"            text   UTC time of the trial, ISO 8601: "2024-06-11T09:30:05Z"
//   "session"         text   (optional) the run of the program that made the trial: a random id drawn once per
//                            program start (16 hex digits in the windowed program), so that the trials of one run
//                            can be judged as a family of their own; absent in lines written without one
//   "strand_sha256"   text   SHA-256 of the strand searched (64 hex digits)
//   "kind"            text   "termino" (one term over the strand), "matriz" (one matrix), "control" (a control run),
//                            "experimento" (the word-pair experiment: one pair of words, or a list of them)
//   "terms"           array  the search forms, as text (the primary term first for a matrix)
//   "direction"       text   "Directa", "Inversa" or "Completa"
//   "d_min"           number the smallest skip counted: for a term's count, and a control run of it, the d_min it
//                            was counted from (2 unless the user chose another); for a matrix's score, and a control
//                            run of it, 1: the primary search whose hits the matrices are cut around starts at skip 1
//   "max_distance"    number D: skips run up to D - 1
//   "transformation"  text   "Normal", "A - Z", "A - B", "B - A" or "Sin Voc."
//   "statistic"       text   what was measured: "X" for a term's count, "score" for a matrix's -log10 p_M,
//                            "best_score" (control runs) for a matrix's score ranked among the best score of the
//                            matrices each control text leaves
//   "value"           number the statistic's value
//   "p"               number the p-value charged: the Monte Carlo p when a control run exists, else the analytic one
//   "p_charged"       number (matrices only) 1 - (1 - p_M)^H
//   "hits"            number (matrices and "best_score" controls) H, the primary hits the matrix was picked from
//   "matrix"          number (matrices and "best_score" controls; optional, lines of earlier versions may lack it)
//                            the number (1-based) of the primary hit the matrix is cut around, its "Mtz.." number:
//                            which matrix of the list was judged
//   "control"         text   (controls only) "letras", "palabras" or "versiculos"
//   "control_runs"    number (controls only) the control texts drawn: R, or fewer when the run stopped at its h-th
//                            value at least the real one
//   "seed"            number (controls, optional) the seed of the control texts, 0 .. 2^64 - 1 written in full:
//                            with the control and R it makes the run again exactly; (experiments with permutations)
//                            the seed of the permutations
//   "d_formula"       text   (experiments only) how D(w) was computed: "impresa" (the published formula) or
//                            "original"
//   "list_sha256"     text   (experiments over a list only) SHA-256 of the pairs file's bytes
//   "permutations"    number (experiments with a permutation test only) R, the permutations drawn
//   "prev"            text   SHA-256 of the previous line, as above
//
// An experiment's line fills the common fields so: "terms" the two words of a pair (as the term entry writes them:
// the transliteration for Hebrew), none for a list; "direction" "Completa" and "d_min" 2 (ELSs are taken both ways,
// from skip 2); "max_distance" the largest D(w) of its words; "transformation" "Normal". A pair's "statistic" is
// "c", its value and "p" the corrected distance c(w, w') (null when undefined). A list's is "P_min", the smallest
// of P1..P4 (null when none is defined), and its "p" charges for the four: 4 times the smallest rank / (R + 1) of
// the permutation test when it ran, else 4 times the smallest P, at most 1.
//
// Keeping it whole. Writers take an exclusive lock on the file (FileLock) from reading it to the end of their append,
// so that several programs appending at once each chain to the line before; each append is flushed to the disk before
// it is reported done. An append cut short (a crash, a full disk, a power cut) leaves bytes after the last line feed
// that are not a whole JSON text (a part of a line, or the zeros of blocks never written): a torn tail. It is not taken
// for tampering: the next append moves those bytes, as they were, to a new file beside the ledger named after it,
// "<name>.cortado-N" (N = 1, 2, ... the first free: "ensayos.jsonl.cortado-1"), cuts them from the ledger and, before
// its own line, appends a repair entry that says so. A whole entry lacking only its final line feed is kept as it is,
// and the line feed added. Anything else that does not verify, a whole JSON text after the last line feed among it, is
// refused and the file left untouched.
//
// A repair entry is not a trial: nothing counts it among the tests. Its fields, in this order:
//   "time"            text   UTC time of the repair, as above
//   "session"         text   (optional) as above
//   "kind"            text   "reparacion"
//   "moved_to"        text   the name (in the ledger's folder) of the file the torn bytes went to
//   "moved_bytes"     number how many bytes were moved
//   "moved_sha256"    text   SHA-256 of the bytes moved
//   "prev"            text   SHA-256 of the previous line, as above

#include "engine/SearchSettings.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

enum class TrialKind
{
    Termino,
    Matriz,
    Control,
    Experimento, // the word-pair experiment
    Reparacion,  // not a trial: a torn tail moved out of the ledger
};

// "termino", "matriz", "control", "experimento", "reparacion".
const char* trialKindName(TrialKind kind);

// What a repair entry records: where the torn bytes went.
struct LedgerRepair
{
    std::string movedTo; // a file name in the ledger's folder
    long long movedBytes = 0;
    std::string movedSha256;
};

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
    std::optional<double> pCharged;        // matrices
    std::optional<long long> hits;         // matrices
    std::optional<long long> matrix;       // matrices: the primary hit number of the matrix judged
    std::optional<std::string> control;    // control runs
    std::optional<long long> controlRuns;  // control runs
    std::optional<uint64_t> seed;          // control runs; experiments with permutations
    std::optional<std::string> dFormula;   // experiments: "impresa" or "original"
    std::optional<std::string> listSha256; // experiments over a list
    std::optional<long long> permutations; // experiments with a permutation test: R
    std::optional<LedgerRepair> repair;    // repair entries: they hold this, the time, the session, prev
    std::string prev;                      // read from the file; appendLedgerEntry() sets it itself
};

// Whether the entry records a test (every kind but a repair).
bool isTrial(const LedgerEntry& entry);

enum class LedgerStatus
{
    Ok,
    CannotRead,  // the file exists but cannot be read
    BadLine,     // a line is not a ledger entry (not JSON, a field missing or of the wrong type, no final LF)
    BrokenChain, // a line's "prev" is not the SHA-256 of the line before it
    CannotWrite, // appending failed
    Busy,        // another writer held the ledger's lock for the whole wait: nothing was written
};

struct LedgerCheck
{
    LedgerStatus status = LedgerStatus::Ok;
    std::vector<LedgerEntry> entries; // every line before the first bad one
    int badLine = 0;                  // 1-based number of the first bad line; 0 when none
    std::string message;              // what is wrong with it, in English, for the log or a message box
    std::string lastDigest;           // SHA-256 of the last good line (64 zeros when there is none)
    // Bytes after the last line feed that are not a whole JSON text (an append cut short), when the lines before
    // them verify (status Ok); the next append moves them out. Empty when there are none.
    std::string tornTail;
    bool lastLineUnterminated = false;    // the last entry lacks only its line feed
    std::optional<LedgerRepair> repaired; // appendLedgerEntries(): the torn tail it moved out, if any
};

// Verifies the bytes of a ledger: every line an entry chained to the one before. Result: Ok with the entries (and
// the torn tail, if any). Failure: the status, the first bad line and what is wrong with it, with the entries
// before it.
LedgerCheck verifyLedger(std::string_view bytes);

// Reads and verifies a ledger (verifyLedger). A missing file is an empty ledger (Ok, no entries). Failure:
// CannotRead, or as verifyLedger.
LedgerCheck readLedger(const std::filesystem::path& file);

// How long an append waits for another writer to let go of the ledger.
inline constexpr std::chrono::milliseconds kLedgerLockWait{10000};

// Appends `entries` in order, one line each, at the end of `file` (created when missing), under the ledger's lock
// (waiting up to `wait` for another writer) and after verifying the whole file: the existing bytes are never
// rewritten, only a torn tail moved out (see the top of this file; `repaired` says where). Each entry's `prev` is
// ignored: the digest of the line before it is written; an entry without a time is stamped with the present moment.
// The lines are on the disk when it returns Ok; `entries` of the result then holds every entry of the file.
// Failure: Busy when the lock could not be had; a ledger that does not verify is refused with its check (status and
// bad line); CannotRead, or CannotWrite when the lines could not be written (the file is cut back to its verified
// lines). Nothing is appended in any of these; the caller of a refused ledger starts a new file (freshLedgerPath).
LedgerCheck appendLedgerEntries(const std::filesystem::path& file, const std::vector<LedgerEntry>& entries,
                                std::chrono::milliseconds wait = kLedgerLockWait);

// appendLedgerEntries() with one entry.
LedgerCheck appendLedgerEntry(const std::filesystem::path& file, const LedgerEntry& entry,
                              std::chrono::milliseconds wait = kLedgerLockWait);

// A file beside `file` to start a new ledger in, for one whose chain does not verify: "name-2.ext", "name-3.ext",
// ..., the first that does not exist.
std::filesystem::path freshLedgerPath(const std::filesystem::path& file);

// The file a torn tail of `file` goes to: "<file name>.cortado-N", N = 1, 2, ..., the first that does not exist.
std::filesystem::path tornTailPath(const std::filesystem::path& file);

// The present moment in UTC as the ledger writes it: "YYYY-MM-DDTHH:MM:SSZ".
std::string utcTimestamp();

// The JSON text of an entry's line (without line ending), with `prev` as given: what appendLedgerEntry() writes.
std::string ledgerLine(const LedgerEntry& entry, const std::string& prev);

} // namespace zelvor
