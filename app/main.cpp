// Entry point: the command line when arguments are given, else the program's window.
#include "brandprofile.h"
#include "commandline.h"
#include "versionrecord.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    LoadBrandProfile();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString versionText
        = g_brandProfile.strProductName + u' ' + ReadOwnVersionRecord().fileVersion.majorMinorText();
    if (arguments.isEmpty())
        arguments.append(QStringLiteral("--help"));
    return RunCommandLine(arguments, versionText, stdout, stderr);
}
