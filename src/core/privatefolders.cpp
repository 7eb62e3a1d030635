/*
 * Makes a folder with its missing parents, each open to its owner alone.
 */
#include "core/privatefolders.h"

#include "core/fileoperations.h"

#include <cerrno>
#include <sys/stat.h>

bool MakePrivateFolders(const QByteArray &path)
{
    struct stat st;
    if (stat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    const qsizetype slash = path.lastIndexOf('/');
    // For "/a/b/c" this asks for "/a/b", then "/a", whose slash at 0 ends it.
    if (slash > 0 && !MakePrivateFolders(path.left(slash)))
        return false;
    const int error = FileOperations::system().makeFolder(path, 0700);
    errno = error;
    return error == 0 || error == EEXIST;
}
