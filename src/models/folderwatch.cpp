#include "models/folderwatch.h"

#include <QFile>
#include <QFileInfo>

FolderWatch::FolderWatch(FileOperations &operations, QObject *parent)
    : QObject(parent)
    , m_operations(operations)
    , m_folder(this) // children, so they move to another thread with the watch
    , m_parent(this)
{
    connect(&m_folder, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::changed);
    connect(&m_parent, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::parentChanged);
}

bool FolderWatch::watch(const QString &folder)
{
    const OpenFolder open(m_operations, QFile::encodeName(folder));
    if (folder == m_path && open.error() == m_error && open.identity() == m_identity)
        return !m_folder.directories().isEmpty();
    // Another folder, or another one at the same path: a watch follows the
    // folder it was set on, wherever that went.
    unwatch();
    m_path = folder;
    m_error = open.error();
    m_identity = open.identity();
    if (folder.isEmpty())
        return false;
    if (const QString parent = QFileInfo(folder).absolutePath(); parent != QFileInfo(folder).absoluteFilePath())
        m_parent.addPath(parent);
    return open.error() == 0 && m_folder.addPath(folder);
}

void FolderWatch::unwatch()
{
    for (QFileSystemWatcher *watcher : {&m_folder, &m_parent}) {
        if (const QStringList watched = watcher->directories(); !watched.isEmpty())
            watcher->removePaths(watched);
    }
    m_path.clear();
    m_error = 0;
    m_identity = FileIdentity();
}

void FolderWatch::parentChanged()
{
    // Most changes beside the folder leave it where it was.
    const OpenFolder open(m_operations, QFile::encodeName(m_path));
    if (open.error() != m_error || open.identity() != m_identity)
        emit changed();
}
