// The splash screen: opens the program, then hands over to the main window.
#pragma once

#include "ui/skinhook.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

// Shown first. Load() sets the program's shared start-up state; after 75
// ticks of Timer2 the splash creates and shows the main window and hides
// itself. It is never closed: later windows take their skin from it.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    // Creates the main window, runs its start-up sequence and returns it, not
    // yet shown. The caller keeps ownership of the window.
    using MainWindowFactory = std::function<QWidget *()>;

    // startSkin takes the skin from the splash, skins the splash and starts the
    // skin engine; it runs during Load() only when the profile asks for a skin.
    explicit SplashScreen(MainWindowFactory createMainWindow, SkinWindowHook startSkin = {});

    // The load steps: clears blnQuitPending, fills g_brandProfile, runs the
    // skin steps, draws the picture with the product's name and starts Timer2.
    // Show the splash after this.
    void Load();

    // The main window after the hand-over; null before it.
    QWidget *mainWindow() const { return m_mainWindow; }

    // Tick counter: +2 on every tick, the hand-over when it reaches 150.
    qint16 intTemp = 0;

public slots:
    // One tick of Timer2. The 75th stops the timer, creates and shows the main
    // window and hides the splash.
    void Timer2Tick();

private:
    MainWindowFactory m_createMainWindow;
    SkinWindowHook m_startSkin;
    QLabel *m_image1;
    QTimer *m_timer2;
    QPointer<QWidget> m_mainWindow;
};
