#pragma once

#include <QStyledItemDelegate>

// Sizes every item of a list as its longest line. Meant for a list with uniform item sizes and a fixed-pitch
// font (the hit list): such a list asks one item's size per layout, of its last line, and would size every
// line, and the width it scrolls over, by that one; this delegate answers with the longest line instead, so no
// line is cut off and the list scrolls sideways to its end, while thousands of lines still lay out at once.
// In a fixed-pitch font the line with the most characters is the widest.
class LongestLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
