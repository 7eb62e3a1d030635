// The file-system calls of the engine, in one narrow place so that tests can
// inject the failures that can't be caused for real.
#pragma once

#include <QByteArray>
#include <QList>

struct FolderEntry
{
    QByteArray name; // exact bytes
    bool isPlainFile = false; // a regular file, or a symbolic link to one
    bool isFolder = false; // a folder, or a symbolic link to one
};

// Every call returns 0 on success or an errno value. Names are single path
// components inside folder; nothing here follows a name out of its folder.
class FileOperations
{
public:
    virtual ~FileOperations() = default;

    // Every entry of the folder but "." and "..", in directory order.
    virtual int readFolder(const QByteArray &folder, QList<FolderEntry> &entries);

    // Opens the folder for the calls below, which name entries relative to it
    // (one path lookup per run instead of one per file).
    virtual int openFolder(const QByteArray &folder, int &folderFd);
    virtual void closeFolder(int folderFd);

    // Renames in place; fails with EEXIST when `to` exists, never replacing it.
    virtual int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to);

    // Renames in place, atomically replacing a file named exactly `to`.
    virtual int renameReplace(int folderFd, const QByteArray &from, const QByteArray &to);

    virtual int removeFile(int folderFd, const QByteArray &name);

    // The operations of the real file system.
    static FileOperations &system();
};
