#include "CliLedger.h"

#include "cli/ShownText.h"
#include "cli/StatisticsStop.h"
#include "platform/FileAccess.h"

#include <chrono>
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
    case LedgerStatus::Busy:
        return "El registro " + quoted(file) + " está ocupado: otro programa lo ha tenido bloqueado más de " +
               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kLedgerLockWait).count()) +
               " segundos. Las pruebas de esta ejecución no se han anotado; vuelva a ejecutarla.";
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
        return std::filesystem::is_regular_file(file, error) && mayWrite(file);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return std::filesystem::is_directory(folder, error) && mayWrite(folder);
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

void CliLedger::append(std::ostream& err)
{
    if (!active() || m_trials.empty())
        return;
    // One append for the whole run: its trials stay together, whoever else writes to the file.
    const LedgerCheck check = appendLedgerEntries(m_file, m_trials);
    if (check.repaired)
        err << "zelvor-cli: aviso: el registro " << quoted(m_file)
            << " terminaba en una línea cortada (una anotación interrumpida); sus " << check.repaired->movedBytes
            << " bytes se han guardado en " << quoted(m_file.parent_path() / check.repaired->movedTo)
            << " y el registro sigue.\n";
    if (check.status != LedgerStatus::Ok)
        throw StatisticsStop{problem(m_file, check)};
    m_trials.clear();
}

} // namespace zelvor::cli
