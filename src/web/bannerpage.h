// The page of the banner strip.
#pragma once

#include <QElapsedTimer>
#include <QWebEnginePage>
#include <functional>

class QWebEngineView;

// Shows the banner and stays on it: a link the user clicks goes to openLink
// (the browser window) instead of leaving the banner; a script can neither
// open a window nor send the banner or the browser window anywhere. Frames
// inside the banner load as usual.
class BannerPage : public QWebEnginePage
{
    Q_OBJECT

public:
    // view shows the page and carries the user's clicks and keys.
    BannerPage(QWebEngineProfile *profile, QWebEngineView *view, std::function<void(const QUrl &)> openLink);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The engine reports a script's change of address as a link click too;
    // only one that follows the user's own click or key is theirs.
    bool userJustActed() const;

    std::function<void(const QUrl &)> m_openLink;
    QElapsedTimer m_sinceInput;
};
