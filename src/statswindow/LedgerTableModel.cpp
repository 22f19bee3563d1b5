/*
 * Shows one family of ledger trials as table rows. setFamily swaps in the entries and the family
 * together; each row is a position in the family's members list, whose value indexes the entries,
 * while the family's p and adjusted arrays are indexed by that row position. data sends
 * DisplayRole to display for text and SortRole to sortKey for numbers, so a sorting proxy orders
 * numbers as numbers. Header titles and tooltips come from two fixed lists in Column order.
 */
#include "LedgerTableModel.h"

#include "controls/LocaleTexts.h"
#include "statswindow/StatisticTexts.h"
#include "trials/TrialEntries.h"

#include <QDateTime>
#include <QFont>

#include <cmath>

namespace {

// Adjusted values at or below this level are shown in bold.
constexpr double kLevel = 0.05;

QString timeText(const std::string& time)
{
    // An ISO-8601 time that parses is shown in local time; a string that does not parse is shown
    // unchanged rather than blank.
    const QDateTime utc = QDateTime::fromString(QString::fromStdString(time), Qt::ISODate);
    return utc.isValid() ? utc.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                         : QString::fromStdString(time);
}

} // namespace

LedgerTableModel::LedgerTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_locale(LocaleTexts::displayLocale())
{}

void LedgerTableModel::setAlphabet(const zelvor::Alphabet* alphabet)
{
    // A reset is needed because the Terms column's text depends on the alphabet, so every cell
    // must be asked for again.
    beginResetModel();
    m_alphabet = alphabet;
    endResetModel();
}

void LedgerTableModel::setFamily(std::vector<zelvor::LedgerEntry> entries, zelvor::TrialFamily family)
{
    // Entries and family are replaced inside one reset so that no view reads member indices
    // against the old entries vector.
    beginResetModel();
    m_entries = std::move(entries);
    m_family = std::move(family);
    endResetModel();
}

const zelvor::LedgerEntry& LedgerTableModel::entryAt(int row) const
{
    // Two lookups: with members {4, 7}, row 1 reads m_entries[7]. Both use at(), so a bad row or
    // member index throws std::out_of_range.
    return m_entries.at(m_family.members.at(static_cast<size_t>(row)));
}

int LedgerTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_family.members.size());
}

int LedgerTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The family arrays are indexed by row, not by entry index, and are read unchecked, so each must
// hold at least members.size() values. Non-probability columns give 1.
double LedgerTableModel::adjusted(int row, int column) const
{
    const auto i = static_cast<size_t>(row);
    switch (column) {
    case PValue:
        return m_family.p[i];
    case Holm:
        return m_family.holm[i];
    case BenjaminiHochberg:
        return m_family.benjaminiHochberg[i];
    case Bonferroni:
        return m_family.bonferroni[i];
    case BenjaminiYekutieli:
        return m_family.benjaminiYekutieli[i];
    default:
        return 1;
    }
}

QVariant LedgerTableModel::data(const QModelIndex& index, int role) const
{
    // A valid index past the last member gives no data.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int column = index.column();
    // This range relies on the enum order: PValue through BenjaminiYekutieli are the five adjacent
    // probability columns.
    const bool probability = column >= PValue && column <= BenjaminiYekutieli;
    switch (role) {
    case Qt::DisplayRole:
        return display(index.row(), column);
    case SortRole:
        return sortKey(index.row(), column);
    case Qt::TextAlignmentRole:
        return probability || column == Value ? int(Qt::AlignRight | Qt::AlignVCenter)
                                              : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        // Only the four adjusted columns can be bold, never the raw p. A Holm value of 0.04 or
        // exactly 0.05 is bold; 0.06 is plain.
        if (probability && column != PValue && adjusted(index.row(), column) <= kLevel) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant LedgerTableModel::display(int row, int column) const
{
    const zelvor::LedgerEntry& entry = entryAt(row);
    switch (column) {
    case Time:
        return timeText(entry.time);
    case Kind:
        return StatisticTexts::kindText(entry.kind);
    case Terms:
        return StatisticTexts::termTexts(entry, m_alphabet).join(QStringLiteral(" · "));
    case Statistic:
        return StatisticTexts::statisticText(entry);
    case Value:
        return StatisticTexts::valueText(entry, m_locale);
    case Control:
        return StatisticTexts::controlText(entry);
    default:
        // Only the five probability columns reach this case.
        return StatisticTexts::probability(adjusted(row, column), m_locale);
    }
}

QVariant LedgerTableModel::sortKey(int row, int column) const
{
    const zelvor::LedgerEntry& entry = entryAt(row);
    switch (column) {
    case Time:
        return row; // ledger order
    case Kind:
        return static_cast<int>(entry.kind);
    case Terms:
    case Statistic:
    case Control:
        // These three columns have no number of their own, so they sort by their shown text.
        return display(row, column);
    case Value:
        return entry.value;
    default:
        return adjusted(row, column);
    }
}

QVariant LedgerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titles = {
        QStringLiteral("Hora"),       QStringLiteral("Tipo"), QStringLiteral("Términos"), QStringLiteral("Estadístico"),
        QStringLiteral("Valor"),      QStringLiteral("p"),    QStringLiteral("Holm"),     QStringLiteral("B-H"),
        QStringLiteral("Bonferroni"), QStringLiteral("B-Y"),  QStringLiteral("Control")};
    static const QStringList hints = {
        QStringLiteral(" Hora de la prueba "),
        QStringLiteral(" Término, matriz o textos de control "),
        QStringLiteral(" Términos buscados "),
        QStringLiteral(" Lo que se midió "),
        QStringLiteral(" Valor medido "),
        QStringLiteral(" p de la prueba: el de Monte Carlo en los controles, el cargado por H en las matrices "),
        QStringLiteral(" p ajustado de Holm (error de familia) "),
        QStringLiteral(" q de Benjamini-Hochberg (tasa de falsos descubrimientos) "),
        QStringLiteral(" p ajustado de Bonferroni "),
        QStringLiteral(" q de Benjamini-Yekutieli (cualquier dependencia) "),
        QStringLiteral(" Textos de control: tipo, repeticiones R y semilla ")};
    // A section outside the eleven titles falls back to the base class.
    if (role == Qt::DisplayRole && section >= 0 && section < titles.size())
        return titles[section];
    if (role == Qt::ToolTipRole && section >= 0 && section < hints.size())
        return hints[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
