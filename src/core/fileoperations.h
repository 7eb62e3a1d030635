// The file-system calls of the engine, in one narrow place so that tests can
// inject the failures that can't be caused for real.
#pragma once

#include <QByteArray>
#include <QList>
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

// Which file an entry is, whatever its name: two names of one file have the
// same identity.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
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

private:
    int m_fd = -1;
};

// The error an opened entry gives when it is not a plain file (a pipe, a
// device, a socket, a folder): never an errno value.
constexpr int kNotAPlainFile = -1;

// What an error of these calls says to the user.
QString ErrorText(int error);

// Opens the plain file `name` below `dirFd` (or a path, with AT_FDCWD)
// without following a final link and without waiting on what is not a plain
// file: a pipe named like a journal or a skin can't hang the program. `flags`
// are added to O_CLOEXEC | O_NOFOLLOW. 0, kNotAPlainFile or an errno value;
// `st` gets what fstat says of the open file.
int OpenPlainFile(int dirFd, const char *name, int flags, UniqueFd &fd, struct stat &st);

// Reads a plain file whole when it holds at most `maxBytes`: EFBIG when it
// holds more. Reads through EINTR and short reads.
int ReadPlainFile(const QByteArray &path, qint64 maxBytes, QByteArray &bytes);

// What identifies an entry over time: its device and inode, and its birth
// time in nanoseconds since 1970 (0 where the file system keeps none), which
// tells a file from a later one that was given the same inode number.
struct EntryStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    quint64 born = 0;
};

// The stamp of the entry `name` below `dirFd` itself (a link is not
// followed), or of `dirFd` itself when `name` is empty. 0 or an errno value.
int StampOf(int dirFd, const QByteArray &name, EntryStamp &stamp);

// The real path of an open folder, as the kernel resolved it; empty when
// it can't tell.
QByteArray RealPathOf(int folderFd);

// Reads `size` bytes at `offset` of an open file, fewer at its end. 0 or an errno value.
int ReadAt(int fd, qint64 offset, qsizetype size, QByteArray &bytes);

// Writes all of `bytes`, through EINTR and short writes. 0 or an errno value.
int WriteAll(int fd, QByteArrayView bytes);

// Every call returns 0 on success or an errno value. Names are single path
// components inside an open folder; nothing here follows a name out of it.
class FileOperations
{
public:
    virtual ~FileOperations() = default;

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

    // The operations of the real file system.
    static FileOperations &system();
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
