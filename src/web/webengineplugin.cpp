#include "web/webengineplugin.h"

#include "ui/keyboardhabits.h"
#include "ui/ontop.h"
#include "web/bannerpage.h"
#include "web/browserwindow.h"
#include "web/webmodule.h"

#include <QDir>
#include <QLocale>
#include <QQuickWindow>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// The bundled banner page names the product it belongs to from the address's
// fragment, which never leaves the machine; an outside page is asked for as given.
QUrl bannerUrl(const QString &address, const BrandProfile &brand)
{
    QUrl url = QUrl::fromUserInput(address);
    if (url.isLocalFile() && !url.hasFragment()) {
        // The page speaks the user's language too, when it knows it.
        const QByteArray names = "product=" + QUrl::toPercentEncoding(brand.productName)
            + "&company=" + QUrl::toPercentEncoding(brand.companyName)
            + "&lang=" + QUrl::toPercentEncoding(QLocale().uiLanguages().value(0));
        url.setFragment(QString::fromLatin1(names), QUrl::TolerantMode);
    }
    return url;
}

// The banner is a small strip and the browser window shows ordinary pages:
// drawn in plain memory, the engine loads no graphics driver into the program
// and keeps no graphics contexts, some 40 MB less. Nor does a window holding
// a page change its kind of surface when the page comes in, which made it
// flicker. Where the user's environment has switched the sandbox off, the
// engine's zygote (which starts each page's process ready to be sandboxed)
// only costs memory: two processes, 9 MB. Set before the engine starts; the
// user's own engine flags stay.
void setEngineFlags()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
        flags += " --disable-gpu";
    if (WebModule::SandboxSwitchedOff() && !flags.contains("--no-zygote"))
        flags += " --no-zygote";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

} // namespace

WebEnginePlugin::WebEnginePlugin() = default;

WebEnginePlugin::~WebEnginePlugin()
{
    stop();
}

void WebEnginePlugin::start(WebSetup setup)
{
    m_setup = std::move(setup);
    setEngineFlags();
    if (m_setup.dataFolder.isEmpty()) {
        m_profile = new QWebEngineProfile(this); // off the record: nothing on disk
        return;
    }
    m_profile = new QWebEngineProfile(QStringLiteral("web"), this);
    m_profile->setPersistentStoragePath(m_setup.dataFolder);
    m_profile->setCachePath(QDir(m_setup.dataFolder).filePath(QStringLiteral("cache")));
}

void WebEnginePlugin::openBrowserWindow(const QString &address)
{
    if (!m_profile)
        return;
    if (!m_browserWindow) {
        m_browserWindow = new BrowserWindow(m_profile, m_setup);
        if (m_setup.browserWindowCreated)
            m_setup.browserWindowCreated(m_browserWindow);
        m_browserWindow->load(address);
    } else if (!address.isEmpty()) {
        m_browserWindow->navigate(address);
    }
    ShowInFront(m_browserWindow);
}

QWidget *WebEnginePlugin::browserWindow() const
{
    return m_browserWindow;
}

void WebEnginePlugin::showBannerPage(QWidget *banner, const QString &address)
{
    if (!m_profile || address.isEmpty())
        return;
    auto *view = new QWebEngineView(banner);
    view->setObjectName(QStringLiteral("wbBannerPage"));
    // Nothing the user does in the strip may take it elsewhere: no menu with
    // "Back" or "Reload", and a dropped link does not open.
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setAcceptDrops(false);
    // A strip beside the window's work: a click may reach into it, Tab passes it by.
    KeepOutOfTabChain(view);
    view->setPage(new BannerPage(m_profile, view, [this](const QUrl &url) { openBrowserWindow(url.toString()); }));
    auto *layout = new QVBoxLayout(banner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    BrandProfile brand;
    if (m_setup.loadBrandProfile)
        brand = m_setup.loadBrandProfile();
    view->setUrl(bannerUrl(address, brand));
    view->show();
}

void WebEnginePlugin::stop()
{
    // Pages go before the profile they load through.
    delete m_browserWindow.data();
    delete m_profile;
    m_profile = nullptr;
}
