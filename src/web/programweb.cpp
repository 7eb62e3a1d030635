/*
 * Joins the web pages to the program: a set of callbacks reads and acts on the shared program
 * state, and two signals of the main window ask for pages. The callbacks look the state up when
 * they run, so later changes to it are seen. They and the signal handlers hold references, so the
 * program state and the web module must live as long as these may be called.
 */
#include "web/programweb.h"

#include "settings/settingsstore.h"
#include "ui/desktopbrowser.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"
#include "web/bannerlayout.h"
#include "web/webmodule.h"

#include <QStandardPaths>
#include <QUrl>

QString WebDataFolder(const QString &productName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'
        + SettingsStore::StoreName(productName) + QStringLiteral("/web");
}

WebSetup ProgramWebSetup(ProgramState &program, const QString &dataFolder)
{
    WebSetup setup;
    setup.dataFolder = dataFolder;
    // The splash filled it from the version record, which does not change during a run.
    setup.loadBrandProfile = [&program] { return program.profile; };
    setup.skinWindow = [&program](QWidget *window) { program.skinWindow(window); };
    setup.quitPending = [&program] { return program.quitPending; };
    setup.skinEnd = [&program] { program.endSkin(); };
    setup.endProgram = [&program] { program.endProgram(); };
    setup.browserWindowCreated = [&program](QWidget *window) { program.browserWindow = window; };
    return setup;
}

void ConnectWebPages(MainWindow &window, ProgramState &program, WebModule &web)
{
    QObject::connect(&window, &MainWindow::browserRequested, &window, [&window, &program, &web] {
        if (WebContent *content = web.content()) {
            content->openBrowserWindow();
            return;
        }
        const QUrl website = QUrl::fromUserInput(program.profile.website);
        if (website.isValid() && !website.isEmpty())
            OpenInDesktopBrowser(&window, program.profile.productName, website);
    });
    QObject::connect(&window, &MainWindow::bannerRequested, &window, [&window, &program, &web] {
        const BannerStripControls controls{&window, window.bannerSlot(), window.bannerPicture(), window.belowBanner()};
        ShowBannerStrip(controls, [&program, &web](QWidget *banner) {
            // Without a banner address the strip gives no cause to load the web module.
            if (!program.profile.bannerUrl.isEmpty())
                web.showBannerPageAfterFirstPaint(banner, program.profile.bannerUrl);
        });
    });
}
