// "renamer edit FOLDER": the listed names edited in a text editor, one a
// line, then renamed as a list of names.
#pragma once

#include <QByteArray>
#include <QList>
#include <cstdio>

class PresetStore;
class RunHistory;

// Writes the selected names of FOLDER (listed as rename lists them, with
// --filter and --select) to a temporary file, opens $VISUAL or $EDITOR (else
// vi) on it and, once the editor ends, renames each file to its edited line
// through the journal, as a rename run does. The plan is printed first; the
// run asks "Rename N files? [y/N]" on a terminal, and needs --yes where
// there is none. Returns the exit code; throws UsageError for wrong arguments.
int RunEditCommand(const QList<QByteArray> &arguments, const RunHistory &history, const PresetStore &presets,
                   FILE *in, FILE *out, FILE *err);
