// The browser window: a small built-in browser opened on the company website.
#pragma once

#include "web/webcontent.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWebEngineProfile;
class QWebEngineView;

// Design name: frmWebsite
//
// An address box with "Go", the history buttons, the page and a status bar.
// Closing the window destroys it (Qt::WA_DeleteOnClose); when the main
// window has already closed, closing this one ends the program.
class BrowserWindow : public QWidget
{
    Q_OBJECT

public:
    // Pages load through profile, which must outlive the window.
    BrowserWindow(QWebEngineProfile *profile, const WebSetup &setup);

    // The load sequence, before the window is first shown: the brand
    // profile, the second status panel, the website as caption, top-most on,
    // the skin when the profile asks, the website (or address, when given),
    // maximized, top-most off.
    void load(const QString &address = QString());

    // Starts loading text as typed; an address without a scheme is completed
    // the way a browser's address bar does. Text that makes no address leaves
    // the page as it is.
    void navigate(const QString &text);

    QWebEngineView *pageView() const { return m_pageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void arrangeControls();
    void showStatus(const QString &text);
    void pageLoaded();

    QWebEngineProfile *m_profile;
    WebSetup m_setup;
    BrandProfile m_brand;
    QStatusBar *m_statusBar;
    QLabel *m_statusText;
    QLabel *m_statusSpare = nullptr;
    QGroupBox *m_browserFrame;
    QLabel *m_addressLabel;
    QLineEdit *m_addressEdit;
    int m_addressShift = 0; // pixels the address box starts right of its design place, for a long label
    QPushButton *m_goButton;
    QList<QPushButton *> m_historyButtons; // back, forward, stop, refresh: one row
    QWebEngineView *m_pageView;
    bool m_loadedOnce = false;
};
