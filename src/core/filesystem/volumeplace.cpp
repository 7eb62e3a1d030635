/*
 * Turns an open folder into a volume name plus a path inside that volume, and turns such a pair
 * back into the folders where it is mounted. Both directions name the volume with the same lookup,
 * so the results can be compared as bytes. Both also swap one prefix for another: the mount point
 * for the mount's root on the way in, the root for the mount point on the way out.
 */
#include "core/filesystem/volumeplace.h"

#include "core/filesystem/fileoperations.h"
#include "core/filesystem/mounttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <blkid/blkid.h>

namespace {

// udev's name for a link ("\x20" for a blank) undone.
QByteArray unescapeLinkName(const QString &name)
{
    QByteArray bytes = QFile::encodeName(name);
    return UnescapeMountField(bytes.replace("\\x20", "\\040"));
}

// What identifies the volume on `device`: its UUID, else its label.
QByteArray volumeOf(const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return QByteArray();
    const QString real = QFileInfo(QFile::decodeName(device)).canonicalFilePath();
    // UUID links go first, so a label counts only when no UUID link leads to the device.
    for (const auto &[folder, key] : {std::pair{"/dev/disk/by-uuid", "UUID="}, {"/dev/disk/by-label", "LABEL="}}) {
        const QDir links(QString::fromLatin1(folder));
        // QDir::System is needed because the links lead to device files.
        for (const QFileInfo &link : links.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
            if (!real.isEmpty() && link.canonicalFilePath() == real)
                return key + unescapeLinkName(link.fileName());
    }
    // Without udev's links: the volume's own superblock, where it may be read.
    QByteArray volume;
    if (blkid_probe probe = blkid_new_probe_from_filename(device.constData())) {
        blkid_probe_enable_superblocks(probe, 1);
        blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_UUID | BLKID_SUBLKS_LABEL);
        const char *value = nullptr;
        if (blkid_do_safeprobe(probe) == 0) {
            if (blkid_probe_lookup_value(probe, "UUID", &value, nullptr) == 0 && value && *value)
                volume = QByteArray("UUID=") + value;
            else if (blkid_probe_lookup_value(probe, "LABEL", &value, nullptr) == 0 && value && *value)
                volume = QByteArray("LABEL=") + value;
        }
        // The value belongs to the probe; by now the volume holds its own copy.
        blkid_free_probe(probe);
    }
    return volume;
}

// `path` joined below `folder`, both absolute.
QByteArray joined(const QByteArray &folder, const QByteArray &path)
{
    if (path == "/")
        return folder;
    // Keeps "/" and "/a" from giving "//a".
    return (folder.endsWith('/') ? folder.chopped(1) : folder) + path;
}

// Whether `path` is `base` or lies below it.
bool holds(const QByteArray &base, const QByteArray &path)
{
    // The added slash keeps "/media/CARD" from holding "/media/CARD1/x".
    return base == "/" || path == base || path.startsWith(base + '/');
}

} // namespace

VolumePlace VolumePlaceOf(int folderFd)
{
    const std::optional<MountEntry> mount = MountOf(folderFd);
    const QByteArray real = RealPathOf(folderFd);
    if (!mount || real.isEmpty() || !holds(mount->mountPoint, real))
        return {};
    const QByteArray volume = volumeOf(mount->source);
    if (volume.isEmpty())
        return {};
    // With root "/@home" mounted at "/home", "/home/a" leaves "/a" and the place becomes
    // "/@home/a"; cutting off a mount point of "/" would take the leading slash too.
    const QByteArray inside = mount->mountPoint == "/" ? real : real.sliced(mount->mountPoint.size());
    return {volume, joined(mount->root, inside.isEmpty() ? QByteArray("/") : inside)};
}

QList<QByteArray> FoldersAt(const VolumePlace &place)
{
    QList<QByteArray> folders;
    if (!place.known())
        return folders;
    QHash<QByteArray, QByteArray> volumes; // by device, each asked once
    for (const MountEntry &mount : ReadMountTable()) {
        if (!mount.source.startsWith("/dev/") || !holds(mount.root, place.path))
            continue;
        auto found = volumes.constFind(mount.source);
        if (found == volumes.cend())
            found = volumes.insert(mount.source, volumeOf(mount.source));
        // A device whose volume can't be told gives an empty value, which never matches, since a
        // known place has a name.
        if (*found != place.volume)
            continue;
        const QByteArray inside = mount.root == "/" ? place.path : place.path.sliced(mount.root.size());
        folders.append(joined(mount.mountPoint, inside.isEmpty() ? QByteArray("/") : inside));
    }
    return folders;
}
