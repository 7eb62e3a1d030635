#include "core/filesystem/fatroom.h"

#include "core/filesystem/mounttable.h"

#include <QString>
#include <linux/magic.h>
#include <sys/vfs.h>

std::optional<quint64> FatRoomOf(int folderFd)
{
    struct statfs fs;
    if (fstatfs(folderFd, &fs) != 0)
        return std::nullopt;
    if (quint64(fs.f_type) == MSDOS_SUPER_MAGIC)
        return quint64(fs.f_bavail) * quint64(fs.f_bsize);
    if (quint64(fs.f_type) != FUSE_SUPER_MAGIC)
        return std::nullopt;
    const std::optional<MountEntry> mount = MountOf(folderFd);
    if (!mount || mount->type != "fuse.fusefat")
        return std::nullopt;
    // fusefat counts no blocks; its free "inodes" are its free clusters, of
    // 512 bytes at least.
    if (fs.f_blocks == 0)
        return quint64(fs.f_ffree) * 512;
    return quint64(fs.f_bavail) * quint64(fs.f_bsize);
}

qsizetype FatEntriesOf(QByteArrayView name)
{
    const qsizetype letters = QString::fromUtf8(name).size(); // UTF-16 units, as FAT keeps them
    return (letters + 12) / 13 + 1;
}
