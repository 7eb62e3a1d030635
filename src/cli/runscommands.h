// "renamer history", "undo" and "recover": the kept runs, and taking one back.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

class RunHistory;

// Each returns the exit code and throws UsageError for wrong arguments.
// `arguments` starts with the command's name.
int RunHistoryCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err);
int RunUndoCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err);
int RunRecoverCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err);
