#pragma once

#include "engine/PrimarySearch.h"
#include "engine/Results.h"
#include "engine/SearchJobs.h"
#include "engine/SearchProgress.h"
#include "engine/SearchRecord.h"
#include "engine/SearchSettings.h"
#include "engine/SecondarySearch.h"
#include "engine/Strand.h"
#include "engine/TermSlot.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor {

// What a search run ended with.
struct RunReport
{
    bool rejected = false; // the search form had fewer than 3 characters: nothing ran, nothing changed
    bool capped = false;   // stopped at 5000 hits or matrices
    bool cancelled = false;
    int found = 0; // hits (primary) or matrices (secondary)
};

enum class CorpusStatus
{
    Loaded,     // the file was read and is not empty
    Empty,      // the file exists and is empty
    Created,    // the file was missing; an empty one was created
    TooLarge,   // the file holds more than kCorpusFileMaxBytes bytes: it was not read
    Unreadable, // the file (or the data folder) could not be read or created, or is no regular file
};

enum class DateCheck
{
    Accepted,
    Empty,
    OutOfRange
};

// The year check of the date box: exactly four characters holding a year of 1..9999 in decimal digits, signed or
// not ("0305", "+305"). SearchModel::setDate accepts these and refuses every other four characters.
bool acceptedYear(std::string_view date);

// Everything one run of the program holds: the strand, the term entry and settings, and every result of the
// primary and secondary searches, kept as values; Formats.h and ResultTexts.h make their texts.
//
// The model belongs to one thread. A window that searches on another thread opens the search here
// (openPrimary / openSecondary), runs the job it gets on the other thread (the job reads nothing of the model),
// and closes it here with the job's result; between the two nothing may change the model (checked in debug
// builds). runPrimary and runSecondary do all three steps at once.
class SearchModel
{
public:
    SearchModel();

    // --- Corpus ---------------------------------------------------------------------------------------------
    // Loads `programFolder`/Datos/Biblia.Toh, creating the folder and an empty file when they are missing.
    CorpusStatus loadCorpusFolder(const std::filesystem::path& programFolder);
    // Loads a corpus file without creating anything: Loaded or Empty. A file over kCorpusFileMaxBytes is
    // TooLarge from its size, before any of it is read; one that is no regular file, or cannot be read, is
    // Unreadable. Either leaves the strand unchanged.
    CorpusStatus loadCorpusFile(const std::filesystem::path& file);
    // Precondition: `text` holds at most kCorpusFileMaxBytes characters.
    void setStrandText(std::string text);
    // Searches a text from now on: its letters, with its alphabet (which the term entry and the transformations
    // then use) and its verse index. The term entry is read again through the new alphabet. Precondition: the text
    // passes the text check and holds at most kCorpusFileMaxBytes letters.
    void loadText(std::shared_ptr<const Text> text);
    const Strand& strand() const { return *m_strand; }
    // The alphabet of the text searched, or null for the corpus file.
    const Alphabet* alphabet() const { return m_strand->alphabet(); }

    // --- Term entry and settings ----------------------------------------------------------------------------
    // `ETecladoChange`: the entry's text changed (typed or set); rebuilds the search form and the command rule.
    void setTypedTerm(std::string typed);
    // `ComboTipoChange`.
    void setTermType(TermType type);
    void setDistanceIndex(int index);
    void setDirection(Direction direction);
    void setRule(SecondaryRule rule);
    // `EFechaChange` with its year check: empties the term entry; a 4-character year in 1..9999 becomes the
    // search form and enables the secondary search; a year out of range is emptied.
    DateCheck setDate(std::string date);
    // `ETecladoEnter`: a year search ends as soon as the user goes back to the term entry.
    void enterTermEntry();
    // Forgets the searched forms and the search records, before a matrices file is replayed.
    void clearForReplay();
    // Selects the term and settings of a matrices-file record as loading the file does before it runs the
    // record's search: the primary record (`primary`) or a secondary one. The record's indexes must be in their
    // boxes' ranges (the file check makes sure of it).
    void selectRecord(const SearchRecord& record, bool primary);

    const std::string& typedTerm() const { return m_typedTerm; }     // ETeclado
    const std::string& searchForm() const { return m_searchForm; }   // EBuscar
    const std::string& formDisplay() const { return m_formDisplay; } // EHebreo
    const std::string& date() const { return m_date; }               // EFecha
    TermType termType() const { return m_termType; }
    int distanceIndex() const { return m_distanceIndex; }
    Direction direction() const { return m_direction; }
    SecondaryRule rule() const { return m_rule; }
    bool formRepeated() const { return m_formRepeated; }
    int availableCharacters() const; // LContadorLatinos
    int usedCharacters() const;      // LContadorHebreo
    bool primaryEnabled() const { return m_primaryEnabled; }
    bool secondaryEnabled() const { return m_secondaryEnabled; }

    // --- Searches -------------------------------------------------------------------------------------------
    // "&Primaria HSU" (`notJoined` false) or "Primaria H&NU" (true). `progress` may be null.
    RunReport runPrimary(bool notJoined, SearchProgress* progress);
    // "S&ecundaria": searches the search form inside the current matrices.
    RunReport runSecondary(SearchProgress* progress);

