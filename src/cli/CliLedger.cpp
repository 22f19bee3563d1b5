#include "CliLedger.h"

#include "StatisticsStop.h"

#include <utility>

namespace zelvor::cli {

namespace {

std::string quoted(const std::filesystem::path& file)
{
    return "«" + file.string() + "»";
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

} // namespace

CliLedger::CliLedger(std::filesystem::path file) : m_file(std::move(file)) {}

void CliLedger::verify() const
{
    if (!active())
        return;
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
