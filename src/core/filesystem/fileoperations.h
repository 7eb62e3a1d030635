// The file-system calls of the engine, in one narrow place so that tests can
// inject the failures that can't be caused for real.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>

struct FolderEntry
{
    QByteArray name; // exact bytes
    bool isPlainFile = false; // a regular file, or a symbolic link to one
    bool isFolder = false; // a folder, or a symbolic link to one
    // The entry's own inode (a link not followed), or 0 where the folder's
    // listing can't be trusted to give the same number as the entry itself.
    quint64 inode = 0;
};
// Moved as bytes: a list of a million entries grows in place instead of
// holding its old and new copies at once.
Q_DECLARE_TYPEINFO(FolderEntry, Q_RELOCATABLE_TYPE);

// Which file an entry is, whatever its name: two names of one file have the
// same identity.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// Which mount a file lies on: the kernel's mount id, or the device number
// where the kernel can't tell the mount.
struct MountIdentity
{
    bool byMount = false;
    quint64 id = 0;

    friend bool operator==(const MountIdentity &, const MountIdentity &) = default;
};

// Owns one open file descriptor and closes it when it goes.
class UniqueFd
{
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd)
        : m_fd(fd)
    { }
    UniqueFd(UniqueFd &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    { }
    UniqueFd &operator=(UniqueFd &&other) noexcept
    {
        reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1);
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd = -1;
};

// The error an opened entry gives when it is not a plain file (a pipe, a
// device, a socket, a folder): never an errno value.
constexpr int kNotAPlainFile = -1;

// What an error of these calls says to the user.
QString ErrorText(int error);

// What identifies an entry over time: its device and inode, and its birth
// time in nanoseconds since 1970 (0 where the file system keeps none), which
// tells a file from a later one that was given the same inode number.
struct EntryStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    quint64 born = 0;
    quint64 links = 0; // how many names the file has, 0 where not known
    quint64 size = 0;
    quint64 modified = 0; // nanoseconds since 1970
};

// How a run knows its files again later, after the drive was taken out and
// put back or the program was killed. By inode and birth time where the file
// system keeps inode numbers; by size and modification time (and the name
// where the run left the file) where it doesn't: FAT-family drives and FUSE
// drives number inodes as files are looked up, and a network share may give
// a file another number once it is renamed.
enum class IdentityRule : quint8 { Inode, SizeAndTime };

// The two numbers `rule` knows an entry by.
struct JournaledIdentity
{
    quint64 first = 0; // inode, or size
    quint64 second = 0; // birth time, or modification time
};
inline JournaledIdentity IdentityOf(const EntryStamp &stamp, IdentityRule rule)
{
    if (rule == IdentityRule::SizeAndTime)
        return {stamp.size, stamp.modified};
    return {stamp.inode, stamp.born};
}

// The rule for the files of an open folder, from its file system's type.
IdentityRule IdentityRuleOf(int folderFd);

// What a file's content is known by while it stays as it was: device,
// inode, size and modification time. Any write or replacement changes it.
struct ContentStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since 1970

    static ContentStamp of(const struct stat &st);
    bool operator==(const ContentStamp &) const = default;
    friend size_t qHash(const ContentStamp &stamp, size_t seed) noexcept
    {
        return qHashMulti(seed, stamp.device, stamp.inode, stamp.size, stamp.modified);
    }
};

// Whether the file system of an open folder stamps its files' times from
// this computer's clock, in UTC, so that they can be set against the clock
// (a run's start, the time a folder was read). Not so for FAT-family drives
// (local time, often hours off, in steps of up to two seconds) or network
// shares (another computer's clock).
bool StampsFromThisClock(int folderFd);

// The real path of an open folder, as the kernel resolved it; empty when
// it can't tell.
QByteArray RealPathOf(int folderFd);

// Every call returns 0 on success or an errno value. Names are single path
// components inside an open folder; nothing here follows a name out of it.
//
// Every system call of the engine (the plan and its dates, the run, the
// journal, undo, recovery and the Trash) goes through here, so that a test
// can make any of them fail. These are the real file system's; a test
// overrides what it makes fail. Each caller is handed the operations it uses
// by whoever started it: nothing finds them on its own.
class FileOperations
{
public:
    virtual ~FileOperations() = default;

    // Opens the plain file `name` below `dirFd` (or a path, with AT_FDCWD)
    // without following a final link and without waiting on what is not a
    // plain file: a pipe named like a journal or a skin can't hang the
    // program. `flags` are added to O_CLOEXEC | O_NOFOLLOW. 0,
    // kNotAPlainFile or an errno value; `st` gets what fstat says of the open file.
    int openPlainFile(int dirFd, const char *name, int flags, UniqueFd &fd, struct stat &st);
    // Reads a plain file whole when it holds at most `maxBytes`: EFBIG when
    // it holds more. Reads through EINTR and short reads.
    int readPlainFile(const QByteArray &path, qint64 maxBytes, QByteArray &bytes);
    // Opens a folder by its path for reading its entries.
    int openFolderAt(const QByteArray &path, UniqueFd &fd);

