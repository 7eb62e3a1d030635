// Entry point: the command line when arguments are given, else the program's window.
#include "brandprofile.h"
#include "commandline.h"
#include "form1.h"
#include "settingsstore.h"
#include "versionrecord.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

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
    LoadBrandProfile();
    SettingsStore settings(g_brandProfile.strProductName);
    Form1 window(settings, g_brandProfile, Form1::Hooks{});
    window.Load();
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1)
        return runCommandLine(argc, argv);
    return runWindow(argc, argv);
}
