// Keeping a window above the desktop's ordinary windows.
#pragma once

class QWidget;

// Puts the window into the top-most layer (onTop) or back into the ordinary
// one. It keeps its position, size and visibility; a visible window is
// brought to the front and activated, a hidden one takes the layer when shown.
void SetTopMost(QWidget *window, bool onTop);
