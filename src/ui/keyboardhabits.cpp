#include "ui/keyboardhabits.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace {

// Enter and Return on `watched` press `button`; a number box takes the
// number typed first.
class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QPushButton *button, QWidget *watched = nullptr)
        : QObject(watched ? watched : button)
        , m_button(button)
    {
        parent()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
            return false;
        if (auto *box = qobject_cast<QAbstractSpinBox *>(watched))
            box->interpretText();
        if (!key->isAutoRepeat() && m_button->isEnabled())
            m_button->animateClick();
        return true;
    }

private:
    QPushButton *m_button;
};

// Widgets can be added inside later (a web view makes its drawing surface
// when its first page comes), so each child is caught as it arrives.
class ClickFocusOnly : public QObject
{
public:
    explicit ClickFocusOnly(QWidget *widget)
        : QObject(widget)
    {
        keepOut(widget);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ChildPolished, not ChildAdded: when a child is added it may still be under construction,
        // and the cast to QWidget could fail.
        if (event->type() == QEvent::ChildPolished) {
            if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                keepOut(child);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void keepOut(QWidget *widget)
    {
        // StrongFocus and WheelFocus include the Tab bit and become ClickFocus; NoFocus stays as
        // it is.
        if (widget->focusPolicy() & Qt::TabFocus)
            widget->setFocusPolicy(Qt::ClickFocus);
        // Needed at every level, since a child event goes only to the direct parent. Installing
        // the same filter twice doesn't make it run twice.
        widget->installEventFilter(this);
        for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            keepOut(child);
    }
};

// A text box takes Ctrl+Z for itself even with nothing to undo; then the
// window's own Undo gets it.
class UndoWhenNothingTyped : public QObject
{
public:
    explicit UndoWhenNothingTyped(QLineEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends ShortcutOverride to the focused widget before it tries shortcuts; accepting it
        // would claim the key for the text box.
        if (event->type() != QEvent::ShortcutOverride || m_edit->isUndoAvailable())
            return false;
        if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo))
            return false;
        event->ignore(); // not the text box's: the shortcut goes to the window
        // Returning true keeps the event from the text box, which would accept it again.
        return true;
    }

private:
    QLineEdit *m_edit;
};

} // namespace

void UndoInWindowWhenNothingTyped(QWidget *window)
{
    // The search goes through all levels, so it also finds the line edits inside editable combo
    // boxes and spin boxes.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        new UndoWhenNothingTyped(edit);
}

void ForgetTyping(QWidget *window)
{
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        // The text stays the same, so nothing listening to the box needs to hear of it.
        const QSignalBlocker blocker(edit);
        // Read first, because setText() moves the cursor to the end.
        const int cursor = edit->cursorPosition();
        edit->setText(edit->text()); // clears the box's undo steps
        edit->setCursorPosition(cursor);
    }
}

void KeepOutOfTabChain(QWidget *widget)
{
    new ClickFocusOnly(widget);
}

void PressButtonsOnEnter(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        new EnterPresses(button);
}

void PressOnEnter(QAbstractSpinBox *box, QPushButton *button)
{
    new EnterPresses(button, box);
}

void CloseOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}
