#pragma once

#include "stats/Ledger.h"
#include "trials/TrialFamily.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

namespace zelvor {
class Alphabet;
}

// The trials of one family as rows of the statistics window's ledger table, each with its p and its adjusted
// values: Holm and Benjamini–Hochberg, Bonferroni and Benjamini–Yekutieli. Columns sort by number (SortRole).
class LedgerTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Time,
        Kind,
        Terms,
        Statistic,
        Value,
        PValue,
        Holm,
        BenjaminiHochberg,
        Bonferroni,
        BenjaminiYekutieli,
        Control,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    explicit LedgerTableModel(QObject* parent = nullptr);

    // The alphabet the terms are read in (a text's), or null for the corpus file's Windows-1252. It must outlive
    // the model.
    void setAlphabet(const zelvor::Alphabet* alphabet);
    // The family's members of `entries`.
    void setFamily(std::vector<zelvor::LedgerEntry> entries, zelvor::TrialFamily family);
    const zelvor::TrialFamily& family() const { return m_family; }
    const zelvor::LedgerEntry& entryAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(int row, int column) const;
    QVariant sortKey(int row, int column) const;
    double adjusted(int row, int column) const;

    std::vector<zelvor::LedgerEntry> m_entries;
    zelvor::TrialFamily m_family;
    QLocale m_locale;
    const zelvor::Alphabet* m_alphabet = nullptr;
};
