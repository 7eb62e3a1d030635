#include "core/filesystem/fileoperations.h"

#include "core/filesystem/coretext.h"

#include <QCoreApplication>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>

namespace {

// Follows a link (or looks up an entry of unknown kind) to what it names.
void classifyThroughLink(int dirFd, const char *name, FolderEntry &entry)
{
    struct stat st;
    if (fstatat(dirFd, name, &st, 0) != 0)
        return;
    entry.isPlainFile = S_ISREG(st.st_mode);
    entry.isFolder = S_ISDIR(st.st_mode);
}

// Whether the folder's listing gives each entry the inode that the entry
// itself reports. Network, layered and user-space file systems may number a
// listing otherwise; their entries are looked up one by one when it matters.
bool listsOwnInodes(int folderFd)
{
    struct statfs fs;
    if (fstatfs(folderFd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53: // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // f2fs
        return true;
    default:
        return false;
    }
}

// Calls visit(entry) for every entry of the open folder but "." and "..", in
// directory order. 0 or the errno of reading.
template<typename Visit>
int walkFolder(int dirFd, Visit visit)
{
    // The directory stream owns its descriptor; a duplicate keeps ours open.
    const int dup = fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (dup < 0)
        return errno;
    DIR *dir = fdopendir(dup);
    if (!dir) {
        const int error = errno;
        close(dup);
        return error;
    }
    rewinddir(dir);
    errno = 0;
    while (const dirent *d = readdir(dir)) {
        const char *name = d->d_name;
        if (!(name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))))
            visit(d);
        errno = 0;
    }
    const int error = errno;
    closedir(dir);
    return error;
}

} // namespace

void UniqueFd::reset(int fd)
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = fd;
}

QString ErrorText(int error)
{
    if (error == kNotAPlainFile)
        return CoreText::tr("It is not a plain file.");
    return QString::fromLocal8Bit(std::strerror(error));
}

int FileOperations::openPlainFile(int dirFd, const char *name, int flags, UniqueFd &fd, struct stat &st)
{
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    if (const int error = openAt(dirFd, name, flags | O_NOFOLLOW | O_NONBLOCK, 0, fd))
        return error;
    if (const int error = statOpen(fd.get(), st))
        return error;
    if (!S_ISREG(st.st_mode)) {
        fd.reset();
        return kNotAPlainFile;
    }
    // A plain file is read as usual from here.
    const int status = fcntl(fd.get(), F_GETFL);
    if (status < 0 || fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0)
        return errno;
    return 0;
}

bool StampsFromThisClock(int folderFd)
{
    struct statfs fs;
    if (fstatfs(folderFd, &fs) != 0)
        return false;
    switch (quint64(fs.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC: // over one of these, as in containers
        return true;
    default:
        return false;
    }
}

IdentityRule IdentityRuleOf(int folderFd)
{
    struct statfs fs;
    if (fstatfs(folderFd, &fs) != 0)
        return IdentityRule::Inode;
    switch (quint64(fs.f_type)) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC: // exfat-fuse, fusefat, sshfs, bindfs, ntfs-3g: whether one keeps numbers, it doesn't say
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case V9FS_MAGIC:
    case CEPH_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case AFS_FS_MAGIC:
    case CODA_SUPER_MAGIC:
    case NCP_SUPER_MAGIC:
        return IdentityRule::SizeAndTime;
    default:
        return IdentityRule::Inode;
    }
}

QByteArray RealPathOf(int folderFd)
{
    char path[PATH_MAX + 1];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folderFd);
    const ssize_t n = readlink(link.constData(), path, PATH_MAX);
    if (n <= 0 || path[0] != '/')
        return QByteArray();
    const QByteArray real(path, n);
    // A folder removed meanwhile is named with this mark: no path leads to it.
    if (real.endsWith(" (deleted)") && access(real.constData(), F_OK) != 0)
        return QByteArray();
    return real;
}

int FileOperations::readPlainFile(const QByteArray &path, qint64 maxBytes, QByteArray &bytes)
{
    bytes.clear();
    UniqueFd fd;
    struct stat st;
    if (const int error = openPlainFile(AT_FDCWD, path.constData(), O_RDONLY, fd, st))
        return error;
    if (st.st_size > maxBytes)
        return EFBIG;
    return readAt(fd.get(), 0, qsizetype(st.st_size), bytes);
}

int FileOperations::openFolderAt(const QByteArray &path, UniqueFd &fd)
{
    return openAt(AT_FDCWD, path, O_RDONLY | O_DIRECTORY, 0, fd);
}

int FileOperations::openAt(int dirFd, const QByteArray &name, int flags, mode_t mode, UniqueFd &fd)
{
    const int opened = openat(dirFd, name.constData(), flags | O_CLOEXEC, mode);
    if (opened < 0)
        return errno;
    fd.reset(opened);
    return 0;
}

int FileOperations::statOpen(int fd, struct stat &st)
{
    return fstat(fd, &st) == 0 ? 0 : errno;
}

