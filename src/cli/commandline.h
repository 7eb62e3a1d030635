// The program without a window: "renamer rename", "relabel", "--help" and "--version".
#pragma once

#include <QStringList>
#include <cstdio>

// Runs a command-line request and returns the exit code. `arguments` excludes
// the program name; `versionText` is what "--version" prints.
int RunCommandLine(const QStringList &arguments, const QString &versionText, FILE *out, FILE *err);

// The "--help" text.
QString CommandLineHelp();
