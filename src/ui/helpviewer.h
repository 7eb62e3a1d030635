// The help viewer: the program's help file, kept above the other windows.
#pragma once

#include "settings/settingsaccess.h"

#include <QWidget>

class ProgramState;
class QCheckBox;
class QTextBrowser;
class QUrl;

// Design name: Form8.
//
// Shows "Help.rtf" from a folder (normally the program's own), or the help in
// the user's language beside it ("Help.de.rtf"), and lets the
// user choose whether it opens at start-up ("showHelp"). Closing the window
// destroys it (Qt::WA_DeleteOnClose); nothing is stored at close.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    // `program` must outlive the viewer.
    HelpViewer(SettingsAccess &settings, ProgramState &program, const QString &helpFolder);

    // The load sequence: skin, test for the help file, read it, go top-most,
    // set "Show at Startup" from the stored showHelp. Returns false when the
    // file is missing, hidden or can't be read: the viewer has then closed
    // itself without being shown and is deleted when control returns to the
    // event loop. Show the viewer after a true result.
    bool load();

private:
    void storeShowAtStartup();
    void openLink(const QUrl &url);

    SettingsAccess &m_settings;
    ProgramState &m_program;
    QString m_helpFolder;
    QTextBrowser *m_helpText;
    QCheckBox *m_showAtStartupBox;
};
