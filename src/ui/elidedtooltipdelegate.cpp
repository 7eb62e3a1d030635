#include "ui/elidedtooltipdelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

bool ElidedToolTipDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle *style = view->style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
    // The entry may be wider than the view, which then cuts it at its edge;
    // the style keeps a margin inside the text rectangle on each side.
    const int right = std::min(textRect.right(), view->viewport()->width() - 1);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    if (item.fontMetrics.horizontalAdvance(item.text) > right - textRect.left() + 1 - 2 * margin)
        QToolTip::showText(event->globalPos(), item.text, view->viewport(), view->visualRect(index));
    else
        QToolTip::hideText();
    return true;
}
