// The program's web pages, the browser window and the banner page, as the
// web module provides them. The module is loaded only when a page is needed,
// so the rest of the program never pays for the web engine.
#pragma once

#include "brand/brandprofile.h"

#include <QString>
#include <QtPlugin>
#include <functional>

class QWidget;

// What the web module needs from the rest of the program.
struct WebSetup
{
    // Cookies, cache and site storage of both pages live here.
    QString dataFolder;
    // The brand profile as it is now; the browser window reads it when it loads.
    std::function<BrandProfile()> loadBrandProfile;
    // Label substitution, then the skin; called only when the profile asks for a skin.
    std::function<void(QWidget *)> skinWindow;
    // True once the main window has closed while the browser window was open.
    std::function<bool()> quitPending;
    // The skin engine's end call, made before the browser window ends the program.
    std::function<void()> skinEnd;
    // Ends the program at once, without any window's closing steps.
    std::function<void()> endProgram;
    // Called with each new browser window, before its load.
    std::function<void(QWidget *)> browserWindowCreated;
};

class WebContent
{
public:
    virtual ~WebContent() = default;

    // Called once, before anything else.
    virtual void start(WebSetup setup) = 0;

    // Opens the browser window on the website, or on address when one is
    // given: the first opening creates the window and runs its load; an open
    // window is brought to the front and, without an address, left as it is.
    virtual void openBrowserWindow(const QString &address = QString()) = 0;
    // The open browser window (minimized included), or null.
    virtual QWidget *browserWindow() const = 0;

    // Fills banner with a page showing address. The page opens no windows
    // and navigates nowhere by itself; its links open in the browser window.
    virtual void showBannerPage(QWidget *banner, const QString &address) = 0;

    // Closes the browser window and lets go of the per-user data before the
    // program ends; nothing may be asked of the module afterwards.
    virtual void stop() = 0;
};

#define WebContent_iid "renamer.WebContent/1"
Q_DECLARE_INTERFACE(WebContent, WebContent_iid)
