/*
 * Opens the help viewer and the about box, each built on its first request and shown again on
 * later ones. Both requests end in one helper that restores, shows, raises and activates the
 * window. Neither window is handed a parent here, so the destructor deletes them.
 */
#include "programwindows.h"

#include "form8.h"
#include "frmabout.h"

namespace {

void showInFront(QWidget *window)
{
    // Clears the minimized bit alone, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ProgramWindows::ProgramWindows(SettingsAccess &settings, const BrandProfile &profile, const VersionRecord &ownRecord,
                               const QString &helpFolder, SkinWindowHook skinWindow)
    : m_settings(settings)
    , m_profile(profile)
    , m_ownRecord(ownRecord)
    , m_helpFolder(helpFolder)
    , m_skinWindow(std::move(skinWindow))
{
}

ProgramWindows::~ProgramWindows()
{
    delete m_helpViewer.data();
    delete m_aboutBox.data();
}

void ProgramWindows::openHelpViewer()
{
    if (!m_helpViewer) {
        auto *viewer = new Form8(m_settings, m_profile, m_helpFolder, m_skinWindow);
        if (!viewer->Load())
            return; // it closed itself and goes away on its own
        // Stored only after a successful load, so after a failure the next request builds a new
        // viewer.
        m_helpViewer = viewer;
    }
    showInFront(m_helpViewer);
}

void ProgramWindows::openAboutBox()
{
    if (!m_aboutBox) {
        m_aboutBox = new frmAbout(m_profile, m_ownRecord, m_skinWindow);
        m_aboutBox->Load();
    }
    showInFront(m_aboutBox);
}

Form8 *ProgramWindows::helpViewer() const
{
    return m_helpViewer;
}

frmAbout *ProgramWindows::aboutBox() const
{
    return m_aboutBox;
}
