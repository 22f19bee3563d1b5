#include "CliLedger.h"

#include "cli/ShownText.h"
#include "cli/StatisticsStop.h"

#include <unistd.h>

#include <utility>

namespace zelvor::cli {

namespace {

std::string quoted(const std::filesystem::path& file)
{
    return "«" + shownArgument(file.string()) + "»";
}

// What is wrong with a ledger that does not verify, and what to do about it.
std::string problem(const std::filesystem::path& file, const LedgerCheck& check)
{
    const std::string line = std::to_string(check.badLine);
    switch (check.status) {
    case LedgerStatus::Ok:
        break;
    case LedgerStatus::CannotRead:
        return "No se puede leer el registro " + quoted(file) + ".";
    case LedgerStatus::CannotWrite:
        return "No se puede escribir en el registro " + quoted(file) + ".";
    case LedgerStatus::BadLine:
        return "El registro " + quoted(file) + " no se puede verificar: la línea " + line +
               " no es una entrada del registro. No se ha tocado; empiece otro, por ejemplo con --registro " +
               quoted(freshLedgerPath(file)) + ".";
    case LedgerStatus::BrokenChain:
        return "El registro " + quoted(file) + " no se puede verificar: la cadena se rompe en la línea " + line +
               " (esa línea u otra anterior se cambió, se quitó o se insertó). No se ha tocado; empiece otro, por "
               "ejemplo con --registro " +
               quoted(freshLedgerPath(file)) + ".";
    }
    return {};
}

// Whether a line could be appended to the file, or to a new one in its folder, as far as can be told without
// writing: the ledger is written only at the end of the run, after the searches and the controls.
bool writable(const std::filesystem::path& file)
{
    std::error_code error;
    if (std::filesystem::exists(file, error))
        return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), W_OK) == 0;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
}

} // namespace

CliLedger::CliLedger(std::filesystem::path file) : m_file(std::move(file)) {}

void CliLedger::verify() const
{
    if (!active())
        return;
    if (!writable(m_file))
        throw StatisticsStop{"No se puede escribir en el registro " + quoted(m_file) +
                             ": no es un fichero, o su carpeta no existe o no admite escritura."};
    const LedgerCheck check = readLedger(m_file);
    if (check.status != LedgerStatus::Ok)
        throw StatisticsStop{problem(m_file, check)};
}

void CliLedger::note(LedgerEntry entry)
{
    if (active())
        m_trials.push_back(std::move(entry));
}

void CliLedger::append()
{
    for (const LedgerEntry& trial : m_trials) {
        const LedgerCheck check = appendLedgerEntry(m_file, trial);
        if (check.status != LedgerStatus::Ok)
            throw StatisticsStop{problem(m_file, check)};
    }
    m_trials.clear();
}

} // namespace zelvor::cli
