/*
 * Lists a folder and renames or deletes entries in it by direct system calls. Names travel as raw
 * bytes, so those that are not valid UTF-8 work too; they are joined to their folder just before
 * each call. Every operation reports 0 for success or the errno value of the call that failed.
 */
#include "fileoperations.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray joinPath(const QByteArray &folder, const QByteArray &name)
{
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

bool isRegularThroughLink(int dirFd, const char *name)
{
    // Flags of 0 make fstatat follow links: a link to a regular file counts as plain, a dangling
    // one fails and does not.
    struct stat st;
    return fstatat(dirFd, name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

} // namespace

int FileOperations::readFolder(const QByteArray &folder, QList<FolderEntry> &entries)
{
    entries.clear();
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return errno;
    const int fd = dirfd(dir);
    // readdir() returns null both at the end and on failure; only an errno cleared beforehand
    // tells them apart.
    errno = 0;
    while (struct dirent *d = readdir(dir)) {
        const char *name = d->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        FolderEntry entry;
        entry.name = QByteArray(name);
        switch (d->d_type) {
        case DT_REG:
            entry.isPlainFile = true;
            break;
        case DT_LNK:
        // Some file systems report no type, so these entries need a stat call just as links do.
        case DT_UNKNOWN:
            entry.isPlainFile = isRegularThroughLink(fd, name);
            break;
        default:
            entry.isPlainFile = false;
        }
        entries.append(std::move(entry));
        // A dangling link may have left errno set, which would pass for a read error once the loop
        // ends.
        errno = 0;
    }
    // Saved before closedir() can change errno. After a read error, the entries gathered so far
    // stay in the list.
    const int readError = errno;
    closedir(dir);
    return readError;
}

int FileOperations::renameNoReplace(const QByteArray &folder, const QByteArray &from, const QByteArray &to)
{
    const QByteArray source = joinPath(folder, from);
    const QByteArray target = joinPath(folder, to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only these two codes mean that the no-replace flag is unsupported; others, such as EEXIST,
    // are final answers.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;

    // The file system can't refuse to replace by itself: a hard link fails when
    // the target exists, so link then unlink keeps the no-replace promise.
    if (link(source.constData(), target.constData()) == 0) {
        if (unlink(source.constData()) == 0)
            return 0;
        // The source name could not be removed: take the new link away again so the file doesn't
        // keep two names, and report the first error.
        const int error = errno;
        unlink(target.constData());
        return error;
    }
    if (errno == EEXIST || errno == ENOENT || errno == ENAMETOOLONG)
        return errno;

    // No hard links either (FAT and the like): check, then rename.
    struct stat st;
    // lstat rather than stat, so that a dangling link at the target also counts as existing.
    if (lstat(target.constData(), &st) == 0)
        return EEXIST;
    return rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

int FileOperations::renameReplace(const QByteArray &folder, const QByteArray &from, const QByteArray &to)
{
    const QByteArray source = joinPath(folder, from);
    const QByteArray target = joinPath(folder, to);
    return rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

int FileOperations::removeFile(const QByteArray &folder, const QByteArray &name)
{
    return unlink(joinPath(folder, name).constData()) == 0 ? 0 : errno;
}

FileOperations &FileOperations::system()
{
    static FileOperations operations;
    return operations;
}
