/*
 * Keeps the state behind the search windows: the strand, the term entry with its derived search
 * form, and the results. Every setter first asserts that no search is open. Entry changes run
 * refreshForm, which derives the search form, then applyCommandRule, which reads that form to
 * enable the commands, so that order must be kept. The strand is held by shared pointer, so
 * results keep the strand they were found in after another is loaded.
 */
#include "SearchModel.h"

#include "engine/Formats.h"
#include "engine/Matrix.h"
#include "engine/Transform.h"

#include <cassert>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace zelvor {

SearchModel::SearchModel() : m_strand(std::make_shared<const Strand>()), m_resultsStrand(m_strand)
{
    // With the empty term, both search commands start disabled.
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
    // A missing file is created empty and the strand emptied; if creating it fails, the result is
    // Unreadable.
    if (!std::filesystem::exists(file, error)) {
        std::ofstream created(file, std::ios::binary);
        setStrandText({});
        return created ? CorpusStatus::Created : CorpusStatus::Unreadable;
    }
    return loadCorpusFile(file);
}

CorpusStatus SearchModel::loadCorpusFile(const std::filesystem::path& file)
{
    // A fifo would wait for a writer, a folder cannot be read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return CorpusStatus::Unreadable;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return CorpusStatus::Unreadable;
    // Opened at the end, tellg gives the size, which is checked against kCorpusFileMaxBytes before
    // any buffer is allocated.
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0))
        return CorpusStatus::Unreadable;
    if (static_cast<std::uintmax_t>(size) > kCorpusFileMaxBytes)
        return CorpusStatus::TooLarge;
    // Exactly the size found: a file that grows meanwhile is read only that far.
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), size))
        return CorpusStatus::Unreadable;
    setStrandText(std::move(text));
    // Empty is decided by the length of the built strand, not by the file's byte count.
    return m_strand->length() == 0 ? CorpusStatus::Empty : CorpusStatus::Loaded;
}

void SearchModel::setStrandText(std::string text)
{
    assertNoSearchOpen();
    assert(text.size() <= kCorpusFileMaxBytes);
    // The results keep the strand they were found in; a reload that changes nothing costs one string.
    const bool fromText = m_strand->source() != nullptr;
    // A strand built from a Text is replaced even when the bytes match.
    if (fromText || text != m_strand->text()) {
        m_strand = std::make_shared<const Strand>(std::move(text));
        // Back from a text's alphabet, the entry is read as the corpus file's.
        if (fromText) {
            refreshForm();
            applyCommandRule();
        }
    }
}

void SearchModel::loadText(std::shared_ptr<const Text> text)
{
    assertNoSearchOpen();
    assert(text && text->letters.size() <= kCorpusFileMaxBytes);
    // Compared by pointer: the same Text object is a no-op, while an equal copy is loaded again.
    if (m_strand->sourceText() == text)
        return;
    m_strand = std::make_shared<const Strand>(std::move(text));
    refreshForm();
    applyCommandRule();
}

// --- Term entry -----------------------------------------------------------------------------------------------

void SearchModel::setTypedTerm(std::string typed)
{
    assertNoSearchOpen();
    m_typedTerm = std::move(typed);
    refreshForm();
    applyCommandRule();
}

void SearchModel::setTermType(TermType type)
{
    assertNoSearchOpen();
    m_termType = type;
    // Passing the current term back through setTypedTerm derives the form again under the new
    // type.
    setTypedTerm(m_typedTerm);
}

void SearchModel::setDistanceIndex(int index)
{
    assertNoSearchOpen();
    // Indexes for which distanceAt gives 0 are ignored, and the previous index stays.
    if (distanceAt(index) != 0)
        m_distanceIndex = index;
}

void SearchModel::setDirection(Direction direction)
{
    assertNoSearchOpen();
    m_direction = direction;
}

void SearchModel::setRule(SecondaryRule rule)
{
    assertNoSearchOpen();
    m_rule = rule;
}

