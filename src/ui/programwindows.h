// The program's secondary windows, created on first use.
#pragma once

#include "brand/installation.h"
#include "brand/versionrecord.h"
#include "settings/settingsaccess.h"

#include <QPointer>

class AboutDialog;
class HelpViewer;
class ProgramState;

// Opens the help viewer and the About box the way the main window's menus
// do: the first opening creates the window and runs its load, shows it
// without owner and not modal; a window that is open is only brought to the
// front. A closed window is destroyed, so the next opening loads anew.
class ProgramWindows
{
public:
    // The About box shows ownRecord; the help viewer reads helpFolder's
    // Help.rtf. `settings` and `program` must outlive this object.
    ProgramWindows(SettingsAccess &settings, ProgramState &program, const VersionRecord &ownRecord,
                   const QString &helpFolder = DataFolder(QStringLiteral("Help.rtf")));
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
    ProgramState &m_program;
    VersionRecord m_ownRecord;
    QString m_helpFolder;
    QPointer<HelpViewer> m_helpViewer;
    QPointer<AboutDialog> m_aboutBox;
};
