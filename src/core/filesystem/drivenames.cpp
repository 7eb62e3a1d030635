#include "core/filesystem/drivenames.h"

#include "core/filesystem/mounttable.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <linux/magic.h>
#include <sys/vfs.h>

namespace {

constexpr quint64 kNtfsMagic = 0x5346544e; // "NTFS", the old kernel driver
constexpr quint64 kNtfs3Magic = 0x7366746e; // "ntfs", the kernel's ntfs3

// FUSE drivers of Windows' file systems, as the mount table names them:
// "fuseblk" is a driver on a block device (ntfs-3g, exfat-fuse), which gives
// no subtype; a "fuse.NAME" mount names its driver.
bool isWindowsFuseMount(const QByteArray &type)
{
    if (type == "fuseblk")
        return true;
    static constexpr std::array<const char *, 7> drivers
        = {"fusefat", "exfat", "exfat-fuse", "ntfs-3g", "lowntfs-3g", "ntfs", "ntfs3"};
    for (const char *driver : drivers)
        if (type == QByteArray("fuse.") + driver)
            return true;
    return false;
}

// The directory entries a FAT drive gives the name: its long-name entries
// and its short one.
qsizetype fatEntriesOf(QByteArrayView name)
{
    const qsizetype letters = QString::fromUtf8(name).size(); // UTF-16 units, as FAT keeps them
    return (letters + 12) / 13 + 1;
}

} // namespace

bool IsWindowsDeviceName(QByteArrayView name)
{
    qsizetype end = name.indexOf('.');
    if (end < 0)
        end = name.size();
    while (end > 0 && name[end - 1] == ' ')
        --end;
    const QByteArray base = name.first(end).toByteArray().toUpper();
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL")
        return true;
    if (!base.startsWith("COM") && !base.startsWith("LPT"))
        return false;
    const QByteArrayView digit = QByteArrayView(base).sliced(3);
    return (digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9') || digit == "\xc2\xb9" || digit == "\xc2\xb2"
        || digit == "\xc2\xb3"; // the superscript digits 1, 2 and 3
}

bool WindowsRefusesByte(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == '<' || c == '>' || c == ':' || c == '"' || c == '\\'
        || c == '|' || c == '?' || c == '*';
}

DriveLimits DriveLimitsOf(int folderFd)
{
    struct statfs fs;
    if (fstatfs(folderFd, &fs) != 0)
        return {};
    const quint64 freeBytes = quint64(fs.f_bavail) * quint64(fs.f_bsize);
    switch (quint64(fs.f_type)) {
    case MSDOS_SUPER_MAGIC:
        return {DriveNameRule::Windows, freeBytes};
    case EXFAT_SUPER_MAGIC:
    case kNtfsMagic:
    case kNtfs3Magic:
        return {DriveNameRule::Windows, std::nullopt};
    case FUSE_SUPER_MAGIC: {
        const std::optional<MountEntry> mount = MountOf(folderFd);
        if (!mount || !isWindowsFuseMount(mount->type))
            return {};
        if (mount->type != "fuse.fusefat")
            return {DriveNameRule::Windows, std::nullopt};
        // fusefat counts no blocks; its free "inodes" are its free clusters,
        // of 512 bytes at least.
        return {DriveNameRule::Windows, fs.f_blocks == 0 ? quint64(fs.f_ffree) * 512 : freeBytes};
    }
    default:
        return {};
    }
}

quint64 FatGrowthOf(QByteArrayView from, QByteArrayView to)
{
    const qsizetype more = fatEntriesOf(to) - fatEntriesOf(from);
    return more > 0 ? quint64(more) * 32 : 0;
}

bool DriveHoldsName(DriveNameRule rule, QByteArrayView name)
{
    if (rule == DriveNameRule::Any)
        return true;
    for (const char c : name)
        if (WindowsRefusesByte(c))
            return false;
    if (name.endsWith('.') || name.endsWith(' '))
        return false;
    return !IsWindowsDeviceName(name);
}
