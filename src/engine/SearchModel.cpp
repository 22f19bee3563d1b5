#include "SearchModel.h"

#include "Formats.h"
#include "Transform.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace zelvor {

SearchModel::SearchModel()
{
    applyCommandRule();
}

// --- Corpus ---------------------------------------------------------------------------------------------------

CorpusStatus SearchModel::loadCorpusFolder(const std::filesystem::path& programFolder)
{
    const std::filesystem::path folder = programFolder / "Datos";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return CorpusStatus::Unreadable;
    const std::filesystem::path file = folder / "Biblia.Toh";
    if (!std::filesystem::exists(file, error)) {
        std::ofstream created(file, std::ios::binary);
        setStrandText({});
        return created ? CorpusStatus::Created : CorpusStatus::Unreadable;
    }
    if (!loadCorpusFile(file))
        return CorpusStatus::Unreadable;
    return m_strand.length() == 0 ? CorpusStatus::Empty : CorpusStatus::Loaded;
}

bool SearchModel::loadCorpusFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    setStrandText(std::move(text));
    return true;
}

void SearchModel::setStrandText(std::string text)
{
    m_strand = Strand(std::move(text));
}

// --- Term entry -----------------------------------------------------------------------------------------------

void SearchModel::setTypedTerm(std::string typed)
{
    m_typedTerm = std::move(typed);
    refreshForm();
    applyCommandRule();
}

void SearchModel::setTermType(TermType type)
{
    m_termType = type;
    setTypedTerm(m_typedTerm);
}

void SearchModel::setDistanceIndex(int index)
{
    if (distanceAt(index) != 0)
        m_distanceIndex = index;
}

void SearchModel::setDirection(Direction direction)
{
    m_direction = direction;
}

void SearchModel::setRule(SecondaryRule rule)
{
    m_rule = rule;
}

void SearchModel::refreshForm()
{
    m_searchForm = Crea_Tipo(m_typedTerm, m_termType);
    m_formDisplay = m_searchForm;
    m_formRepeated = Campo_Repetido(m_formDisplay, m_searchedForms);
}

void SearchModel::applyCommandRule()
{
    if (m_searchForm.size() < static_cast<size_t>(kMinFormLength) || trimmed(m_typedTerm).empty()) {
        m_primaryEnabled = false;
        m_secondaryEnabled = false;
        return;
    }
    m_primaryEnabled = true;
    if (slot(1).occupied())
        m_secondaryEnabled = true;
}

int SearchModel::availableCharacters() const
{
    return kMaxTermLength - static_cast<int>(m_typedTerm.size());
}

int SearchModel::usedCharacters() const
{
    return static_cast<int>(trimmed(m_formDisplay).size());
}

namespace {

// A year of 1..9999 written in decimal digits, optionally signed.
bool isValidYear(const std::string& text)
{
    size_t digitsFrom = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (digitsFrom == text.size())
        return false;
    for (size_t i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    const int value = std::stoi(text);
    return value >= 1 && value <= 9999;
}

} // namespace

DateCheck SearchModel::setDate(std::string date)
{
    m_date = std::move(date);
    setTypedTerm({});
    m_formDisplay.clear();
    DateCheck check = DateCheck::Empty;
    m_secondaryEnabled = m_date.size() == 4;
    if (m_secondaryEnabled) {
        check = DateCheck::Accepted;
        if (!isValidYear(m_date)) {
            check = DateCheck::OutOfRange;
            m_date.clear();
            m_secondaryEnabled = false;
        }
        m_searchForm = m_date;
        m_formDisplay = m_date;
    }
    m_formRepeated = Campo_Repetido(m_formDisplay, m_searchedForms);
    return check;
}

void SearchModel::enterTermEntry()
{
    if (!m_date.empty())
        setDate({});
    applyCommandRule();
}

void SearchModel::setSearchForm(const std::string& form)
{
    m_searchForm = lowerCase(form);
    m_formDisplay = form;
    m_formRepeated = Campo_Repetido(m_formDisplay, m_searchedForms);
}

void SearchModel::clearForReplay()
{
    m_searchedForms.clear();
    m_records.clear();
}

// --- Results --------------------------------------------------------------------------------------------------

const LineList& SearchModel::termList(int slot) const
{
    return m_termLists[static_cast<size_t>(slot - 1)];
}

const LineList& SearchModel::savedMatrices(int k) const
{
    return m_saved[static_cast<size_t>(k - 1)];
}

const TermSlot& SearchModel::slot(int k) const
{
    return m_slots[static_cast<size_t>(k - 1)];
}

bool SearchModel::takeBackEnabled(int command) const
{
    return command >= 1 && command <= 9 && m_takeBackEnabled[static_cast<size_t>(command - 1)];
}

// --- Shared steps ---------------------------------------------------------------------------------------------

void SearchModel::Borra_Salidas()
{
    m_date.clear();
    for (int k = 2; k <= kSlotCount; ++k)
        slotAt(k).clearDisplay();
    m_estadoResul10 = 'N';
    for (TermSlot& slot : m_slots) {
        slot.savedDirect.clear();
        slot.savedReverse.clear();
    }
}

void SearchModel::Salvar_Datos()
{
    SearchRecord record = m_pendingRecord;
    record.notJoined = m_panels.strandJoined == "No";
    record.ruleIndex = static_cast<int>(m_rule);
    record.distanceIndex = m_distanceIndex;
    record.directionIndex = static_cast<int>(m_direction);
    record.typeIndex = static_cast<int>(m_termType);
    m_records.append(searchRecordLine(record));
}

void SearchModel::resetEntry()
{
    m_date.clear();
    setTypedTerm({});
    m_formDisplay.clear();
    m_searchForm.clear();
    m_formRepeated = false;
}

} // namespace zelvor
