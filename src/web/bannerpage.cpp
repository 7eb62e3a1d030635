#include "web/bannerpage.h"

#include "web/newwindowcatcher.h"

#include <QChildEvent>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// How long after a click or key a link counts as the user's.
constexpr qint64 kUserActionMs = 1000;

} // namespace

BannerPage::BannerPage(QWebEngineProfile *profile, QWebEngineView *view, std::function<void(const QUrl &)> openLink)
    : QWebEnginePage(profile, view)
    , m_openLink(std::move(openLink))
{
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    // Input reaches the widget the view creates for the page, once it exists.
    view->installEventFilter(this);
    for (QObject *child : view->children())
        child->installEventFilter(this);
}

bool BannerPage::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchEnd:
        m_sinceInput.start();
        break;
    default:
        break;
    }
    return QWebEnginePage::eventFilter(watched, event);
}

bool BannerPage::userJustActed() const
{
    return m_sinceInput.isValid() && m_sinceInput.elapsed() < kUserActionMs;
}

bool BannerPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeLinkClicked) {
        if (m_openLink && userJustActed())
            m_openLink(url);
        return false;
    }
    // The program's own navigation to the banner, and the server's redirects of it.
    if (isMainFrame)
        return type == NavigationTypeTyped || type == NavigationTypeRedirect;
    return true;
}

QWebEnginePage *BannerPage::createWindow(WebWindowType)
{
    // Only the user's click gets here: scripts may not open windows.
    return new NewWindowCatcher(profile(), this, m_openLink);
}
