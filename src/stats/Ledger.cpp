#include "Ledger.h"

#include "engine/Cp1252.h"
#include "platform/Sha256.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace zelvor {

namespace {

// Keys keep the order they were written in, so a line reads as the header of Ledger.h lists its fields.
using Json = nlohmann::ordered_json;

constexpr TrialKind kKinds[] = {TrialKind::Termino, TrialKind::Matriz, TrialKind::Control};
constexpr Direction kDirections[] = {Direction::Directa, Direction::Inversa, Direction::Completa};
constexpr TermType kTypes[] = {TermType::Normal, TermType::AZ, TermType::AB, TermType::BA, TermType::SinVoc};

Json numberOrNull(double value)
{
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

// The enum value whose text (as `textOf` gives it, in Windows-1252) is `text` (UTF-8).
template <class Enum, size_t Count, class Text>
std::optional<Enum> fromText(const std::string& text, const Enum (&values)[Count], Text&& textOf)
{
    for (Enum value : values) {
        if (text == cp1252ToUtf8(textOf(value)))
            return value;
    }
    return std::nullopt;
}

bool isDigest(const Json& value)
{
    if (!value.is_string())
        return false;
    const std::string& text = value.get_ref<const std::string&>();
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Reads one line's fields into an entry; on failure returns what is wrong.
class LineReader
{
public:
    explicit LineReader(const Json& line) : m_line(line) {}

    std::optional<std::string> problem() const { return m_problem; }

    std::string text(const char* name)
    {
        const Json* value = field(name);
        if (value && !value->is_string())
            fail(name, "is not text");
        return value && value->is_string() ? value->get<std::string>() : std::string();
    }
    // A whole number from 0 to 2^64 - 1.
    uint64_t unsignedInteger(const char* name)
    {
        const Json* value = field(name);
        if (value && !value->is_number_unsigned())
            fail(name, "is not a whole number from 0 to 2^64 - 1");
        return value && value->is_number_unsigned() ? value->get<uint64_t>() : 0;
    }
    long long integer(const char* name)
    {
        const Json* value = field(name);
        if (value && !value->is_number_integer())
            fail(name, "is not a whole number");
        return value && value->is_number_integer() ? value->get<long long>() : 0;
    }
    int smallInteger(const char* name)
    {
        const long long value = integer(name);
        if (value < 1 || value > std::numeric_limits<int>::max())
            fail(name, "is out of range");
        return static_cast<int>(value);
    }
    // A number, or null for one that was not finite (read back as NaN).
    double number(const char* name)
    {
        const Json* value = field(name);
        if (value && value->is_null())
            return std::numeric_limits<double>::quiet_NaN();
        if (value && !value->is_number())
            fail(name, "is not a number");
        return value && value->is_number() ? value->get<double>() : 0.0;
    }
    std::string digest(const char* name)
    {
        const Json* value = field(name);
        if (value && !isDigest(*value))
            fail(name, "is not a SHA-256 digest");
        return value && isDigest(*value) ? value->get<std::string>() : std::string();
    }
    std::vector<std::string> terms(const char* name)
    {
        std::vector<std::string> terms;
        const Json* value = field(name);
        if (!value)
            return terms;
        if (!value->is_array()) {
            fail(name, "is not an array");
            return terms;
        }
        for (const Json& term : *value) {
            std::optional<std::string> bytes = term.is_string() ? utf8ToCp1252(term.get<std::string>()) : std::nullopt;
            if (!bytes)
                fail(name, "holds something other than a term");
            else
                terms.push_back(std::move(*bytes));
        }
        return terms;
    }
    template <class Enum, size_t Count, class Text>
    Enum choice(const char* name, const Enum (&values)[Count], Text&& textOf)
    {
        const std::optional<Enum> value = fromText(text(name), values, textOf);
        if (!value)
            fail(name, "is not one of the known values");
        return value.value_or(values[0]);
    }
    bool has(const char* name) const { return m_line.contains(name); }

private:
    const Json* field(const char* name)
    {
        if (!m_line.contains(name)) {
            fail(name, "is missing");
            return nullptr;
        }
        return &m_line[name];
    }
    void fail(const char* name, const char* what)
    {
        if (!m_problem)
            m_problem = std::string("field \"") + name + "\" " + what;
    }

    const Json& m_line;
    std::optional<std::string> m_problem;
};

// The entry of one line, or what is wrong with it.
std::optional<LedgerEntry> parseLine(const std::string& text, std::string& problem)
{
    const Json line = Json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    LineReader read(line);
    LedgerEntry entry;
    entry.time = read.text("time");
    if (read.has("session"))
        entry.session = read.text("session");
    entry.strandSha256 = read.digest("strand_sha256");
    entry.kind = read.choice("kind", kKinds, trialKindName);
    entry.terms = read.terms("terms");
    entry.direction = read.choice("direction", kDirections, directionText);
    entry.minSkip = read.smallInteger("d_min");
    entry.maxDistance = read.smallInteger("max_distance");
    entry.transformation = read.choice("transformation", kTypes, typeText);
    entry.statistic = read.text("statistic");
    entry.value = read.number("value");
    entry.p = read.number("p");
    if (read.has("p_charged"))
        entry.pCharged = read.number("p_charged");
    if (read.has("hits"))
        entry.hits = read.integer("hits");
    if (read.has("matrix"))
        entry.matrix = read.integer("matrix");
    if (read.has("control"))
        entry.control = read.text("control");
    if (read.has("control_runs"))
        entry.controlRuns = read.integer("control_runs");
    if (read.has("seed"))
        entry.seed = read.unsignedInteger("seed");
    entry.prev = read.digest("prev");
    if (read.problem()) {
        problem = *read.problem();
        return std::nullopt;
    }
    return entry;
}

// The file's lines without their line endings; `terminated` tells whether the last one ended with LF.
std::vector<std::string> splitLines(const std::string& bytes, bool& terminated)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < bytes.size()) {
        const size_t end = bytes.find('\n', from);
        const size_t stop = end == std::string::npos ? bytes.size() : end;
        std::string line = bytes.substr(from, stop - from);
        if (!line.empty() && line.back() == '\r') // a ledger copied through a CR LF editor still verifies
            line.pop_back();
        lines.push_back(std::move(line));
        from = stop + 1;
    }
    terminated = bytes.empty() || bytes.back() == '\n';
    return lines;
}

LedgerCheck failure(LedgerCheck check, LedgerStatus status, int line, std::string message)
{
    check.status = status;
    check.badLine = line;
    check.message = std::move(message);
    return check;
}

} // namespace

