// What a folder's drive can hold. Drives made for Windows (the FAT family,
// exFAT, NTFS) refuse some names Linux allows, and a FAT folder keeps a long
// name in 32-byte entries of 13 letters each, so longer names need room on
// the drive. Some of their drivers drop the file's old entry before they
// refuse the new name or find no room for it: both must be caught before
// the rename is tried.
#pragma once

#include <QByteArrayView>
#include <optional>

enum class DriveNameRule : quint8 {
    Any, // every name Linux allows
    Windows, // no < > : " \ | ? * or control character, no trailing dot or space, no device name
};

struct DriveLimits
{
    DriveNameRule names = DriveNameRule::Any;
    // The bytes left on a drive of the FAT family (the kernel's vfat or
    // msdos, fusefat) for its folders to grow; none for other drives.
    std::optional<quint64> fatRoom;
};

// The limits of the open folder's drive: from its file system's type, and
// for a FUSE drive from the mount table, which names its driver.
DriveLimits DriveLimitsOf(int folderFd);

// Whether a drive of `rule` can hold the entry name `name`.
bool DriveHoldsName(DriveNameRule rule, QByteArrayView name);

// The parts of Windows' rule. A name's byte Windows refuses: < > : " \ | ? *
// or a control character.
bool WindowsRefusesByte(char c);
// CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 before the first dot, in any
// letter case: Windows opens the device instead of the file.
bool IsWindowsDeviceName(QByteArrayView name);

// What renaming `from` to `to` asks of its FAT folder at most, in bytes: the
// directory entries the new name needs beyond the old one's.
quint64 FatGrowthOf(QByteArrayView from, QByteArrayView to);
