#include "core/privatefolders.h"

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
    if (slash > 0 && !MakePrivateFolders(path.left(slash)))
        return false;
    return mkdir(path.constData(), 0700) == 0 || errno == EEXIST;
}
