// What the program's windows share for the whole run.
#pragma once

#include "brand/brandprofile.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// Made in main() before the first window and destroyed after the last, so a
// window may keep a reference to it. It holds the brand profile, the
// quit-pending flag and the browser window, and carries the program-wide
// steps (skin, end) as signals that main() wires to the layers that do them.
class ProgramState : public QObject
{
    Q_OBJECT

public:
    // Filled by the splash's load; empty texts and false switches before it.
    BrandProfile profile;

    // True once the main window has closed while the browser window was still
    // open, so that closing the browser window ends the program. The splash
    // clears it at start; only the main window sets it.
    bool quitPending = false;

    // The browser window while it exists; the browser window registers itself.
    QPointer<QWidget> browserWindow;
    bool browserWindowOpen() const { return !browserWindow.isNull(); }

    // The skin steps. Callers make them only when profile.useSkin is true.
    void startSkin(QWidget *splash) { emit skinStartRequested(splash); }
    void skinWindow(QWidget *window) { emit skinWindowRequested(window); }
    void endSkin() { emit skinEndRequested(); }

    // Ends the program at once: no window's closing steps run, nothing more is stored.
    void endProgram() { emit endRequested(); }

signals:
    // Takes the skin from the splash, skins it and starts the skin engine.
    void skinStartRequested(QWidget *splash);
    // Label substitution, then the skin, on one window during its load.
    void skinWindowRequested(QWidget *window);
    // The skin engine's end call, just before the program ends.
    void skinEndRequested();
    // main() leaves the event loop on it.
    void endRequested();
};
