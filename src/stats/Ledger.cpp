/*
 * Turns ledger entries into one-line JSON texts and reads a ledger's bytes back into entries while
 * checking a hash chain. Each line's "prev" must equal the SHA-256 of the line before it, taken
 * without its line feed or trailing CR, and the first line's must be noDigest(). ledgerLine()
 * builds one line from an entry and the previous digest. verifyLedger() splits the bytes at line
 * feeds, parses each line through LineReader into a LedgerEntry, checks the chain and stops at the
 * first bad line; readLedger() loads a file and hands its bytes to verifyLedger(). Enum fields are
 * stored as UTF-8 names and matched back through TextChoice.
 */
#include "Ledger.h"

#include "engine/Cp1252.h"
#include "platform/Sha256.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <utility>

namespace zelvor {

namespace {

// Lines are written with nlohmann-json, whose keys keep the order they were written in, so a line reads as the
// header of Ledger.h lists its fields. They are read with simdjson, many times faster: every append verifies the
// whole file while other writers wait.
using Json = nlohmann::ordered_json;
using simdjson::dom::element;
using simdjson::dom::element_type;

// Every value that can be read back: a value left out of these tables would be written but then
// rejected on reading as not one of the known values.
constexpr TrialKind kKinds[] = {TrialKind::Termino, TrialKind::Matriz, TrialKind::Control, TrialKind::Experimento,
                                TrialKind::Reparacion};
constexpr Direction kDirections[] = {Direction::Directa, Direction::Inversa, Direction::Completa};
constexpr TermType kTypes[] = {TermType::Normal, TermType::AZ, TermType::AB, TermType::BA, TermType::SinVoc};

// Non-finite values become null, and number() reads null back as NaN, so an infinity returns as
// NaN.
Json numberOrNull(double value)
{
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

// The enum values named by their texts (as `textOf` gives them, in Windows-1252) in a line (UTF-8): the UTF-8
// forms are made once, not for every line of a ledger.
template <class Enum, size_t Count> class TextChoice
{
public:
    // Each value's name is converted once; Count comes from the array, so a table and its choice
    // always agree in size.
    template <class Text> TextChoice(const Enum (&values)[Count], Text&& textOf)
    {
        for (size_t i = 0; i < Count; ++i)
            m_choices[i] = {cp1252ToUtf8(textOf(values[i])), values[i]};
    }
    // Linear search; the first match wins.
    std::optional<Enum> find(std::string_view text) const
    {
        for (const auto& [name, value] : m_choices) {
            if (text == name)
                return value;
        }
        return std::nullopt;
    }

private:
    std::pair<std::string, Enum> m_choices[Count];
};

// Function-local statics: built once, on the first line read, even when several threads read at
// once.
const auto& kindChoice()
{
    static const TextChoice choice(kKinds, trialKindName);
    return choice;
}

const auto& directionChoice()
{
    static const TextChoice choice(kDirections, directionText);
    return choice;
}

const auto& typeChoice()
{
    static const TextChoice choice(kTypes, typeText);
    return choice;
}

// Only lower-case hex passes, the form sha256Hex() writes; a 64-digit digest in upper case is
// rejected.
bool isDigest(std::string_view text)
{
    if (text.size() != 64)
        return false;
    // Without an early exit the loop runs on vector registers: two digests are checked on every line.
    bool hex = true;
    // Bitwise & and | instead of && and || keep the body free of branches.
    for (const char c : text)
        hex &= (c >= '0' && c <= '9') | (c >= 'a' && c <= 'f');
    return hex;
}

// A number written with a fraction or an exponent, such as 3.0 or 1e3, parses as a double and is
// not whole.
bool isWholeNumber(const element& value)
{
    return value.type() == element_type::INT64 || value.type() == element_type::UINT64;
}

// The fields a line may hold, trials' and repairs'.
enum class Field
{
    Time,
    Session,
    StrandSha256,
    Kind,
    Terms,
    Direction,
    DMin,
    MaxDistance,
    Transformation,
    Statistic,
    Value,
    P,
    PCharged,
    Hits,
    Matrix,
    Control,
    ControlRuns,
    Seed,
    DFormula,
    ListSha256,
    Permutations,
    MovedTo,
    MovedBytes,
    MovedSha256,
    Prev,
};
// Taken from the last enumerator: Prev must stay last, and kFieldNames must list the names in
// enumerator order, since a field's index is its position in both.
constexpr size_t kFieldCount = static_cast<size_t>(Field::Prev) + 1;

constexpr std::string_view kFieldNames[kFieldCount] = {
    "time",         "session",        "strand_sha256", "kind",  "terms",     "direction",   "d_min",
    "max_distance", "transformation", "statistic",     "value", "p",         "p_charged",   "hits",
    "matrix",       "control",        "control_runs",  "seed",  "d_formula", "list_sha256", "permutations",
    "moved_to",     "moved_bytes",    "moved_sha256",  "prev"};

// Reads one line's fields into an entry; on failure returns what is wrong.
class LineReader
{
public:
    // The line's fields are looked through once; a key given twice counts the first time. Others are ignored.
    explicit LineReader(simdjson::dom::object line)
    {
        // Each member's key is matched by a linear search over the names; a slot is filled only
        // while empty, so a repeated key keeps its first value.
        for (const simdjson::dom::key_value_pair member : line) {
            const auto* known = std::find(std::begin(kFieldNames), std::end(kFieldNames), member.key);
            if (known != std::end(kFieldNames) && !m_fields[known - kFieldNames])
                m_fields[known - kFieldNames] = member.value;
        }
    }

    std::optional<std::string> problem() const { return m_problem; }

    // A missing field, or one that is not a string, records a problem and yields an empty string;
    // reading goes on, so later reads still run.
    std::string text(Field name)
    {
        std::string_view text;
        if (const std::optional<element>& value = field(name); value && value->get_string().get(text))
            fail(name, "is not text");
        return std::string(text);
    }
    // A whole number from 0 to 2^64 - 1.
    uint64_t unsignedInteger(Field name)
    {
        // A negative number fails here, since get_uint64 refuses it.
        uint64_t number = 0;
        if (const std::optional<element>& value = field(name);
            value && (!isWholeNumber(*value) || value->get_uint64().get(number)))
            fail(name, "is not a whole number from 0 to 2^64 - 1");
        return number;
    }
    long long integer(Field name)
    {
        // An integer above 2^63 - 1 parses as UINT64 and get_int64 refuses it.
        int64_t number = 0;
        if (const std::optional<element>& value = field(name);
            value && (!isWholeNumber(*value) || value->get_int64().get(number)))
            fail(name, "is not a whole number");
        return number;
    }
    int smallInteger(Field name)
    {
        // Accepts 1 to INT_MAX: a d_min or max_distance of 0, or of 3000000000, is out of range.
        const long long value = integer(name);
        if (value < 1 || value > std::numeric_limits<int>::max())
            fail(name, "is out of range");
        return static_cast<int>(value);
    }
    // A number, or null for one that was not finite (read back as NaN).
    double number(Field name)
    {
        const std::optional<element>& value = field(name);
        // null stands for a value ledgerLine() wrote as non-finite.
        if (value && value->is_null())
            return std::numeric_limits<double>::quiet_NaN();
        double number = 0;
        if (value && value->get_double().get(number))
            fail(name, "is not a number");
        return number;
    }
    std::string digest(Field name)
    {
        std::string_view text;
        // On failure the text is dropped and an empty string returned, so no non-hex text reaches
        // the entry.
        if (const std::optional<element>& value = field(name);
            value && (value->get_string().get(text) || !isDigest(text))) {
            fail(name, "is not a SHA-256 digest");
            return {};
        }
        return std::string(text);
    }
    std::vector<std::string> terms(Field name)
    {
        std::vector<std::string> terms;
        const std::optional<element>& value = field(name);
        simdjson::dom::array array;
        if (!value)
            return terms;
        if (value->get_array().get(array)) {
            fail(name, "is not an array");
            return terms;
        }
        for (const element term : array) {
            std::string_view text;
            // Each element must be a string that utf8ToCp1252 gives Windows-1252 bytes for; any
            // other element is left out of the list and recorded as the problem.
            std::optional<std::string> bytes = term.get_string().get(text) ? std::nullopt : utf8ToCp1252(text);
            if (!bytes)
                fail(name, "holds something other than a term");
            else
                terms.push_back(std::move(*bytes));
        }
        return terms;
    }
    template <class Enum, size_t Count> Enum choice(Field name, const TextChoice<Enum, Count>& choices)
    {
        std::string_view text;
        if (const std::optional<element>& value = field(name); value && value->get_string().get(text))
            fail(name, "is not text");
        // When the field was missing or not text, text is empty and no name matches, but only the
        // first message is kept.
        const std::optional<Enum> chosen = choices.find(text);
        if (!chosen)
            fail(name, "is not one of the known values");
        // Enum{} only fills the result; a problem is already recorded, so parseLine() rejects the
        // line.
        return chosen.value_or(Enum{});
    }
    // Asks without recording a problem: optional fields are read only when present.
    bool has(Field name) const { return m_fields[static_cast<size_t>(name)].has_value(); }

private:
    // Every required read comes through here, so an absent field is reported as missing and then
    // yields its empty slot.
    const std::optional<element>& field(Field name)
    {
        if (!m_fields[static_cast<size_t>(name)])
            fail(name, "is missing");
        return m_fields[static_cast<size_t>(name)];
    }
    void fail(Field name, const char* what)
    {
        // Only the first failure is kept, so the message names the earliest failing read in
        // parseLine()'s order.
        if (!m_problem)
            m_problem = "field \"" + std::string(kFieldNames[static_cast<size_t>(name)]) + "\" " + what;
    }

    // Indexed by the Field's value, and empty until the constructor finds the key; the elements
    // point into the parser's memory and stay valid only until it parses the next line.
    std::optional<element> m_fields[kFieldCount];
    std::optional<std::string> m_problem;
};

void readTrial(LineReader& read, LedgerEntry& entry)
{
    // Required trial fields are read in every case, and each optional one only when present, so an
    // absent one keeps the entry's default.
    entry.strandSha256 = read.digest(Field::StrandSha256);
    entry.terms = read.terms(Field::Terms);
    entry.direction = read.choice(Field::Direction, directionChoice());
    entry.minSkip = read.smallInteger(Field::DMin);
    entry.maxDistance = read.smallInteger(Field::MaxDistance);
    entry.transformation = read.choice(Field::Transformation, typeChoice());
    entry.statistic = read.text(Field::Statistic);
    entry.value = read.number(Field::Value);
    entry.p = read.number(Field::P);
    if (read.has(Field::PCharged))
        entry.pCharged = read.number(Field::PCharged);
    if (read.has(Field::Hits))
        entry.hits = read.integer(Field::Hits);
    if (read.has(Field::Matrix))
        entry.matrix = read.integer(Field::Matrix);
    if (read.has(Field::Control))
        entry.control = read.text(Field::Control);
    if (read.has(Field::ControlRuns))
        entry.controlRuns = read.integer(Field::ControlRuns);
    if (read.has(Field::Seed))
        entry.seed = read.unsignedInteger(Field::Seed);
    if (read.has(Field::DFormula))
        entry.dFormula = read.text(Field::DFormula);
    if (read.has(Field::ListSha256))
        entry.listSha256 = read.digest(Field::ListSha256);
    if (read.has(Field::Permutations))
        entry.permutations = read.integer(Field::Permutations);
}

void readRepair(LineReader& read, LedgerEntry& entry)
{
    // A repair line carries no trial fields: only its move is read, into entry.repair.
    LedgerRepair repair;
    repair.movedTo = read.text(Field::MovedTo);
    repair.movedBytes = read.integer(Field::MovedBytes);
    repair.movedSha256 = read.digest(Field::MovedSha256);
    entry.repair = std::move(repair);
}

// How a line reads: an entry, a JSON text that is not one (`problem` says why), or not even a whole JSON text.
enum class LineReading
{
    Entry,
    NotAnEntry,
    NotJson,
};

LineReading parseLine(simdjson::dom::parser& parser, std::string_view text, LedgerEntry& entry, std::string& problem)
{
    element line;
    // Text that is not one complete JSON document fails here; on an unterminated last line,
    // verifyLedger() treats this as a torn append.
    if (parser.parse(text.data(), text.size()).get(line)) {
        problem = "not a JSON object";
        return LineReading::NotJson;
    }
    simdjson::dom::object object;
    if (line.get_object().get(object)) {
        problem = "not a JSON object";
        return LineReading::NotAnEntry;
    }
    // Time and kind first, then the fields that kind calls for, then prev: this order decides
    // which problem is reported when several fields are wrong.
    LineReader read(object);
    entry.time = read.text(Field::Time);
    if (read.has(Field::Session))
        entry.session = read.text(Field::Session);
    entry.kind = read.choice(Field::Kind, kindChoice());
    if (entry.kind == TrialKind::Reparacion)
        readRepair(read, entry);
    else
        readTrial(read, entry);
    // prev is read even after earlier failures, but the line is still rejected as a whole.
    entry.prev = read.digest(Field::Prev);
    if (read.problem()) {
        problem = *read.problem();
        return LineReading::NotAnEntry;
    }
    return LineReading::Entry;
}

// The check is taken by value, so the entries and lastDigest gathered before the bad line stay in
// the result.
LedgerCheck failure(LedgerCheck check, LedgerStatus status, int line, std::string message)
{
    check.status = status;
    check.badLine = line;
    check.message = std::move(message);
    return check;
}

void writeTrial(const LedgerEntry& entry, Json& line)
{
    // Keys are set in the order a line shows them, since ordered_json keeps insertion order.
    line["strand_sha256"] = entry.strandSha256;
    line["kind"] = trialKindName(entry.kind);
    // Terms are held as Windows-1252 and written as UTF-8; terms() converts them back on reading.
    line["terms"] = Json::array();
    for (const std::string& term : entry.terms)
        line["terms"].push_back(cp1252ToUtf8(term));
    line["direction"] = cp1252ToUtf8(directionText(entry.direction));
    line["d_min"] = entry.minSkip;
    line["max_distance"] = entry.maxDistance;
    line["transformation"] = cp1252ToUtf8(typeText(entry.transformation));
    line["statistic"] = entry.statistic;
    line["value"] = numberOrNull(entry.value);
    line["p"] = numberOrNull(entry.p);
    if (entry.pCharged)
        line["p_charged"] = numberOrNull(*entry.pCharged);
    if (entry.hits)
        line["hits"] = *entry.hits;
    if (entry.matrix)
        line["matrix"] = *entry.matrix;
    if (entry.control)
        line["control"] = *entry.control;
    if (entry.controlRuns)
        line["control_runs"] = *entry.controlRuns;
    if (entry.seed)
        line["seed"] = *entry.seed;
    if (entry.dFormula)
        line["d_formula"] = *entry.dFormula;
    if (entry.listSha256)
        line["list_sha256"] = *entry.listSha256;
    if (entry.permutations)
        line["permutations"] = *entry.permutations;
}

void writeRepair(const LedgerEntry& entry, Json& line)
{
    // Precondition: a Reparacion entry carries its repair.
    assert(entry.repair);
    line["kind"] = trialKindName(entry.kind);
    line["moved_to"] = entry.repair->movedTo;
    line["moved_bytes"] = entry.repair->movedBytes;
    line["moved_sha256"] = entry.repair->movedSha256;
}

} // namespace

// The same texts name the kinds on reading, through kindChoice(), so changing one makes lines
// already written unreadable.
const char* trialKindName(TrialKind kind)
{
    switch (kind) {
    case TrialKind::Termino:
        return "termino";
    case TrialKind::Matriz:
        return "matriz";
    case TrialKind::Control:
        return "control";
    case TrialKind::Experimento:
        return "experimento";
    case TrialKind::Reparacion:
        return "reparacion";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

bool isTrial(const LedgerEntry& entry)
{
    return entry.kind != TrialKind::Reparacion;
}

// prev must be the digest verifyLedger() computes for the preceding line, sha256Hex() of its text
// without the line feed, or noDigest() for the first line.
std::string ledgerLine(const LedgerEntry& entry, const std::string& prev)
{
    Json line;
    line["time"] = entry.time;
    if (entry.session)
        line["session"] = *entry.session;
    if (entry.kind == TrialKind::Reparacion)
        writeRepair(entry, line);
    else
        writeTrial(entry, line);
    // Set last, so prev ends every line; the compact dump has no indent, so a line feed inside a
    // text is escaped, and no line feed ends the line.
    line["prev"] = prev;
    // Texts the caller gave that are not UTF-8 (the statistic's name, say) are written with U+FFFD, never thrown.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

LedgerCheck verifyLedger(std::string_view bytes)
{
    LedgerCheck check;
    // An empty ledger: no entries, and the digest the first line's prev must carry.
    check.lastDigest = noDigest();
    simdjson::dom::parser parser;
    // One entry per line feed, plus one for an unterminated last line.
    check.entries.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    size_t from = 0;
    // number counts lines from 1 for messages; from moves past each line feed, or to the end.
    for (int number = 1; from < bytes.size(); ++number) {
        const size_t end = bytes.find('\n', from);
        const bool terminated = end != std::string_view::npos;
        std::string_view line = bytes.substr(from, terminated ? end - from : std::string_view::npos);
        if (!line.empty() && line.back() == '\r') // a ledger copied through a CR LF editor still verifies
            line.remove_suffix(1);
        LedgerEntry entry;
        std::string problem;
        const LineReading reading = parseLine(parser, line, entry, problem);
        // Only an unterminated last line can be torn: the same bytes before a line feed are a bad
        // line. A torn tail returns without setting a failure, so the lines before it still count.
        if (!terminated && reading == LineReading::NotJson) {
            // Bytes after the last line feed that are not a whole JSON text: an append cut short.
            check.tornTail = std::string(bytes.substr(from));
            return check;
        }
        // Verification stops at the first bad line; later lines are not looked at.
        if (reading != LineReading::Entry)
            return failure(check, LedgerStatus::BadLine, number, problem);
        // The first line's prev must be 64 zeros, and each later one the digest of the line before
        // it.
        if (entry.prev != check.lastDigest)
            return failure(check, LedgerStatus::BrokenChain, number,
                           "its \"prev\" is not the SHA-256 of the line before it: this line or an earlier one "
                           "was changed, removed or inserted");
        check.entries.push_back(std::move(entry));
        // The digest covers the line as read, without its line feed or a trailing CR.
        check.lastDigest = sha256Hex(line);
        // Stays true only when the ledger ends without a line feed, since only the last line can
        // lack one.
        check.lastLineUnterminated = !terminated;
        from = terminated ? end + 1 : bytes.size();
    }
    return check;
}

LedgerCheck readLedger(const std::filesystem::path& file)
{
    LedgerCheck check;
    check.lastDigest = noDigest();
    std::error_code error;
    // A ledger not yet created reads as empty with no failure; only a failing existence check is
    // an error.
    if (!std::filesystem::exists(file, error))
        return error ? failure(check, LedgerStatus::CannotRead, 0, error.message()) : check;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return failure(check, LedgerStatus::CannotRead, 0, "the file cannot be opened");
    // Read in one go at the size it has now; another writer's lines after that wait for the next read.
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    // ios::ate put the position at the end, so tellg() gave the size, and a failed tellg()'s -1
    // was clamped to 0.
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Keeps only what was read, for a file that shrank after tellg().
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    // A short read sets eof and fail but not bad, so only a real read error fails here.
    if (in.bad())
        return failure(check, LedgerStatus::CannotRead, 0, "the file cannot be read");
    return verifyLedger(bytes);
}

// Formats the current UTC second as year-month-day, T, hours:minutes:seconds and Z, in ISO 8601
// form; the fraction of the second is dropped.
std::string utcTimestamp()
{
    using namespace std::chrono;
    // The system clock counts UTC seconds since 1970 without leap seconds, as the civil calendar below does.
    const auto now = floor<seconds>(system_clock::now());
    // Midnight of the current day, so now - day is the time of day, under 24 hours.
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss time(now - day);
    // 32 bytes hold the 20 characters and the terminator for four-digit years.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

} // namespace zelvor