    // The opening step of a primary search: the results are emptied and slot 1 takes the term. Nothing when the
    // search form is under 3 characters (the search is refused and nothing changes).
    std::optional<PrimaryJob> openPrimary(bool notJoined);
    // The closing step, with what `job` found: records the hits and writes the history, slot 1 and the record.
    RunReport closePrimary(const PrimaryJob& job, const PrimaryResult& result);
    // The opening step of a secondary search over the current matrices; nothing when the form is too short.
    std::optional<SecondaryJob> openSecondary();
    // The closing step: records the kept occurrences, fills the term's slot and narrows the matrices.
    RunReport closeSecondary(const SecondaryJob& job, const SecondaryResult& result);
    // True between an opening and its closing step.
    bool searchOpen() const { return m_searchOpen; }
    // While a search is open: records the hits its job has made final so far (the next part of its result, in
    // order, as SearchProgress::feed hands them over), so that they can be shown before the search ends. The
    // closing step records the rest of the result.
    void takePrimaryHits(const std::vector<Hit>& hits);
    void takeSecondaryHits(const std::vector<MatrixHit>& hits);

    // "B-1".."B-9": `command` 1..9.
    bool takeBackEnabled(int command) const;
    void takeBack(int command);

    // --- Results --------------------------------------------------------------------------------------------
    // The hits of the last primary search, in the order found (hit number i + 1 is element i).
    const std::vector<Hit>& primaryHits() const { return m_primaryHits; }
    // The search form the last primary search sought, its maximum distance D and its strand mode; its direction
    // and transformation are slot 1's.
    const std::string& primaryForm() const { return m_primaryForm; }
    int primaryDistance() const { return m_primaryDistance; }
    bool joined() const { return m_joined; }
    // MMatriz01..MMatriz10: the records of term `slot` (1..10).
    const std::vector<TermRecord>& termList(int slot) const;
    // ListBuscar: the rows of the hit list, the records of one term list.
    const std::vector<TermRecord>& hitList() const;
    // Whether the hit list shows the primary search's hits (hit lines) rather than term records.
    bool hitListShowsHits() const { return m_hitListShowsHits; }
    // The term list (1..10) the hit list shows, 0 when it shows none.
    int hitListSource() const { return m_hitListSource; }

    const MatrixList& matrices() const { return m_resul1; }      // Resul1
    const MatrixList& savedMatrices(int k) const;                // RSalva1..RSalva9, k 1..9
    const MatrixList& baseMatrices() const { return m_resul10; } // Resul10
    BaseListState baseState() const { return m_baseState; }      // Estado_Resul10
    // The 1400-character text of matrix `index` of the current list; empty past its end.
    std::string matrixText(int index) const;
    // The text of a matrix of any list.
    std::string matrixTextOf(int primaryHitIndex) const;
    // The strand the current results were found in (the corpus may have been reloaded since).
    const Strand& resultsStrand() const { return *m_resultsStrand; }
    // The same strand, shared: for a value that reads the results on another thread without copying the model.
    std::shared_ptr<const Strand> sharedResultsStrand() const { return m_resultsStrand; }

    const std::vector<HistoryEntry>& history() const { return m_history; }            // MBusquedas
    const std::vector<std::string>& searchedForms() const { return m_searchedForms; } // RHistBuscara
    const std::vector<SearchRecord>& searchRecords() const { return m_records; }      // RSalvaCarga
    const TermSlot& slot(int k) const;                                                // 1..10
    const SearchCounts& counts() const { return m_counts; }

private:
    void applyCommandRule();
    void refreshForm();
    void setSearchForm(const std::string& form);
    void assertNoSearchOpen() const;
    TermSlot& slotAt(int k);
    std::vector<TermRecord>& termListAt(int k);
    MatrixList& savedAt(int k);

    void clearResults();
    void recordPrimaryHit(const Hit& hit);
    void recordSecondaryHit(const MatrixHit& hit);
    void Borra_Salidas();
    void Salvar_Datos();
    void resetEntry();

    const MatrixList& secondaryList() const;
    bool matrixPresent(const MatrixList& list, int index) const;
    int Crea_Matrices(const MatrixHit& hit, int matrix);
    void Control_Colores(int matrices);
    void narrowMatrices(int found);
    void Contador_Caracteres();
    void enableTakeBacks();

    std::shared_ptr<const Strand> m_strand;

    std::string m_typedTerm;
    std::string m_searchForm;
    std::string m_formDisplay;
    std::string m_date;
    TermType m_termType = TermType::Normal;
    int m_distanceIndex = kDefaultDistanceIndex;
    Direction m_direction = Direction::Completa;
    SecondaryRule m_rule = SecondaryRule::PrimeraCoincidencia;
    bool m_formRepeated = false;
    bool m_primaryEnabled = false;
    bool m_secondaryEnabled = false;

    std::shared_ptr<const Strand> m_resultsStrand;
    std::string m_primaryForm;
    int m_primaryDistance = 0;
    bool m_joined = true;
    std::vector<Hit> m_primaryHits;
    std::array<std::vector<TermRecord>, kSlotCount> m_termLists;
    int m_hitListSource = 0; // the term list the hit list shows, 0 for none
    bool m_hitListShowsHits = false;
    MatrixList m_resul1;
    MatrixList m_resul2;
    MatrixList m_resul10;
    std::array<MatrixList, 9> m_saved;
    BaseListState m_baseState = BaseListState::Unused;
    std::vector<HistoryEntry> m_history;
    std::vector<std::string> m_searchedForms;
    std::vector<SearchRecord> m_records;
    std::array<TermSlot, kSlotCount> m_slots;
    std::array<bool, 9> m_takeBackEnabled{};
    SearchCounts m_counts;
    SearchRecord m_pendingRecord; // the term and date of the open search, for its record
    bool m_searchOpen = false;
    size_t m_secondaryTaken = 0; // hits of the open secondary search recorded so far
};

} // namespace zelvor
