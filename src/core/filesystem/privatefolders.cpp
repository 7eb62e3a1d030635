/*
 * Recurses up a path until something exists: one function only reports what it finds there, the
 * other makes the absent folders from the top down as the calls return.
 */
#include "core/filesystem/privatefolders.h"

#include "core/filesystem/fileoperations.h"
#include "core/filesystem/pathparts.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

int CanMakePrivateFolders(FileOperations &operations, const QByteArray &path)
{
    struct stat st;
    if (operations.statAt(AT_FDCWD, path, true, st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const QByteArray above = ParentPath(path);
    if (above == path || above == ".")
        return ENOENT;
    // Looked at here and not left to the recursion, which answers 0 for an existing folder without
    // asking whether it may be written in.
    if (operations.statAt(AT_FDCWD, above, true, st) == 0)
        return S_ISDIR(st.st_mode) ? operations.mayWriteIn(above) : ENOTDIR;
    return CanMakePrivateFolders(operations, above);
}

bool MakePrivateFolders(FileOperations &operations, const QByteArray &path)
{
    struct stat st;
    if (operations.statAt(AT_FDCWD, path, true, st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    const QByteArray above = ParentPath(path);
    // With only "/a" there, "/a/b/c" makes "/a/b" first.
    if (above != path && above != "." && !MakePrivateFolders(operations, above))
        return false;
    const int error = operations.makeFolder(path, 0700);
    errno = error;
    return error == 0 || error == EEXIST;
}
