// The program's secondary windows, created on first use.
#pragma once

#include "brand/brandprofile.h"
#include "brand/versionrecord.h"
#include "settings/settingsaccess.h"
#include "ui/skinhook.h"

#include <QCoreApplication>
#include <QPointer>

class HelpViewer;
class AboutDialog;

// Opens the help viewer and the About box the way the main window's menus
// do: the first opening creates the window and runs its load, shows it
// without owner and not modal; a window that is open is only brought to the
// front. A closed window is destroyed, so the next opening loads anew.
class ProgramWindows
{
public:
    // The About box shows ownRecord; the help viewer reads helpFolder's
    // Help.rtf. Windows skin themselves through skinWindow when the profile
    // asks for a skin.
    ProgramWindows(SettingsAccess &settings, const BrandProfile &profile, const VersionRecord &ownRecord,
                   const QString &helpFolder = QCoreApplication::applicationDirPath(), SkinWindowHook skinWindow = {});
    // Windows still open go away without their closing steps.
    ~ProgramWindows();

    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // Shows nothing when the help file is missing or can't be read.
    void openHelpViewer();
    void openAboutBox();

    // The open window, or null.
    HelpViewer *helpViewer() const;
    AboutDialog *aboutBox() const;

private:
    SettingsAccess &m_settings;
    const BrandProfile &m_profile;
    VersionRecord m_ownRecord;
    QString m_helpFolder;
    SkinWindowHook m_skinWindow;
    QPointer<HelpViewer> m_helpViewer;
    QPointer<AboutDialog> m_aboutBox;
};
