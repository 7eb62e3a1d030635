// "renamer rename FOLDER [options]": one run over a folder's listed files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <cstdio>

class RunHistory;

// Lists FOLDER as the file list would, runs the rename and prints one line per
// renamed file (or a JSON object), failures on `err`. Returns the exit code;
// throws UsageError for wrong arguments. `arguments` are the exact bytes that
// follow "rename". The run is journaled in `history`; a folder whose last
// run there was interrupted is refused.
int RunRenameCommand(const QList<QByteArray> &arguments, const RunHistory &history, FILE *out, FILE *err);

// The values --type takes, as the help lists them: the types in list order,
// then "none".
QStringList RenamingTypeNames();
