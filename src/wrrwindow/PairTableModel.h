#pragma once

#include "engine/Alphabet.h"
#include "wrr/Experiment.h"
#include "wrr/PairList.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

// The pairs of a word-pair experiment as rows of its window's table: the person, the name and the date (in the text's
// letters, their transliteration on hovering), whether the pair is in the subset, D of each word, c as v/m and as a
// number, and Ω_000. Every column of figures sorts by its number (SortRole), never by its text; the person sorts in
// list order.
class PairTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Persona,
        Nombre,
        Fecha,
        Subconjunto,
        DNombre,
        DFecha,
        Fraccion,
        Distancia,
        Omega,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;
    // The index of a row's pair in ExperimentResult::pairs, whatever the sorting.
    static constexpr int PairRole = Qt::UserRole + 1;

    struct Row
    {
        QString personName;
        QString name; // the text's letters
        QString nameKeys;
        QString date;
        QString dateKeys;
        bool subset = false;
        zelvor::wrr::WordPairResult result;
    };

    explicit PairTableModel(QObject* parent = nullptr);

    // The rows of the experiment's pairs, in its order. Precondition: as for experimentTable.
    void setPairs(const zelvor::wrr::ExperimentResult& experiment, const zelvor::wrr::PairList& list,
                  const zelvor::Alphabet& alphabet);
    void clear();
    const std::vector<Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(const Row& row, int column) const;
    QVariant sortKey(const Row& row, int list, int column) const;
    QVariant hint(const Row& row, int column) const;

    std::vector<Row> m_rows;
    QLocale m_locale;
};
