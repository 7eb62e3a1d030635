// The drives of the drive list: mounted volumes that hold real file systems,
// written as the mount point followed by " [label]" when the volume has a name.
// Each drive remembers its current folder for the run.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct DriveInfo
{
    QString mountPoint;
    QString label;

    QString text() const { return label.isEmpty() ? mountPoint : mountPoint + QStringLiteral(" [") + label + u']'; }
};

class DriveList
{
public:
    // The system's drives; the drive holding startFolder starts there, the
    // others at their mount points.
    static DriveList fromSystem(const QString &startFolder);
    // A fixed set of drives, for tests.
    DriveList(QList<DriveInfo> drives, const QString &startFolder);
    DriveList() = default;

    const QList<DriveInfo> &drives() const { return m_drives; }

    // The drive written as `text`, or as its mount point alone; -1 when none.
    int indexOfText(const QString &text) const;
    // The drive whose mount point holds `path` (the longest match); -1 when none.
    int indexOfPath(const QString &path) const;

    QString currentFolder(int drive) const;
    void rememberFolder(const QString &folder);

private:
    QList<DriveInfo> m_drives;
    QHash<QString, QString> m_currentFolders; // mount point -> folder
};
