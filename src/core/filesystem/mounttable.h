// The system's mount table as this process sees it, and the mount an open
// folder lies on: what a drive is, beyond what its file system's type says.
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

struct MountEntry
{
    quint64 id = 0; // the kernel's mount id
    QByteArray mountPoint; // unescaped
    QByteArray root; // the path inside the file system that is mounted there
    QByteArray type; // "vfat", "fuseblk", "fuse.sshfs", ...
    QByteArray source; // the device or what the driver was given
};

// The mounts, in the order they were made. Reading the table asks no drive anything.
QList<MountEntry> ReadMountTable();

// The mount the open folder lies on, from its mount id; none where the
// kernel can't tell it or the table doesn't list it.
std::optional<MountEntry> MountOf(int folderFd);

// The mount table's escapes ("\040" for a blank) undone.
QByteArray UnescapeMountField(const QByteArray &field);