int FileOperations::stampAt(int dirFd, const QByteArray &name, EntryStamp &stamp)
{
    struct statx st;
    const int flags = AT_SYMLINK_NOFOLLOW | (name.isEmpty() ? AT_EMPTY_PATH : 0);
    if (statx(dirFd, name.constData(), flags, STATX_INO | STATX_BTIME | STATX_NLINK | STATX_SIZE | STATX_MTIME, &st)
        != 0)
        return errno;
    stamp.size = st.stx_size;
    stamp.modified = st.stx_mtime.tv_sec >= 0 ? quint64(st.stx_mtime.tv_sec) * 1000000000u + st.stx_mtime.tv_nsec : 0;
    stamp.device = quint64(makedev(st.stx_dev_major, st.stx_dev_minor));
    stamp.inode = st.stx_ino;
    stamp.links = (st.stx_mask & STATX_NLINK) ? st.stx_nlink : 0;
    stamp.born = (st.stx_mask & STATX_BTIME) && st.stx_btime.tv_sec >= 0
        ? quint64(st.stx_btime.tv_sec) * 1000000000u + st.stx_btime.tv_nsec
        : 0;
    return 0;
}

int FileOperations::statAt(int dirFd, const QByteArray &name, bool followLinks, struct stat &st)
{
    return fstatat(dirFd, name.constData(), &st, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0 ? errno : 0;
}

int FileOperations::mountAt(int dirFd, const QByteArray &name, MountIdentity &mount)
{
    struct statx st;
    if (statx(dirFd, name.constData(), name.isEmpty() ? AT_EMPTY_PATH : 0, STATX_MNT_ID | STATX_INO, &st) != 0)
        return errno;
    mount.byMount = (st.stx_mask & STATX_MNT_ID) != 0;
    mount.id = mount.byMount ? st.stx_mnt_id : makedev(st.stx_dev_major, st.stx_dev_minor);
    return 0;
}

int FileOperations::mayWriteIn(const QByteArray &path)
{
    return faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) != 0 ? errno : 0;
}

