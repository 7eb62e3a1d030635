// What the program's windows share for the whole run.
#pragma once

#include "brand/brandprofile.h"
#include "core/filesystem/fileoperations.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class SkinEngine;
class SplashScreen;

// Made in main() before the first window and destroyed after the last, so a
// window may keep a reference to it. It holds the brand profile, the
// quit-pending flag, the browser window, the splash whose skin every window
// takes, and the skin engine.
class ProgramState : public QObject
{
    Q_OBJECT

public:
    ProgramState();
    ~ProgramState() override;

    // Filled by the splash's load; empty texts and false switches before it.
    BrandProfile profile;

    // Every file the windows read or rename goes through these.
    FileOperations files;

    // True once the main window has closed while the browser window was still
    // open, so that closing the browser window ends the program. The splash
    // clears it at start; only the main window sets it.
    bool quitPending = false;

    // The browser window while it exists; the browser window registers itself.
    QPointer<QWidget> browserWindow;
    bool browserWindowOpen() const { return !browserWindow.isNull(); }

    // The splash that holds the skin; set by its load when the profile asks
    // for a skin. Null once that splash is gone.
    QPointer<SplashScreen> skinSplash;

    // Created on first use, kept for the run.
    SkinEngine &skinEngine();

    // Colours the window's controls and draws it in the skin. When the skin
    // can't be reached, it recovers once through the splash (a new one,
    // hidden and never handing over, when none is left) and tries again;
    // returns false when that fails too. Callers make this step only when
    // profile.useSkin is true, after SubstituteSkinLabels on the window.
    bool skinWindow(QWidget *window);

    // The skin engine's end call; only when profile.useSkin is true.
    void endSkin();

    // Ends the program at once: no window's closing steps run, nothing more is stored.
    void endProgram() { emit endRequested(); }

signals:
    // The skin engine's end call has been made.
    void skinEnded();
    // main() leaves the event loop on it.
    void endRequested();

private:
    bool drawInSkin(QWidget *window);

    std::unique_ptr<SkinEngine> m_skinEngine;
    std::unique_ptr<SplashScreen> m_recoverySplash;
};
