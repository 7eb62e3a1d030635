// The web module: the browser window and the banner page on the web engine.
#pragma once

#include "web/webcontent.h"

#include <QObject>
#include <QPointer>

class BrowserWindow;
class QWebEngineProfile;

// Both pages share one engine profile whose cookies, cache and site storage
// live in the program's own data folder (or nowhere, without a folder).
class WebEnginePlugin : public QObject, public WebContent
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebContent_iid)
    Q_INTERFACES(WebContent)

public:
    WebEnginePlugin();
    ~WebEnginePlugin() override;

    void start(WebSetup setup) override;
    void openBrowserWindow(const QString &address = QString()) override;
    QWidget *browserWindow() const override;
    void showBannerPage(QWidget *banner, const QString &address) override;
    void stop() override;

private:
    WebSetup m_setup;
    QWebEngineProfile *m_profile = nullptr;
    QPointer<BrowserWindow> m_browserWindow;
};
