#pragma once

#include "stats/MatrixProximity.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <optional>
#include <vector>

// The matrices of the current list as rows of the statistics window's table: number in the list, primary hit,
// book and verse of the hit's first letter, p_M, score and the value charged for picking the matrix among H hits.
// Every column sorts by its number (SortRole), never by its text.
class MatrixTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Number,
        Hit,
        Location,
        PValue,
        Score,
        Charged,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;
    // The 0-based index in the current list of a row's matrix, whatever the sorting.
    static constexpr int ListIndexRole = Qt::UserRole + 1;

    struct Row
    {
        int hitNumber = 0; // 1-based
        int position = 0;  // of the hit's first letter in the strand: sorts the locations in strand order
        QString location;  // book and verse
        std::optional<zelvor::MatrixProximity> proximity; // empty until scored, or when there is no score
        double charged = 1;                               // 1 - (1 - p_M)^H
    };

    explicit MatrixTableModel(QObject* parent = nullptr);

    void setRows(std::vector<Row> rows);
    // The scores of the rows, in list order (empty for a row that does not score), with the value charged for
    // picking each among `hits` hits. The rows stay where they are: sorting, selection and column widths remain.
    void setScores(const std::vector<std::optional<zelvor::MatrixProximity>>& scores, long long hits);
    const std::vector<Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(const Row& row, int list, int column) const;
    QVariant sortKey(const Row& row, int list, int column) const;

    std::vector<Row> m_rows;
    QLocale m_locale;
};