    // open(2) of `name` below `dirFd` (AT_FDCWD: a path), close-on-exec.
    virtual int openAt(int dirFd, const QByteArray &name, int flags, mode_t mode, UniqueFd &fd);
    // fstat(2) of an open file.
    virtual int statOpen(int fd, struct stat &st);
    // The stamp of the entry `name` below `dirFd` itself (a link is not
    // followed), or of `dirFd` itself when `name` is empty.
    virtual int stampAt(int dirFd, const QByteArray &name, EntryStamp &stamp);
    // fstatat(2) of the entry `name` below `dirFd` (AT_FDCWD: a path), or
    // with followLinks of what it points at.
    virtual int statAt(int dirFd, const QByteArray &name, bool followLinks, struct stat &st);
    // Which mount the entry `name` below `dirFd` (AT_FDCWD: a path; empty:
    // `dirFd` itself) lies on, links followed: a rename only works within one.
    virtual int mountAt(int dirFd, const QByteArray &name, MountIdentity &mount);
    // flock(2).
    virtual int lockFile(int fd, int operation);
    // Renames `from` below `fromDirFd` to `to` below `toDirFd` on one
    // volume; fails with EEXIST when `to` exists, never replacing it.
    virtual int renameBetween(int fromDirFd, const QByteArray &from, int toDirFd, const QByteArray &to);
    virtual int removeAt(int dirFd, const QByteArray &name);
    virtual int makeFolder(const QByteArray &path, mode_t mode);
    // Whether this user may make entries in the folder at `path` (access(2)
    // by the effective ids, which a FUSE driver or a share may answer itself).
    virtual int mayWriteIn(const QByteArray &path);
    // Reads `size` bytes at `offset` of an open file, fewer at its end.
    virtual int readAt(int fd, qint64 offset, qsizetype size, QByteArray &bytes);
    // Writes all of `bytes` at the file's position, through EINTR and short writes.
    virtual int writeAll(int fd, QByteArrayView bytes);
    // fsync(2): the file's data, or a folder's names, on disk.
    virtual int sync(int fd);
    // Closes a file written to: a network share may report only here that
    // the writing failed. `fd` is closed either way.
    virtual int closeWritten(UniqueFd &fd);
    // The names of an open folder's entries but "." and "..".
    virtual int listNames(int dirFd, QList<QByteArray> &names);

    // Opens a folder by path; everything after that goes through the
    // descriptor, so a path swapped meanwhile can't redirect the run.
    virtual int openFolder(const QByteArray &folder, int &folderFd);
    virtual void closeFolder(int folderFd);
    virtual int folderIdentity(int folderFd, FileIdentity &identity);

    // Takes the exclusive run lock of the open folder without waiting:
    // EWOULDBLOCK while another run holds it. Closing the folder releases it.
    virtual int lockFolder(int folderFd);

    // Every entry of the open folder but "." and "..", in directory order.
    virtual int readFolder(int folderFd, QList<FolderEntry> &entries);

    // The identity of an entry itself, or with followLinks of what it points at.
    virtual int fileIdentity(int folderFd, const QByteArray &name, bool followLinks, FileIdentity &identity);

    // Renames in place; fails with EEXIST when `to` exists, never replacing it.
    virtual int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to);

    // Renames in place, atomically replacing a file named exactly `to`.
    virtual int renameReplace(int folderFd, const QByteArray &from, const QByteArray &to);

    virtual int removeFile(int folderFd, const QByteArray &name);

private:
    // What a folder's file system was found to refuse, by the folder's open
    // descriptor and the folder it is open on (a descriptor number closed and
    // given to another folder is not taken for the first): asked once per
    // folder, not per file. Nothing is kept, or looked up, for file systems
    // that refuse nothing.
    // NoReplaceFlag is noted only where hard links work in its stead.
    enum Refusal : quint8 { HardLinks = 1, NoReplaceFlag = 2 };
    struct Refused
    {
        quint8 refusals = 0;
        quint64 device = 0;
        quint64 inode = 0;
    };
    quint8 refusals(int dirFd);
    void noteRefusal(int dirFd, Refusal refusal);

    QMutex m_refusalsLock; // a run and a preview may share the operations
    QHash<int, Refused> m_refusals;
    QSet<int> m_openFolders; // opened by openFolder, not closed yet
};

// An open folder for the length of one run or listing; closing it releases its lock.
class OpenFolder
{
public:
    OpenFolder(FileOperations &operations, const QByteArray &path);
    ~OpenFolder();
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    int error() const { return m_error; } // errno of opening, 0 when open
    int fd() const { return m_fd; }
    FileIdentity identity() const { return m_identity; }

    // Takes the run lock, trying again for up to waitMs. False when another
    // run still holds it. A file system without locks counts as locked.
    bool lock(int waitMs);

private:
    FileOperations &m_operations;
    int m_fd = -1;
    int m_error = 0;
    FileIdentity m_identity;
};
