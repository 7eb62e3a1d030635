// Watches one folder for changes on disk, the folder itself being moved,
// renamed, removed or replaced included: a folder's own watch doesn't report
// those, so its parent is watched too and the path looked at again.
#pragma once

#include "core/filesystem/fileoperations.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class FolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatch(FileOperations &operations, QObject *parent = nullptr);

    // Watches `folder` (nothing for an empty path), unless it is the folder
    // watched already. Returns whether its changes are seen: a folder that
    // can't be watched has to be read again every time.
    bool watch(const QString &folder);
    void unwatch();

signals:
    // The folder's entries changed, or the path leads elsewhere now.
    void changed();

private:
    void parentChanged();

    FileOperations &m_operations;
    QFileSystemWatcher m_folder;
    QFileSystemWatcher m_parent;
    // What the path led to when last looked at.
    QString m_path;
    int m_error = 0;
    FileIdentity m_identity;
};
