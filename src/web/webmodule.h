// Loading the web module when a page is first needed.
#pragma once

#include "web/webcontent.h"

#include <QPluginLoader>
#include <QStringList>

// Owns the loaded web module for the program's run. Loads it from the
// program's own folders only, never from the working folder or a path in the
// environment.
class WebModule
{
public:
    // folders: where to look for the module, in order; by default the
    // program's folder, then the library folder it was installed with.
    explicit WebModule(WebSetup setup, QStringList folders = DefaultFolders());
    // Closes the browser window and lets go of the engine's per-user data.
    // The windows holding banner pages must be gone by then.
    ~WebModule();

    WebModule(const WebModule &) = delete;
    WebModule &operator=(const WebModule &) = delete;

    // The module, loaded and started on first call. Null when it can't be
    // loaded, or when the web engine can't run here (as root with its
    // sandbox on); the reason is printed once.
    WebContent *content();

    // Whether the browser window is open. Never loads the module.
    bool browserWindowOpen() const;

    // Loads the banner's page once the banner has first been painted, so the
    // engine's start does not hold up the window's first paint.
    void showBannerPageAfterFirstPaint(QWidget *banner, const QString &address);

    static QStringList DefaultFolders();
    // Whether the user's environment has switched the engine's sandbox off.
    static bool SandboxSwitchedOff();

private:
    // The module's files that exist, in the order they are tried.
    QStringList moduleFiles() const;

    WebSetup m_setup;
    QStringList m_folders;
    QPluginLoader m_loader;
    WebContent *m_content = nullptr;
    bool m_tried = false;
};
