/*
 * Hands the first main-frame address to a function instead of loading it, then deletes itself.
 */
#include "web/newwindowcatcher.h"

#include <utility>

NewWindowCatcher::NewWindowCatcher(QWebEngineProfile *profile, QObject *parent,
                                   std::function<void(const QUrl &)> openAddress)
    : QWebEnginePage(profile, parent)
    , m_openAddress(std::move(openAddress))
{ }

bool NewWindowCatcher::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    if (isMainFrame && m_openAddress) {
        // Emptied first: a request arriving before the deletion finds no function to call.
        const auto open = std::exchange(m_openAddress, nullptr);
        open(url);
        deleteLater();
    }
    return false;
}
