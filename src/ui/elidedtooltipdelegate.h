// A list delegate that shows an entry's full text as a tooltip when the view
// cuts it off, and no tooltip when it shows in full.
#pragma once

#include <QStyledItemDelegate>

class ElidedToolTipDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