void SearchModel::refreshForm()
{
    const Alphabet* letters = alphabet();
    // When a text is loaded, its alphabet is handed to Crea_Tipo; otherwise the overload without
    // one is used.
    m_searchForm = letters ? Crea_Tipo(m_typedTerm, m_termType, *letters) : Crea_Tipo(m_typedTerm, m_termType);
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
    // The secondary command is only switched on here, never off: with slot 1 empty it keeps its
    // previous value.
    if (slotAt(1).occupied())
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

bool acceptedYear(std::string_view date)
{
    if (date.size() != 4)
        return false;
    // A sign takes one of the four characters, so a signed year has three digits: "+050" gives 50
    // and passes, while "-050" gives -50 and "0000" gives 0, and both are refused.
    const bool signedYear = date[0] == '-' || date[0] == '+';
    int value = 0;
    for (size_t i = signedYear ? 1 : 0; i < date.size(); ++i) {
        if (date[i] < '0' || date[i] > '9')
            return false;
        value = value * 10 + (date[i] - '0');
    }
    if (date[0] == '-')
        value = -value;
    return value >= 1 && value <= 9999;
}

DateCheck SearchModel::setDate(std::string date)
{
    assertNoSearchOpen();
    m_date = std::move(date);
    setTypedTerm({});
    m_formDisplay.clear();
    DateCheck check = DateCheck::Empty;
    // Only an entry of exactly four characters is checked; a shorter one returns Empty with the
    // secondary command off, and setTypedTerm({}) above has already turned the primary one off.
    m_secondaryEnabled = m_date.size() == 4;
    if (m_secondaryEnabled) {
        check = DateCheck::Accepted;
        if (!acceptedYear(m_date)) {
            check = DateCheck::OutOfRange;
            m_date.clear();
            m_secondaryEnabled = false;
        }
        // A refused year was cleared above, so form and display are left empty.
        m_searchForm = m_date;
        m_formDisplay = m_date;
    }
    m_formRepeated = Campo_Repetido(m_formDisplay, m_searchedForms);
    return check;
}

void SearchModel::enterTermEntry()
{
    assertNoSearchOpen();
    // When a date was entered, setDate({}) also clears the typed term, so applyCommandRule then
    // disables both commands.
    if (!m_date.empty())
        setDate({});
    applyCommandRule();
}

// The form as a replayed record sets it, after its term: what is searched, whatever the term gives.
void SearchModel::setSearchForm(const std::string& form)
{
    // A text's forms are its strand bytes as they stand; the corpus file's are taken in lower case.
    m_searchForm = alphabet() ? form : lowerCase(form);
    // The display keeps the record's form as given, even where the searched form is lower-cased.
    m_formDisplay = form;
    m_formRepeated = Campo_Repetido(m_formDisplay, m_searchedForms);
}

void SearchModel::clearForReplay()
{
    assertNoSearchOpen();
    m_searchedForms.clear();
    m_records.clear();
}

// --- Results --------------------------------------------------------------------------------------------------

const std::vector<TermRecord>& SearchModel::termList(int slot) const
{
    assert(slot >= 1 && slot <= kSlotCount);
    return m_termLists[static_cast<size_t>(slot - 1)];
}

const std::vector<TermRecord>& SearchModel::hitList() const
{
    static const std::vector<TermRecord> kNone;
    // A source of 0 means no list; the static empty vector keeps the returned reference valid.
    return m_hitListSource == 0 ? kNone : termList(m_hitListSource);
}

const MatrixList& SearchModel::savedMatrices(int k) const
{
    assert(k >= 1 && k <= 9);
    return m_saved[static_cast<size_t>(k - 1)];
}

std::string SearchModel::matrixText(int index) const
{
    // An out-of-range index gives an empty text; a valid one is mapped through m_resul1 to a
    // primary hit index.
    if (index < 0 || index >= static_cast<int>(m_resul1.size()))
        return {};
    return matrixTextOf(m_resul1[static_cast<size_t>(index)]);
}

std::string SearchModel::matrixTextOf(int primaryHitIndex) const
{
    assert(primaryHitIndex >= 0 && primaryHitIndex < static_cast<int>(m_primaryHits.size()));
    const Hit& hit = m_primaryHits[static_cast<size_t>(primaryHitIndex)];
    // Cut from m_resultsStrand, not m_strand, so a strand loaded after the search does not shift
    // the matrices; the primary form's length gives the row offset.
    return Crea_Matriz(*m_resultsStrand, hit.start, hit.skip, static_cast<int>(m_primaryForm.size()), m_joined);
}

const TermSlot& SearchModel::slot(int k) const
{
    assert(k >= 1 && k <= kSlotCount);
    return m_slots[static_cast<size_t>(k - 1)];
}

TermSlot& SearchModel::slotAt(int k)
{
    assert(k >= 1 && k <= kSlotCount);
    return m_slots[static_cast<size_t>(k - 1)];
}

std::vector<TermRecord>& SearchModel::termListAt(int k)
{
    assert(k >= 1 && k <= kSlotCount);
    return m_termLists[static_cast<size_t>(k - 1)];
}

MatrixList& SearchModel::savedAt(int k)
{
    assert(k >= 1 && k <= 9);
    return m_saved[static_cast<size_t>(k - 1)];
}

bool SearchModel::takeBackEnabled(int command) const
{
    // Out-of-range command numbers give false rather than tripping an assert.
    return command >= 1 && command <= 9 && m_takeBackEnabled[static_cast<size_t>(command - 1)];
}

void SearchModel::assertNoSearchOpen() const
{
    assert(!m_searchOpen && "the model may not change while a search is open");
}

// --- Shared steps ---------------------------------------------------------------------------------------------

void SearchModel::Borra_Salidas()
{
    m_date.clear();
    // Slot 1 keeps its display, but the saved direct and reverse data are dropped for every slot,
    // slot 1 included.
    for (int k = 2; k <= kSlotCount; ++k)
        slotAt(k).clearDisplay();
    m_baseState = BaseListState::Unused;
    for (TermSlot& slot : m_slots) {
        slot.savedDirect.reset();
        slot.savedReverse.reset();
    }
}

void SearchModel::Salvar_Datos()
{
    SearchRecord record = m_pendingRecord;
    // An Unknown strand mode is stored as joined.
    record.notJoined = m_counts.strandMode == StrandMode::NotJoined;
    record.rule = m_rule;
    record.distanceIndex = m_distanceIndex;
    record.direction = m_direction;
    record.type = m_termType;
    m_records.push_back(std::move(record));
}

void SearchModel::resetEntry()
{
    m_date.clear();
    m_typedTerm.clear();
    refreshForm();
    applyCommandRule();
    // Cleared after refreshForm, so form and display end empty whatever Crea_Tipo gave for an
    // empty term, and no repeat is marked.
    m_formDisplay.clear();
    m_searchForm.clear();
    m_formRepeated = false;
}

} // namespace zelvor
