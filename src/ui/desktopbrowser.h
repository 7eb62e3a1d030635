// Web addresses that leave the program open in the desktop's own browser.
#pragma once

#include <QString>

class QUrl;
class QWidget;

// When no browser can be started, says so in the program's message, with
// the address shown so that it can still be copied.
void OpenInDesktopBrowser(QWidget *parent, const QString &title, const QUrl &url);
