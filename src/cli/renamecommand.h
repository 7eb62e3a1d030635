// "renamer rename FOLDER [options]": one run over a folder's listed files.
#pragma once

#include <QStringList>
#include <cstdio>

class RunHistory;

// Lists FOLDER as the file list would, runs the rename and prints one line per
// renamed file (or a JSON object), failures on `err`. Returns the exit code;
// throws UsageError for wrong arguments. `arguments` starts with "rename".
// The run is journaled in `history`; a folder whose last run there was
// interrupted is refused.
int RunRenameCommand(const QStringList &arguments, const RunHistory &history, FILE *out, FILE *err);
