// Room for a FAT drive's folder to grow. A FAT folder keeps a long name in
// 32-byte entries of 13 letters each, so longer names need more of them; on a
// full card some drivers drop a file's old entry before they find no room
// for the new one, and the file is lost.
#pragma once

#include <QByteArrayView>
#include <optional>

// The bytes left on the open folder's drive when it is of the FAT family
// (the kernel's vfat or msdos, fusefat); none for other drives.
std::optional<quint64> FatRoomOf(int folderFd);

// The directory entries a FAT drive gives the name: its long-name entries
// and its short one.
qsizetype FatEntriesOf(QByteArrayView name);

// What renaming `from` to `to` asks of its folder at most, in bytes: the
// entries the new name needs beyond the old one's.
inline quint64 FatGrowthOf(QByteArrayView from, QByteArrayView to)
{
    const qsizetype more = FatEntriesOf(to) - FatEntriesOf(from);
    return more > 0 ? quint64(more) * 32 : 0;
}
