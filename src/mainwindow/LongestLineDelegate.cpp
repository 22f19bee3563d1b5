/*
 * Answers every item's size hint with the default hint of the sibling whose display text has the
 * most characters, scanning every row of the column on each call.
 */
#include "LongestLineDelegate.h"

QSize LongestLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QAbstractItemModel* model = index.model();
    if (!model)
        return QStyledItemDelegate::sizeHint(option, index);
    QModelIndex longest = index;
    qsizetype longestLength = -1;
    for (int row = 0; row < model->rowCount(index.parent()); ++row) {
        const QModelIndex line = model->index(row, index.column(), index.parent());
        const qsizetype length = line.data(Qt::DisplayRole).toString().size();
        // The strict comparison keeps the first of several equally long lines.
        if (length > longestLength) {
            longest = line;
            longestLength = length;
        }
    }
    return QStyledItemDelegate::sizeHint(option, longest);
}
