#include "ui/elidedtooltipdelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QToolTip>
#include <algorithm>

QString WrapToWidth(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    // Whole characters only: a break never splits an accented letter or an emoji.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype lastSpace = -1; // in `line`
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const QString piece = text.mid(start, end - start);
        start = end;
        if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width) {
            if (lastSpace > 0 && piece != QLatin1String(" ")) {
                lines.append(line.left(lastSpace));
                line = line.mid(lastSpace + 1);
            } else {
                lines.append(line);
                line.clear();
            }
            lastSpace = -1;
            if (piece == QLatin1String(" "))
                continue;
        }
        if (piece == QLatin1String(" "))
            lastSpace = line.size();
        line += piece;
    }
    lines.append(line);
    return lines.join(u'\n');
}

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
    if (item.fontMetrics.horizontalAdvance(item.text) <= right - textRect.left() + 1 - 2 * margin) {
        QToolTip::hideText();
        return true;
    }
    // A long name would run off the screen in one line.
    const QScreen *screen = view->screen();
    const int width = screen ? screen->availableGeometry().width() * 2 / 3 : 600;
    QToolTip::showText(event->globalPos(), WrapToWidth(item.text, QFontMetrics(QToolTip::font()), width),
                       view->viewport(), view->visualRect(index));
    return true;
}
