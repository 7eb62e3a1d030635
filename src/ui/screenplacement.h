// Placing the program's windows on the desktop.
#pragma once

class QWidget;

// Moves a window that is not yet shown to the centre of the screen under the
// mouse pointer (the primary screen when there is none). Window systems that
// place windows themselves may ignore it.
void CenterOnScreen(QWidget *window);

// Moves a window that is not yet shown beside `anchor` on the anchor's screen:
// to its right when there is room, else to its left, else as far right as
// fits; it is made small enough to fit the screen and kept inside it.
void PlaceBeside(QWidget *window, const QWidget *anchor);
