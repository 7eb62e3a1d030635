// The file-system calls of the engine, in one narrow place so that tests can
// inject the failures that can't be caused for real.
#pragma once

#include <QByteArray>
#include <QList>
#include <sys/types.h>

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
