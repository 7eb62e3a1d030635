/*
 * Makes the help viewer and the About box on request and holds them through QPointers, which turn
 * null by themselves when a window is destroyed. That null alone decides between making a new
 * window and bringing the open one forward.
 */
#include "ui/programwindows.h"

#include "ui/aboutdialog.h"
#include "ui/helpviewer.h"
#include "ui/ontop.h"

ProgramWindows::ProgramWindows(SettingsAccess &settings, ProgramState &program, const VersionRecord &ownRecord,
                               const QString &helpFolder)
    : m_settings(settings)
    , m_program(program)
    , m_ownRecord(ownRecord)
    , m_helpFolder(helpFolder)
{ }

ProgramWindows::~ProgramWindows()
{
    delete m_helpViewer.data();
    delete m_aboutBox.data();
}

void ProgramWindows::openHelpViewer()
{
    if (!m_helpViewer) {
        auto *viewer = new HelpViewer(m_settings, m_program, m_helpFolder);
        // The member is set only after a successful load, so a failed viewer is never shown and
        // the next request starts afresh.
        if (!viewer->load())
            return; // it closed itself and goes away on its own
        m_helpViewer = viewer;
    }
    ShowInFront(m_helpViewer);
}

void ProgramWindows::openAboutBox()
{
    if (!m_aboutBox) {
        m_aboutBox = new AboutDialog(m_program, m_ownRecord);
        m_aboutBox->load();
    }
    ShowInFront(m_aboutBox);
}

HelpViewer *ProgramWindows::helpViewer() const
{
    return m_helpViewer;
}

AboutDialog *ProgramWindows::aboutBox() const
{
    return m_aboutBox;
}