int FileOperations::lockFile(int fd, int operation)
{
    while (flock(fd, operation) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

quint8 FileOperations::refusals(int dirFd)
{
    const QMutexLocker locker(&m_refusalsLock);
    const auto found = m_refusals.constFind(dirFd);
    if (found == m_refusals.cend())
        return 0;
    // A folder opened here stays the same folder until it is closed here.
    if (m_openFolders.contains(dirFd))
        return found->refusals;
    // What the kernel knows: a FUSE drive asked for a folder's details after
    // each rename in it would answer once more per file.
    struct statx st;
    if (statx(dirFd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_INO, &st) != 0
        || quint64(makedev(st.stx_dev_major, st.stx_dev_minor)) != found->device || st.stx_ino != found->inode) {
        m_refusals.erase(found);
        return 0;
    }
    return found->refusals;
}

void FileOperations::noteRefusal(int dirFd, Refusal refusal)
{
    struct stat st;
    if (fstat(dirFd, &st) != 0)
        return;
    const QMutexLocker locker(&m_refusalsLock);
    Refused &refused = m_refusals[dirFd];
    if (refused.device != quint64(st.st_dev) || refused.inode != quint64(st.st_ino))
        refused = Refused{0, quint64(st.st_dev), quint64(st.st_ino)};
    refused.refusals |= refusal;
}

int FileOperations::renameBetween(int fromDirFd, const QByteArray &from, int toDirFd, const QByteArray &to)
{
    const char *source = from.constData();
    const char *target = to.constData();
    // Where hard links keep the promise (below), a folder found to refuse the
    // flag isn't asked again: on a network drive each refusal is a round
    // trip. Elsewhere it is tried every time, though a file system that
    // refuses it answers at once: a FUSE drive looks a rename's target up
    // afresh, where a plain look-up may trust its kernel cache (a name in
    // other letters looked up before, on a card that ignores case, may
    // linger there as taken).
    const quint8 refused = refusals(toDirFd);
    int refusal = EINVAL;
    if (!(refused & NoReplaceFlag) || (refused & HardLinks)) {
        if (renameat2(fromDirFd, source, toDirFd, target, RENAME_NOREPLACE) == 0)
            return 0;
        refusal = errno;
        if (refusal != EINVAL && refusal != ENOSYS)
            return refusal;
    }

    // The file system can't refuse to replace by itself: a hard link fails when
    // the target exists, so link then unlink keeps the no-replace promise
    // (recovery ends one stopped between the two with a single name).
    if (!(refused & HardLinks)) {
        if (linkat(fromDirFd, source, toDirFd, target, 0) == 0) {
            if (!(refused & NoReplaceFlag))
                noteRefusal(toDirFd, NoReplaceFlag);
            if (unlinkat(fromDirFd, source, 0) == 0)
                return 0;
            const int error = errno;
            unlinkat(toDirFd, target, 0);
            return error;
        }
        if (errno == EEXIST || errno == ENOENT || errno == ENAMETOOLONG)
            return errno;
        noteRefusal(toDirFd, HardLinks);
    }

    // No hard links either (FAT and the like): check, then rename. A file
    // system that refuses the flag with EINVAL was asked after the kernel
    // found the target free (it answers EEXIST first), which is that check.
    struct stat st;
    if (refusal != EINVAL && fstatat(toDirFd, target, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return renameat(fromDirFd, source, toDirFd, target) == 0 ? 0 : errno;
}

int FileOperations::removeAt(int dirFd, const QByteArray &name)
{
    return unlinkat(dirFd, name.constData(), 0) == 0 ? 0 : errno;
}

int FileOperations::makeFolder(const QByteArray &path, mode_t mode)
{
    return mkdir(path.constData(), mode) == 0 ? 0 : errno;
}

int FileOperations::readAt(int fd, qint64 offset, qsizetype size, QByteArray &bytes)
{
    bytes.resize(size);
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, bytes.data() + done, size_t(size - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.clear();
            return errno;
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return 0;
}

int FileOperations::writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += n;
    }
    return 0;
}

int FileOperations::sync(int fd)
{
    return fsync(fd) == 0 ? 0 : errno;
}

int FileOperations::closeWritten(UniqueFd &fd)
{
    return close(fd.release()) == 0 ? 0 : errno;
}

int FileOperations::listNames(int dirFd, QList<QByteArray> &names)
{
    names.clear();
    return walkFolder(dirFd, [&](const dirent *d) { names.append(QByteArray(d->d_name)); });
}

int FileOperations::openFolder(const QByteArray &folder, int &folderFd)
{
    UniqueFd fd;
    const int error = openAt(AT_FDCWD, folder, O_RDONLY | O_DIRECTORY, 0, fd);
    folderFd = fd.release();
    if (error == 0) {
        const QMutexLocker locker(&m_refusalsLock);
        m_openFolders.insert(folderFd);
    }
    return error;
}

void FileOperations::closeFolder(int folderFd)
{
    {
        const QMutexLocker locker(&m_refusalsLock);
        m_refusals.remove(folderFd);
        m_openFolders.remove(folderFd);
    }
    close(folderFd);
}

int FileOperations::folderIdentity(int folderFd, FileIdentity &identity)
{
    struct stat st;
    if (fstat(folderFd, &st) != 0)
        return errno;
    identity = FileIdentity{st.st_dev, st.st_ino};
    return 0;
}

int FileOperations::lockFolder(int folderFd)
{
    return lockFile(folderFd, LOCK_EX | LOCK_NB);
}

int FileOperations::readFolder(int folderFd, QList<FolderEntry> &entries)
{
    entries.clear();
    const bool ownInodes = listsOwnInodes(folderFd);
    return walkFolder(folderFd, [&](const dirent *d) {
        FolderEntry entry;
        entry.name = QByteArray(d->d_name);
        if (ownInodes)
            entry.inode = quint64(d->d_ino);
        switch (d->d_type) {
        case DT_REG:
            entry.isPlainFile = true;
            break;
        case DT_DIR:
            entry.isFolder = true;
            break;
        case DT_LNK:
        case DT_UNKNOWN:
            classifyThroughLink(folderFd, d->d_name, entry);
            break;
        default:
            break;
        }
        entries.append(std::move(entry));
    });
}

int FileOperations::fileIdentity(int folderFd, const QByteArray &name, bool followLinks, FileIdentity &identity)
{
    // The name is looked up as ever; its inode number never changes, so a
    // FUSE or network drive needn't be asked for the file's other details.
    struct statx st;
    const int flags = AT_STATX_DONT_SYNC | (followLinks ? 0 : AT_SYMLINK_NOFOLLOW);
    if (statx(folderFd, name.constData(), flags, STATX_INO, &st) != 0)
        return errno;
    identity = FileIdentity{dev_t(makedev(st.stx_dev_major, st.stx_dev_minor)), ino_t(st.stx_ino)};
    return 0;
}

int FileOperations::renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to)
{
    return renameBetween(folderFd, from, folderFd, to);
}

int FileOperations::renameReplace(int folderFd, const QByteArray &from, const QByteArray &to)
{
    return renameat(folderFd, from.constData(), folderFd, to.constData()) == 0 ? 0 : errno;
}

int FileOperations::removeFile(int folderFd, const QByteArray &name)
{
    return removeAt(folderFd, name);
}

OpenFolder::OpenFolder(FileOperations &operations, const QByteArray &path)
    : m_operations(operations)
{
    m_error = m_operations.openFolder(path, m_fd);
    if (m_error != 0) {
        m_fd = -1;
        return;
    }
    m_error = m_operations.folderIdentity(m_fd, m_identity);
    if (m_error != 0) {
        m_operations.closeFolder(m_fd);
        m_fd = -1;
    }
}

OpenFolder::~OpenFolder()
{
    if (m_fd >= 0)
        m_operations.closeFolder(m_fd);
}

bool OpenFolder::lock(int waitMs)
{
    constexpr int kStepMs = 50;
    for (int waited = 0;; waited += kStepMs) {
        const int error = m_operations.lockFolder(m_fd);
        if (error == 0)
            return true;
        // Locks that the file system doesn't offer can't keep two runs
        // apart; the run goes on as it would without them.
        if (error != EWOULDBLOCK && error != EINTR)
            return true;
        if (waited >= waitMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    }
}

ContentStamp ContentStamp::of(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}
