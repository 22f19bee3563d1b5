#pragma once

#include "LineList.h"
#include "PrimarySearch.h"
#include "SearchProgress.h"
#include "SearchRecord.h"
#include "SearchSettings.h"
#include "SecondarySearch.h"
#include "Strand.h"
#include "TermSlot.h"

#include <array>
#include <filesystem>
#include <string>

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
    Unreadable, // the file (or the data folder) could not be read or created
};

enum class DateCheck
{
    Accepted,
    Empty,
    OutOfRange
};

// The texts of the main window's counters and status panels that the searches write.
struct Panels
{
    std::string hits = "0";                      // PCoincidencias
    std::string direct = "0";                    // PDirectas
    std::string reverse = "0";                   // PInversas
    std::string results = "0";                   // PContResul
    std::string letters = "0";                   // PCLetras
    std::string summary;                         // PRBuscar: the settings of a search that found nothing
    std::string strandJoined = "----";           // PHebraSN: "Si" joined, "No" not joined, "----" before any search
    std::string historyCount = "0";              // PContHistorico
    std::string status = "--------------------"; // PFIn
    bool noHits = false;                         // PNohay shown
    bool operator==(const Panels&) const = default;
};

// Everything one run of the program holds: the strand, the term entry and settings, and every result list of the
// primary and secondary searches. Windows read this state and call its operations; none of them is re-entrant,
// and a search may run on another thread only while nobody else touches the model.
class SearchModel
{
public:
    SearchModel();

    // --- Corpus ---------------------------------------------------------------------------------------------
    // Loads `programFolder`/Datos/Biblia.Toh, creating the folder and an empty file when they are missing.
    CorpusStatus loadCorpusFolder(const std::filesystem::path& programFolder);
    // Loads a corpus file without creating anything. Returns false (and leaves the strand unchanged) when the
    // file cannot be read.
    bool loadCorpusFile(const std::filesystem::path& file);
    void setStrandText(std::string text);
    const Strand& strand() const { return m_strand; }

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
    // Sets the search form and its display directly, as a replayed matrices file does after setting the term.
    void setSearchForm(const std::string& form);
    // Forgets the searched forms and the search records, before a matrices file is replayed.
    void clearForReplay();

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
    // "B-1".."B-9".
    bool takeBackEnabled(int command) const;
    void takeBack(int command);

    // --- Results --------------------------------------------------------------------------------------------
    const LineList& hitList() const { return m_hitList; }             // ListBuscar
    const LineList& termList(int slot) const;                         // MMatriz01..MMatriz10, slot 1..10
    const LineList& matrices() const { return m_resul1; }             // Resul1
    const LineList& savedMatrices(int k) const;                       // RSalva1..RSalva9
    const LineList& baseMatrices() const { return m_resul10; }        // Resul10
    char baseState() const { return m_estadoResul10; }                // Estado_Resul10: 'N', 'S' or '*'
    const LineList& locations() const { return m_locations; }         // MBusca_Libro
    const LineList& history() const { return m_history; }             // MBusquedas
    const LineList& searchedForms() const { return m_searchedForms; } // RHistBuscara
    const LineList& searchRecords() const { return m_records; }       // RSalvaCarga
    void truncateRecords(int count) { m_records.truncate(count); }
    const TermSlot& slot(int k) const; // 1..10
    const Panels& panels() const { return m_panels; }

    int selectedIndex() const { return m_selectedIndex; } // Indice_Seleccion
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    // Modo_Fondo: the matrix grid's background, 1 white or 2 grey; the last choice lasts for the run.
    int modoFondo() const { return m_modoFondo; }
    void setModoFondo(int modoFondo) { m_modoFondo = modoFondo == 1 ? 1 : 2; }

private:
    void applyCommandRule();
    void refreshForm();
    TermSlot& slotAt(int k) { return m_slots[static_cast<size_t>(k - 1)]; }
    LineList& termListAt(int k) { return m_termLists[static_cast<size_t>(k - 1)]; }
    LineList& savedAt(int k) { return m_saved[static_cast<size_t>(k - 1)]; }

    void openPrimary(bool notJoined);
    void recordPrimaryHits(const PrimaryResult& result, bool notJoined);
    void closePrimary(int hits);
    void Borra_Salidas();
    void Salvar_Datos();
    void resetEntry();

    void openSecondary();
    const LineList& secondaryList() const;
    int Crea_Matrices(const MatrixHit& hit, const std::string& matrix);
    void Control_Colores(int matrices);
    void closeSecondary(const SecondaryResult& result);
    void Contador_Caracteres();

    Strand m_strand;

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

    LineList m_hitList;
    std::array<LineList, kSlotCount> m_termLists;
    LineList m_resul1;
    LineList m_resul2;
    LineList m_resul10;
    std::array<LineList, 9> m_saved;
    char m_estadoResul10 = 'N';
    LineList m_locations;
    LineList m_history;
    LineList m_searchedForms;
    LineList m_records;
    std::array<TermSlot, kSlotCount> m_slots;
    std::array<bool, 9> m_takeBackEnabled{};
    Panels m_panels;
    int m_totalDirect = 0;
    int m_totalReverse = 0;
    int m_selectedIndex = 0;
    int m_modoFondo = 2;
    SearchRecord m_pendingRecord; // the inputs of the running search, for its record
};

} // namespace zelvor
