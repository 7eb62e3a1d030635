// Keys a desktop user expects of every window, wherever Qt leaves them out.
#pragma once

class QAbstractSpinBox;
class QPushButton;
class QWidget;

// Enter and Return press the focused push button, as Space does. Qt does so
// only inside dialogs; these windows are not all dialogs. Covers the push
// buttons the window holds when called.
void PressButtonsOnEnter(QWidget *window);

// Enter and Return in the number box press `button`, the number typed
// taken first, as Enter in a text box presses the window's default button.
void PressOnEnter(QAbstractSpinBox *box, QPushButton *button);

// The widget and everything inside it, now or later, take the focus by a
// click only, never by Tab.
void KeepOutOfTabChain(QWidget *widget);

// Escape closes the window, as it closes any dialog.
void CloseOnEscape(QWidget *window);

// Ctrl+Z in a text box undoes its typing while there is some to undo, and
// otherwise reaches the window's own Undo. Covers the boxes the window holds
// when called.
void UndoInWindowWhenNothingTyped(QWidget *window);

// The window's text boxes forget their undo steps: after a run Ctrl+Z undoes
// the run, as the window says, not the typing before it.
void ForgetTyping(QWidget *window);
