// Keys a desktop user expects of every window, wherever Qt leaves them out.
#pragma once

class QWidget;

// Enter and Return press the focused push button, as Space does. Qt does so
// only inside dialogs; these windows are not all dialogs. Covers the push
// buttons the window holds when called.
void PressButtonsOnEnter(QWidget *window);

// The widget and everything inside it, now or later, take the focus by a
// click only, never by Tab.
void KeepOutOfTabChain(QWidget *widget);

// Escape closes the window, as it closes any dialog.
void CloseOnEscape(QWidget *window);
