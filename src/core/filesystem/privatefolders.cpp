#include "core/filesystem/privatefolders.h"

#include "core/filesystem/fileoperations.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

int CanMakePrivateFolders(FileOperations &operations, const QByteArray &path)
{
    struct stat st;
    if (operations.statAt(AT_FDCWD, path, true, st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0)
        return ENOENT;
    const QByteArray above = path.left(slash);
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
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0 && !MakePrivateFolders(operations, path.left(slash)))
        return false;
    const int error = operations.makeFolder(path, 0700);
    errno = error;
    return error == 0 || error == EEXIST;
}
