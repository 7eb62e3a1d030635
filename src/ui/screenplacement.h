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

// Where the top-left corner of a window's `frame` goes for the frame to lie
// inside `area` with the least move; a frame larger than the area has its
// top-left corner inside it, as CenteredTopLeft keeps it.
QPoint KeptTopLeft(const QRect &frame, const QRect &area);

// Once the window system has framed the window, which it does only after the
// window is first shown, moves its frame as KeptTopLeft says when it passes
// the edges of the window's screen: the title bar the window system added
// above a window placed at the top, for one.
void KeepFrameOnScreen(QWidget *window);

// Moves a window that is not yet shown to the centre of the screen under the
// mouse pointer (the primary screen when there is none), as CenteredTopLeft
// places it, keeping its frame on the screen once it is framed. Window
// systems that place windows themselves may ignore it.
void CenterOnScreen(QWidget *window);

// Moves a window that is not yet shown beside `anchor` on the anchor's screen:
// to its right when there is room, else to its left, else as far right as
// fits; it is made small enough to fit the screen and kept inside it.
void PlaceBeside(QWidget *window, const QWidget *anchor);
