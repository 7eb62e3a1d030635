// An item delegate that shows an entry's full text as a tooltip when the view
// cuts it off, and no tooltip when it shows in full.
#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;

class ElidedToolTipDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

// The text broken into lines no wider than `width`, at spaces where it can
// and anywhere in a word longer than a line (file names often have no spaces).
QString WrapToWidth(const QString &text, const QFontMetrics &metrics, int width);
