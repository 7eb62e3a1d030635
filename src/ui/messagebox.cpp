#include "ui/messagebox.h"

#include "ui/ontop.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>

void ShowMessage(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    // Names, addresses and reasons in a message can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    ExecAboveAll(box);
}

int ExecAboveAll(QMessageBox &box)
{
    SetTopMost(&box, true);
    // A window manager stacks a dialog with the window it belongs to: one
    // that belongs to the program's top-most window goes above that too.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto topMost = std::find_if(windows.cbegin(), windows.cend(), [&box](const QWidget *window) {
        return window != &box && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    if (topMost != windows.cend()) {
        box.winId();
        box.windowHandle()->setTransientParent((*topMost)->windowHandle());
    }
    return box.exec();
}
