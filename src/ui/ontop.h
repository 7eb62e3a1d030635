// Keeping a window above the desktop's ordinary windows, and bringing one
// to the front.
#pragma once

class QWidget;

// Puts the window into the top-most layer (onTop) or back into the ordinary
// one. It keeps its position, size and visibility; a visible window is
// brought to the front and activated, a hidden one takes the layer when shown.
void SetTopMost(QWidget *window, bool onTop);

// Shows the window, restored from minimized, in front of the others and
// active. On Wayland, which has no raising and whose compositors may refuse
// activation, a window already shown behind others is shown anew instead.
void ShowInFront(QWidget *window);
