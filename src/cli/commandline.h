// The program without a window: "renamer rename", "relabel", "history", "undo",
// "recover", "--help" and "--version".
#pragma once

#include <QStringList>
#include <cstdio>

// Exit codes of the command line.
namespace ExitCode {
constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;
constexpr int kSomeFailed = 3;
}

// Runs a command-line request and returns the exit code. `arguments` excludes
// the program name; `versionText` is what "--version" prints.
int RunCommandLine(const QStringList &arguments, const QString &versionText, FILE *out, FILE *err);

// The "--help" text.
QString CommandLineHelp();
