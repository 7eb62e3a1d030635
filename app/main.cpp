// Entry point: the command line when arguments are given, else the program's window.
#include "commandline.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString versionText = QStringLiteral("Renamer 1.0");
    if (arguments.isEmpty())
        arguments.append(QStringLiteral("--help"));
    return RunCommandLine(arguments, versionText, stdout, stderr);
}
