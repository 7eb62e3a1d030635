// The names a folder's drive can hold. Drives made for Windows (the FAT
// family, exFAT, NTFS) refuse some names Linux allows, and some of their
// drivers drop the file's old entry before they refuse the new one: such a
// name must be caught before the rename is tried.
#pragma once

#include <QByteArrayView>

enum class DriveNameRule : quint8 {
    Any, // every name Linux allows
    Windows, // no < > : " \ | ? * or control character, no trailing dot or space, no device name
};

// The rule of the open folder's drive: from its file system's type, and for
// a FUSE drive from the mount table, which names its driver.
DriveNameRule DriveNameRuleOf(int folderFd);

// Whether a drive of `rule` can hold the entry name `name`.
bool DriveHoldsName(DriveNameRule rule, QByteArrayView name);
