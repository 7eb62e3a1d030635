#include "ui/ontop.h"

#include <QWidget>

void SetTopMost(QWidget *window, bool onTop)
{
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
