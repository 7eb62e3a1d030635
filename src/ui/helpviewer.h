// The help viewer: the program's help file, kept above the other windows.
#pragma once

#include "brand/brandprofile.h"
#include "settings/settingsaccess.h"
#include "ui/skinhook.h"

#include <QWidget>

class QCheckBox;
class QTextBrowser;
class QUrl;

// Shows "Help.rtf" from a folder (normally the program's own) and lets the
// user choose whether it opens at start-up ("showHelp"). Closing the window
// destroys it (Qt::WA_DeleteOnClose); nothing is stored at close.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    HelpViewer(SettingsAccess &settings, const BrandProfile &profile, const QString &helpFolder,
               SkinWindowHook skinWindow = {});

    // The load sequence: skin, test for the help file, read it, go top-most,
    // set "Show at Startup" from the stored showHelp. Returns false when the
    // file is missing, hidden or can't be read: the viewer has then closed
    // itself without being shown and is deleted when control returns to the
    // event loop. Show the viewer after a true result.
    bool Load();

private:
    void storeShowAtStartup(int state);
    void openLink(const QUrl &url);

    SettingsAccess &m_settings;
    const BrandProfile &m_profile;
    QString m_helpFolder;
    SkinWindowHook m_skinWindow;
    QTextBrowser *m_rtf1;
    QCheckBox *m_check1;
};
