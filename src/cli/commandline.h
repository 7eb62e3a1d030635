// The program without a window: "renamer rename", "relabel", "--help" and "--version".
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>

// Runs a command-line request and returns the exit code. `arguments` are the
// exact bytes given, without the program name; `versionText` is what
// "--version" prints.
int RunCommandLine(const QList<QByteArray> &arguments, const QString &versionText, FILE *out, FILE *err);

// The "--help" text.
QString CommandLineHelp();
