// Entry point: the command line when arguments are given, else the program's window.
#include "brandartwork.h"
#include "brandprofile.h"
#include "commandline.h"
#include "form1.h"
#include "frmsplash.h"
#include "programstate.h"
#include "programwindows.h"
#include "settingsstore.h"
#include "versionrecord.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <memory>

namespace {

int runCommandLine(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    LoadBrandProfile();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString versionText
        = g_brandProfile.strProductName + u' ' + ReadOwnVersionRecord().fileVersion.majorMinorText();
    return RunCommandLine(arguments, versionText, stdout, stderr);
}

int runWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The program ends by its own steps (closing the main window, or the
    // browser window after it), never because some window was the last.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(ProgramIcon());

    // Made by the splash's hand-over, once its load has filled the brand profile.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<Form1> mainWindow;
    const auto createMainWindow = [&]() -> QWidget * {
        settings = std::make_unique<SettingsStore>(g_brandProfile.strProductName);
        windows = std::make_unique<ProgramWindows>(*settings, g_brandProfile, ReadOwnVersionRecord());
        Form1::Hooks hooks;
        hooks.openHelpViewer = [&windows] { windows->openHelpViewer(); };
        hooks.openAboutBox = [&windows] { windows->openAboutBox(); };
        hooks.setQuitPending = [] { blnQuitPending = true; };
        mainWindow = std::make_unique<Form1>(*settings, g_brandProfile, hooks);
        mainWindow->Load();
        return mainWindow.get();
    };

    // Stays, hidden, until the program ends.
    frmSplash splash(createMainWindow);
    splash.Load();
    splash.show();
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1)
        return runCommandLine(argc, argv);
    return runWindow(argc, argv);
}
