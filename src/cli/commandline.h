// The program without a window: "renamer rename", "relabel", "history", "undo",
// "recover", "--help" and "--version".
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>

// Runs a command-line request and returns the exit code. `arguments` are the
// exact bytes given, without the program name; `productName` names the
// folder of run journals; `versionText` is what "--version" prints.
int RunCommandLine(const QList<QByteArray> &arguments, const QString &productName, const QString &versionText,
                   FILE *out, FILE *err);

// Whether the arguments (program name excluded) are meant for the command
// line: a known command, or an option of our own ("--" and a name, "-h").
// Anything else belongs to the window: Qt's options ("-platform xcb") and
// the files or folders to open.
bool IsCommandLineRequest(const QStringList &arguments);

// The "--help" text.
QString CommandLineHelp();
