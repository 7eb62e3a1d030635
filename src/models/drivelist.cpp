#include "models/drivelist.h"

#include "core/filesystem/mounttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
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

// Where the system keeps what is no user's drive.
bool isSystemPlace(const QString &mountPoint)
{
    for (const char *place : {"/dev", "/proc", "/sys", "/var/run", "/var/lock"})
        if (mountPoint == QLatin1String(place) || mountPoint.startsWith(QLatin1String(place) + u'/'))
            return true;
    return false;
}

// The disks' labels by their device, as the system names them in /dev/disk/by-label.
QHash<QByteArray, QString> labelsByDevice()
{
    QHash<QByteArray, QString> labels;
    const QDir byLabel(QStringLiteral("/dev/disk/by-label"));
    for (const QFileInfo &link : byLabel.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QByteArray device = QFile::encodeName(link.canonicalFilePath());
        if (!device.isEmpty())
            labels.insert(device, QString::fromUtf8(UnescapeMountField(QFile::encodeName(link.fileName())
                                                                           .replace("\\x20", "\\040"))));
    }
    return labels;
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
    // The mount table and the disks' labels only: asking a volume for its
    // size or state would wait for as long as a stopped FUSE daemon or a
    // sleeping network share keeps it from answering.
    const QHash<QByteArray, QString> labels = labelsByDevice();
    QList<DriveInfo> drives;
    for (const MountEntry &mount : ReadMountTable()) {
        const QString mountPoint = QFile::decodeName(mount.mountPoint);
        // The root always counts, whatever it is mounted from (containers use overlays).
        if (mountPoint != QLatin1String("/") && (isVirtualFileSystem(mount.type) || isSystemPlace(mountPoint)))
            continue;
        if (std::any_of(drives.cbegin(), drives.cend(),
                        [&](const DriveInfo &drive) { return drive.mountPoint == mountPoint; }))
            continue; // mounted over: one drive
        drives.append(DriveInfo{mountPoint, labels.value(mount.source)});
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
