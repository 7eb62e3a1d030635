/*
 * Opens an address with the desktop's own handler, and tells the user in a message box when that
 * could not be started.
 */
#include "ui/desktopbrowser.h"

#include "ui/messagebox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

void OpenInDesktopBrowser(QWidget *parent, const QString &title, const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return;
    ShowMessage(parent, title,
                QCoreApplication::translate("DesktopBrowser", "No web browser could be started to open %1.")
                    .arg(url.toDisplayString()));
}
