/*
 * Holds the rows of the matrix table in list order. setRows replaces them all with a model reset.
 * setScores then fills in each row's proximity and charged value in place and signals only the
 * three score columns as changed, so views keep their sorting and selection. data serves text for
 * display, numeric keys for SortRole, and, through ListIndexRole, the row's position in m_rows,
 * which lets a sorted view find the matrix in the list.
 */
#include "MatrixTableModel.h"

#include "controls/LocaleTexts.h"
#include "statswindow/StatisticTexts.h"

#include <algorithm>

MatrixTableModel::MatrixTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_locale(LocaleTexts::displayLocale())
{}

void MatrixTableModel::setRows(std::vector<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void MatrixTableModel::setScores(const std::vector<std::optional<zelvor::MatrixProximity>>& scores, long long hits)
{
    // Only the shorter of the two lists is used. With 5 rows and 3 scores, rows 3 and 4 keep their
    // earlier values, and any extra scores are ignored.
    const size_t count = std::min(scores.size(), m_rows.size());
    for (size_t i = 0; i < count; ++i) {
        m_rows[i].proximity = scores[i];
        // Hits below 1 count as 1. A row with no score is charged 1.0.
        m_rows[i].charged = scores[i] ? zelvor::chargedPValue(scores[i]->p, std::max(1LL, hits)) : 1.0;
    }
    // No signal is sent when nothing was updated. PValue, Score and Charged are adjacent in the
    // enum, so one range covers them.
    if (count > 0)
        emit dataChanged(index(0, PValue), index(static_cast<int>(count) - 1, Charged));
}

int MatrixTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int MatrixTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MatrixTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.row(), index.column());
    case SortRole:
        return sortKey(row, index.row(), index.column());
    case ListIndexRole:
        return index.row();
    case Qt::TextAlignmentRole:
        return index.column() == Location ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                          : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant MatrixTableModel::display(const Row& row, int list, int column) const
{
    using namespace StatisticTexts;
    switch (column) {
    case Number:
        // m_rows is kept in list order, so the row index is the list index, shown 1-based.
        return list + 1;
    case Hit:
        return row.hitNumber;
    case Location:
        return row.location;
    case PValue:
        // A row with no score shows "--" in all three score columns.
        return row.proximity ? probability(row.proximity->p, m_locale) : QStringLiteral("--");
    case Score:
        return row.proximity ? decimal(row.proximity->score, 2, m_locale) : QStringLiteral("--");
    case Charged:
        return row.proximity ? probability(row.charged, m_locale) : QStringLiteral("--");
    default:
        return {};
    }
}

// Rows without a score sort as the least compact: p values of 1 and a score of 0.
QVariant MatrixTableModel::sortKey(const Row& row, int list, int column) const
{
    switch (column) {
    case Number:
        // Sorting uses the 0-based index, which gives the same order as the shown number.
        return list;
    case Hit:
        return row.hitNumber;
    case Location:
        return row.position;
    case PValue:
        return row.proximity ? row.proximity->p : 1.0;
    case Score:
        return row.proximity ? row.proximity->score : 0.0;
    case Charged:
        return row.proximity ? row.charged : 1.0;
    default:
        return {};
    }
}

QVariant MatrixTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titles = {
        QStringLiteral("Nº"),  QStringLiteral("Mtz"),        QStringLiteral("Libro y versículo"),
        QStringLiteral("p_M"), QStringLiteral("Puntuación"), QStringLiteral("Cargado")};
    static const QStringList hints = {QStringLiteral(" Número de la matriz en la lista "),
                                      QStringLiteral(" Coincidencia primaria de la matriz "),
                                      QStringLiteral(" Primera letra de la coincidencia "),
                                      QStringLiteral(" Probabilidad de tanta cercanía por azar (método de Fisher) "),
                                      QStringLiteral(" -log10 p_M: cuanto mayor, más compacta "),
                                      QStringLiteral(" 1 - (1 - p_M)^H: el precio de elegirla entre H coincidencias ")};
    // A section outside the six titles falls back to the base class.
    if (role == Qt::DisplayRole && section >= 0 && section < titles.size())
        return titles[section];
    if (role == Qt::ToolTipRole && section >= 0 && section < hints.size())
        return hints[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
