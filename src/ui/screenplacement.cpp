#include "ui/screenplacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

QPoint CenteredTopLeft(const QSize &size, const QRect &area)
{
    const QRect centered = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area);
    return {std::max(centered.left(), area.left()), std::max(centered.top(), area.top())};
}

void CenterOnScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(CenteredTopLeft(window->frameGeometry().size(), screen->availableGeometry()));
}

void PlaceBeside(QWidget *window, const QWidget *anchor)
{
    QScreen *screen = anchor->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect next = anchor->frameGeometry();
    // Room for the title bar and borders the window system adds.
    const QSize frame = anchor->frameGeometry().size() - anchor->size();
    const QSize size = window->size().boundedTo(area.size() - frame);
    const int width = size.width() + frame.width();
    int x = area.right() + 1 - width;
    if (next.right() + 1 + width <= area.right() + 1)
        x = next.right() + 1;
    else if (next.left() - width >= area.left())
        x = next.left() - width;
    const int y
        = std::clamp(next.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - frame.height()));
    window->resize(size);
    window->move(std::max(area.left(), x), y);
}
