// What a name of a folder entry may be, and what a failed rename says of the
// name it went to; the plan, the run, its journal and recovery ask alike.
#pragma once

#include <QByteArrayView>
#include <cerrno>

// Whether `name` is a single entry of its folder: not empty, "." or "..", no
// "/" and no NUL. Its length is not looked at.
inline bool IsEntryName(QByteArrayView name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// Whether a file manager hides the entry, as the file list does: its name
// starts with a dot.
inline bool IsHiddenName(QByteArrayView name)
{
    return name.startsWith('.');
}

// Whether a rename failed because its target name is taken: by a file, or
// by a folder that holds entries.
inline bool IsNameTaken(int error)
{
    return error == EEXIST || error == ENOTEMPTY;
}
