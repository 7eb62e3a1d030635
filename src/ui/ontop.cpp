/*
 * Both functions end in show, raise and activate, in that order, because a hidden window can be
 * neither raised nor activated.
 */
#include "ui/ontop.h"

#include <QGuiApplication>
#include <QWidget>

void SetTopMost(QWidget *window, bool onTop)
{
    // Read before the flag changes, since the window is hidden afterwards.
    const bool wasVisible = window->isVisible();
    const QRect geometry = window->geometry();
    // Changing a window flag re-creates the native window, which hides it.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!wasVisible)
        return;
    window->show();
    window->setGeometry(geometry);
    window->raise();
    window->activateWindow();
}

void ShowInFront(QWidget *window)
{
    if (window->isVisible() && !window->isActiveWindow()
        && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window->hide();
    // Clears only the minimized bit, so a maximized window stays maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
