// What the preview and the command line say about one planned change: its
// status and a short note, read from the change itself.
#pragma once

#include "core/naming/renamejob.h"

#include <QString>

enum class ChangeStatus {
    Renamed, // gets its new name
    Unchanged, // the new name is the current one
    GetsUnderscores, // the new name was taken; underscores make it free
    Replaces, // takes the name of another file, which goes to the Trash
    CannotRename, // keeps its old name; the note says why
};

ChangeStatus StatusOf(const RenameChange &change);

// A fixed word for scripts: "renamed", "unchanged", "underscores", "replaces", "failed".
QString StatusKey(ChangeStatus status);

// The status as the user reads it: "renamed", "gets underscores", ...
QString StatusText(ChangeStatus status);

// The note: who holds a taken name ("Trip001.jpg is taken by a folder"),
// where a replaced file goes, or why the file can't be renamed. Empty for
// a plain rename and for an unchanged name.
QString ChangeNote(const RenameChange &change);

// The name the change would have had if nothing held it: its new name
// without the underscores that freed it.
QByteArray ComposedName(const RenameChange &change);
