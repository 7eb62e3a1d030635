/*
 * Wraps the system calls for listing, opening, renaming and removing, and returns 0 or the errno
 * value. Renames and removals work relative to an open folder's descriptor, and the rename that
 * must not replace falls back through weaker means where the file system lacks the flag.
 */
#include "core/fileoperations.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Follows a link (or looks up an entry of unknown kind) to what it names.
void classifyThroughLink(int dirFd, const char *name, FolderEntry &entry)
{
    struct stat st;
    // A dangling link ends here with both flags still false.
    if (fstatat(dirFd, name, &st, 0) != 0)
        return;
    entry.isPlainFile = S_ISREG(st.st_mode);
    entry.isFolder = S_ISDIR(st.st_mode);
}

} // namespace

int FileOperations::readFolder(const QByteArray &folder, QList<FolderEntry> &entries)
{
    entries.clear();
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return errno;
    const int fd = dirfd(dir);
    // readdir returns null both at the end and on an error; only errno tells them apart.
    errno = 0;
    while (struct dirent *d = readdir(dir)) {
        const char *name = d->d_name;
        // Skips "." and ".." only; ".a" and "..." are kept.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        FolderEntry entry;
        entry.name = QByteArray(name);
        switch (d->d_type) {
        case DT_REG:
            entry.isPlainFile = true;
            break;
        case DT_DIR:
            entry.isFolder = true;
            break;
        case DT_LNK:
        case DT_UNKNOWN:
            classifyThroughLink(fd, name, entry);
            break;
        default:
            break;
        }
        entries.append(std::move(entry));
        // A failed look-up of a dangling link leaves ENOENT behind, which would otherwise pass for
        // a read error.
        errno = 0;
    }
    // Saved first, as closedir may change errno.
    const int readError = errno;
    closedir(dir);
    return readError;
}

int FileOperations::openFolder(const QByteArray &folder, int &folderFd)
{
    // O_DIRECTORY makes anything but a folder fail.
    folderFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folderFd < 0 ? errno : 0;
}

void FileOperations::closeFolder(int folderFd)
{
    close(folderFd);
}

int FileOperations::renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to)
{
    const char *source = from.constData();
    const char *target = to.constData();
    if (renameat2(folderFd, source, folderFd, target, RENAME_NOREPLACE) == 0)
        return 0;
    // Only these two can mean that the flag isn't supported; others, such as EEXIST, are final.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;

    // The file system can't refuse to replace by itself: a hard link fails when
    // the target exists, so link then unlink keeps the no-replace promise.
    if (linkat(folderFd, source, folderFd, target, 0) == 0) {
        if (unlinkat(folderFd, source, 0) == 0)
            return 0;
        // Kept before the clean-up, which takes the new link away again so that the file has only
        // its old name.
        const int error = errno;
        unlinkat(folderFd, target, 0);
        return error;
    }
    if (errno == EEXIST || errno == ENOENT || errno == ENAMETOOLONG)
        return errno;

    // No hard links either (FAT and the like): check, then rename.
    struct stat st;
    // Not following links makes a dangling link count as an existing target.
    if (fstatat(folderFd, target, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return renameat(folderFd, source, folderFd, target) == 0 ? 0 : errno;
}

int FileOperations::renameReplace(int folderFd, const QByteArray &from, const QByteArray &to)
{
    return renameat(folderFd, from.constData(), folderFd, to.constData()) == 0 ? 0 : errno;
}

int FileOperations::removeFile(int folderFd, const QByteArray &name)
{
    // With flags 0 a folder is not removed.
    return unlinkat(folderFd, name.constData(), 0) == 0 ? 0 : errno;
}

FileOperations &FileOperations::system()
{
    // Created on first use and shared by all callers.
    static FileOperations operations;
    return operations;
}
