// Where a folder is on its volume, whatever the volume is mounted at: a
// card taken out and put back may come back at another mount point (a
// desktop mounts it at CARD1 while CARD is still busy).
#pragma once

#include <QByteArray>
#include <QList>

struct VolumePlace
{
    QByteArray volume; // "UUID=..." or "LABEL=...", empty where the volume can't be told
    QByteArray path; // the folder's path inside the volume, from its root "/"

    bool known() const { return !volume.isEmpty(); }
    friend bool operator==(const VolumePlace &, const VolumePlace &) = default;
};

// The open folder's place: its volume from the mount table's device, known
// by udev's links in /dev/disk where the system keeps them, else read from
// the device itself (libblkid). Not known for a volume without a device
// (a network share, a FUSE driver given a file).
VolumePlace VolumePlaceOf(int folderFd);

// Where `place` is mounted now: the folder's path under each mount of its
// volume that holds it. Asks no drive anything but the devices' labels.
QList<QByteArray> FoldersAt(const VolumePlace &place);
