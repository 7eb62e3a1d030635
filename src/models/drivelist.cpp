#include "models/drivelist.h"

#include <QDir>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>

namespace {

// Kernel and virtual file systems that hold no user files.
bool isVirtualFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> virtualTypes = {
        "proc",     "sysfs",       "devtmpfs", "devpts",      "cgroup",          "cgroup2",   "securityfs",
        "pstore",   "bpf",         "tracefs",  "debugfs",     "mqueue",          "hugetlbfs", "fusectl",
        "configfs", "binfmt_misc", "autofs",   "efivarfs",    "rpc_pipefs",      "nsfs",      "ramfs",
        "squashfs", "overlay",     "tmpfs",    "fuse.portal", "fuse.gvfsd-fuse",
    };
    return virtualTypes.contains(type);
}

bool holdsPath(const QString &mountPoint, const QString &path)
{
    if (mountPoint == QLatin1String("/"))
        return path.startsWith(u'/');
    return path == mountPoint || path.startsWith(mountPoint + u'/');
}

} // namespace

DriveList DriveList::fromSystem(const QString &startFolder)
{
    QList<DriveInfo> drives;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid())
            continue;
        // The root always counts, whatever it is mounted from (containers use overlays).
        if (volume.isRoot() || !isVirtualFileSystem(volume.fileSystemType()))
            drives.append(DriveInfo{volume.rootPath(), volume.name()});
    }
    if (drives.isEmpty())
        drives.append(DriveInfo{QStringLiteral("/"), QString()});
    std::sort(drives.begin(), drives.end(),
              [](const DriveInfo &a, const DriveInfo &b) { return a.mountPoint < b.mountPoint; });
    return DriveList(drives, startFolder);
}

DriveList::DriveList(QList<DriveInfo> drives, const QString &startFolder)
    : m_drives(std::move(drives))
{
    rememberFolder(QDir::cleanPath(startFolder));
}

int DriveList::indexOfText(const QString &text) const
{
    for (int i = 0; i < m_drives.size(); ++i)
        if (m_drives[i].text() == text || m_drives[i].mountPoint == text)
            return i;
    return -1;
}

int DriveList::indexOfPath(const QString &path) const
{
    int best = -1;
    for (int i = 0; i < m_drives.size(); ++i)
        if (holdsPath(m_drives[i].mountPoint, path)
            && (best < 0 || m_drives[i].mountPoint.size() > m_drives[best].mountPoint.size()))
            best = i;
    return best;
}

QString DriveList::currentFolder(int drive) const
{
    if (drive < 0 || drive >= m_drives.size())
        return QString();
    const QString &mountPoint = m_drives[drive].mountPoint;
    return m_currentFolders.value(mountPoint, mountPoint);
}

void DriveList::rememberFolder(const QString &folder)
{
    const int drive = indexOfPath(folder);
    if (drive >= 0)
        m_currentFolders.insert(m_drives[drive].mountPoint, folder);
}
