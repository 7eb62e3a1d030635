// Where a page's request for a new window goes: to one address, not a window.
#pragma once

#include <QWebEnginePage>
#include <functional>

// A page that is never shown: the first address it is sent to goes to
// openAddress instead, and the page then deletes itself. Give it out from
// QWebEnginePage::createWindow so that a link meant for a new window opens
// where the program chooses.
class NewWindowCatcher : public QWebEnginePage
{
    Q_OBJECT

public:
    NewWindowCatcher(QWebEngineProfile *profile, QObject *parent, std::function<void(const QUrl &)> openAddress);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    std::function<void(const QUrl &)> m_openAddress;
};