const char* trialKindName(TrialKind kind)
{
    switch (kind) {
    case TrialKind::Termino:
        return "termino";
    case TrialKind::Matriz:
        return "matriz";
    case TrialKind::Control:
        return "control";
    }
    return "";
}

std::string ledgerLine(const LedgerEntry& entry, const std::string& prev)
{
    Json line;
    line["time"] = entry.time;
    if (entry.session)
        line["session"] = *entry.session;
    line["strand_sha256"] = entry.strandSha256;
    line["kind"] = trialKindName(entry.kind);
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
    line["prev"] = prev;
    // Texts the caller gave that are not UTF-8 (the statistic's name, say) are written with U+FFFD, never thrown.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

LedgerCheck readLedger(const std::filesystem::path& file)
{
    LedgerCheck check;
    check.lastDigest = noDigest();
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return error ? failure(check, LedgerStatus::CannotRead, 0, error.message()) : check;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return failure(check, LedgerStatus::CannotRead, 0, "the file cannot be opened");
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad())
        return failure(check, LedgerStatus::CannotRead, 0, "the file cannot be read");

    bool terminated = true;
    const std::vector<std::string> lines = splitLines(bytes, terminated);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (i + 1 == lines.size() && !terminated)
            return failure(check, LedgerStatus::BadLine, number, "the last line does not end with a line feed");
        std::string problem;
        std::optional<LedgerEntry> entry = parseLine(lines[i], problem);
        if (!entry)
            return failure(check, LedgerStatus::BadLine, number, problem);
        if (entry->prev != check.lastDigest)
            return failure(check, LedgerStatus::BrokenChain, number,
                           "its \"prev\" is not the SHA-256 of the line before it: this line or an earlier one "
                           "was changed, removed or inserted");
        check.entries.push_back(std::move(*entry));
        check.lastDigest = sha256Hex(lines[i]);
    }
    return check;
}

LedgerCheck appendLedgerEntry(const std::filesystem::path& file, const LedgerEntry& entry)
{
    LedgerCheck check = readLedger(file);
    if (check.status != LedgerStatus::Ok)
        return check;
    LedgerEntry written = entry;
    if (written.time.empty())
        written.time = utcTimestamp();
    written.prev = check.lastDigest;
    const std::string line = ledgerLine(written, written.prev);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out)
        return failure(check, LedgerStatus::CannotWrite, 0, "the line could not be appended");
    check.entries.push_back(std::move(written));
    check.lastDigest = sha256Hex(line);
    return check;
}

std::filesystem::path freshLedgerPath(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.parent_path();
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    for (int k = 2;; ++k) {
        const std::filesystem::path candidate = folder / (stem + "-" + std::to_string(k) + extension);
        std::error_code error;
        if (!std::filesystem::exists(candidate, error))
            return candidate;
    }
}

std::string utcTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace zelvor
