// Placing the program's windows on the desktop.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the top-left corner of a window's frame of `size` goes for the frame
// to stand in the centre of `area`, a screen's available area. A window
// larger than the area keeps its size and its top-left corner inside it, so
// its title bar and menus stay on the screen.
QPoint CenteredTopLeft(const QSize &size, const QRect &area);

// Moves a window that is not yet shown to the centre of the screen under the
// mouse pointer (the primary screen when there is none), as CenteredTopLeft
// places it. Window systems that place windows themselves may ignore it.
void CenterOnScreen(QWidget *window);

// Moves a window that is not yet shown beside `anchor` on the anchor's screen:
// to its right when there is room, else to its left, else as far right as
// fits; it is made small enough to fit the screen and kept inside it.
void PlaceBeside(QWidget *window, const QWidget *anchor);
