// Placing the program's windows on the desktop.
#pragma once

class QWidget;

// Moves a window that is not yet shown to the centre of the screen under the
// mouse pointer (the primary screen when there is none). Window systems that
// place windows themselves may ignore it.
void CenterOnScreen(QWidget *window);
