// The splash screen: opens the program, then hands over to the main window.
#pragma once

#include "ui/skin/skin.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class ProgramState;
class QLabel;
class QTimer;

// Design name: frmSplash.
//
// Shown first. load() sets the program's shared start-up state; after 75
// ticks of Timer2 the splash creates and shows the main window and hides
// itself. It is never closed: later windows take their skin from it.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    // Creates the main window, runs its start-up sequence and returns it, not
    // yet shown. The caller keeps ownership of the window.
    using MainWindowFactory = std::function<QWidget *()>;

    // `program` must outlive the splash.
    SplashScreen(ProgramState &program, MainWindowFactory createMainWindow);

    // The load steps: clears the program's quit-pending flag, fills its brand
    // profile, starts the skin when the profile asks for one, draws the
    // picture with the product's name and starts Timer2. Show the splash
    // after this.
    void load();

    // The skin every window takes, read by the load when the profile asks for
    // a skin; nothing when it couldn't be read or wasn't asked for.
    const std::optional<Skin> &skin() const { return m_skin; }

    // Stops the timer, so the splash never hands over (again).
    void stopHandOver();

    // The main window after the hand-over; null before it.
    QWidget *mainWindow() const { return m_mainWindow; }

    // Tick counter: +2 on every tick, the hand-over when it reaches 150.
    qint16 tickCount = 0;

public slots:
    // One tick of Timer2. The 75th stops the timer, creates and shows the main
    // window and hides the splash.
    void tick();

private:
    ProgramState &m_program;
    MainWindowFactory m_createMainWindow;
    QLabel *m_picture;
    QTimer *m_handOverTimer;
    QPointer<QWidget> m_mainWindow;
    std::optional<Skin> m_skin;
};
