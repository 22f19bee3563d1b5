/*
 * Turns an experiment's pairs into table rows and serves them to Qt views. setPairs resolves each
 * pair's person, name and date indices against the pair list and renders the words once through
 * the alphabet. It then swaps the finished rows in under a model reset. data dispatches by role:
 * display gives the shown text, sortKey gives the values a sorting proxy orders by, and hint gives
 * the key tooltips. Row order matches the experiment's pair order, so a row index is also the pair
 * index that PairRole returns.
 */
#include "PairTableModel.h"

#include "controls/LocaleTexts.h"
#include "wrr/WordLetters.h"
#include "wrrwindow/ExperimentTexts.h"

#include <limits>

// The display locale is taken once, when the model is built; counts, distances and Ω are formatted
// with it from then on.
PairTableModel::PairTableModel(QObject* parent) : QAbstractTableModel(parent), m_locale(LocaleTexts::displayLocale()) {}

void PairTableModel::setPairs(const zelvor::wrr::ExperimentResult& experiment, const zelvor::wrr::PairList& list,
                              const zelvor::Alphabet& alphabet)
{
    // Each word becomes two strings: its glyphs in the text's alphabet for the cell, and its keys
    // for the tooltip and for sorting the name and date columns.
    const auto glyphs = [&alphabet](const std::string& letters) { return ExperimentTexts::word(letters, alphabet); };
    const auto keys = [&alphabet](const std::string& letters) {
        return QString::fromStdString(zelvor::wrr::wordKeys(letters, alphabet));
    };
    std::vector<Row> rows;
    rows.reserve(experiment.pairs.size());
    for (const zelvor::wrr::ExperimentPair& pair : experiment.pairs) {
        // at() throws on an index outside the list before the reset begins, so a mismatched list
        // leaves the earlier rows in place.
        const zelvor::wrr::ListedPerson& person = list.persons.at(static_cast<size_t>(pair.person));
        const std::string& name = person.names.at(static_cast<size_t>(pair.name)).letters;
        const std::string& date = person.dates.at(static_cast<size_t>(pair.date)).letters;
        rows.push_back({QString::fromStdString(person.name), glyphs(name), keys(name), glyphs(date), keys(date),
                        pair.subset, pair.result});
    }
    // The rows are built first and swapped in between the reset's begin and end, so attached views
    // and the sorting proxy never see a half-filled table.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PairTableModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int PairTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children, so any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PairTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PairTableModel::data(const QModelIndex& index, int role) const
{
    // Rejects stale indexes, such as a row past the end that a view still holds after clear().
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case SortRole:
        return sortKey(row, index.row(), index.column());
    case PairRole:
        // The source row, which equals the pair's position in ExperimentResult::pairs because
        // setPairs keeps that order; read through the proxy, it survives any sorting.
        return index.row();
    case Qt::ToolTipRole:
        return hint(row, index.column());
    case Qt::TextAlignmentRole:
        // The four text columns, up to Subconjunto, align left; the figures align right.
        return index.column() <= Subconjunto ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                             : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant PairTableModel::display(const Row& row, int column) const
{
    const zelvor::wrr::CorrectedDistance& distance = row.result.distance;
    switch (column) {
    case Persona:
        return row.personName;
    case Nombre:
        return row.name;
    case Fecha:
        return row.date;
    case Subconjunto:
        return row.subset ? QStringLiteral("*") : QString();
    case DNombre:
        return ExperimentTexts::count(row.result.skipLimit1, m_locale);
    case DFecha:
        return ExperimentTexts::count(row.result.skipLimit2, m_locale);
    case Fraccion:
        return ExperimentTexts::fraction(distance);
    case Distancia:
        return ExperimentTexts::distance(distance, m_locale);
    case Omega:
        return ExperimentTexts::omega(distance.omega, m_locale);
    default:
        return {};
    }
}

// The person sorts in list order (the pairs', person by person); an undefined c sorts after every defined one, as
// the largest; v/m sorts as the c it is.
QVariant PairTableModel::sortKey(const Row& row, int list, int column) const
{
    const zelvor::wrr::CorrectedDistance& distance = row.result.distance;
    // With c values of 0.03, undefined and 0.5, the undefined one becomes +infinity, so an
    // ascending sort gives 0.03, 0.5, undefined.
    const double c = distance.c.value_or(std::numeric_limits<double>::infinity());
    switch (column) {
    case Persona:
        // The row index is the pair's place in the experiment, so an ascending sort restores the
        // loaded order.
        return list;
    case Nombre:
        return row.nameKeys;
    case Fecha:
        return row.dateKeys;
    case Subconjunto:
        return row.subset ? 1 : 0;
    case DNombre:
        return row.result.skipLimit1;
    case DFecha:
        return row.result.skipLimit2;
    case Fraccion:
    // The fraction and the decimal both sort by the numeric c, not by v or m alone.
    case Distancia:
        return c;
    case Omega:
        return distance.omega;
    default:
        return {};
    }
}

QVariant PairTableModel::hint(const Row& row, int column) const
{
    switch (column) {
    case Nombre:
        return row.nameKeys;
    case Fecha:
        return row.dateKeys;
    default:
        return {};
    }
}

QVariant PairTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Titles and tooltips are parallel lists in Column order; a section beyond them gets the base
    // class's answer.
    static const QStringList titles = {QStringLiteral("Persona"), QStringLiteral("Nombre"),   QStringLiteral("Fecha"),
                                       QStringLiteral("Sub."),    QStringLiteral("D nombre"), QStringLiteral("D fecha"),
                                       QStringLiteral("v/m"),     QStringLiteral("c"),        QStringLiteral("Ω 000")};
    static const QStringList hints = {
        QStringLiteral(" La persona (o el grupo) de la lista "),
        QStringLiteral(" El nombre, con las letras del texto "),
        QStringLiteral(" La fecha, con las letras del texto "),
        QStringLiteral(" *: el par entra en el subconjunto de P3 y P4 "),
        QStringLiteral(" D(w) del nombre: el mayor salto que se mira "),
        QStringLiteral(" D(w) de la fecha: el mayor salto que se mira "),
        QStringLiteral(" v de m: perturbaciones tan cercanas o más que la real, de las que tienen L.S.E. "),
        QStringLiteral(" Distancia corregida c = v/m: cuanto menor, más juntas las L.S.E. (-- sin definir) "),
        QStringLiteral(" Ω sin perturbar: la cercanía de las L.S.E. de las dos palabras ")};
    if (role == Qt::DisplayRole && section >= 0 && section < titles.size())
        return titles[section];
    if (role == Qt::ToolTipRole && section >= 0 && section < hints.size())
        return hints[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
