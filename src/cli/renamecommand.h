// "renamer rename FOLDER [options]": one run over a folder's listed files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <cstdio>

class PresetStore;
class RunHistory;

// Lists FOLDER as the file list would, runs the rename and prints one line per
// renamed file (or a JSON object), failures on `err`. Returns the exit code;
// throws UsageError for wrong arguments. `arguments` are the exact bytes that
// follow "rename". The run is journaled in `history`; a folder whose last
// run there was interrupted is refused. --preset reads from `presets` and
// --save-preset writes there.
// Which of `count` listed files --select TEXT picks: "all", or 1-based
// positions and ranges such as "2,5,7-9". Throws UsageError.
QList<bool> ParseSelection(const QString &text, qsizetype count);

int RunRenameCommand(const QList<QByteArray> &arguments, const RunHistory &history, const PresetStore &presets,
                     FILE *out, FILE *err);

