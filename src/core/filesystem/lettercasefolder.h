// Whether a folder's file system ignores letter case (FAT, exFAT, NTFS
// mounted so, a case-folding ext4 folder): there a change of letter case
// alone finds its new name taken by the file itself.
#pragma once

#include "core/filesystem/fileoperations.h"

#include <QByteArray>

// Whether the file system finds an entry under `otherCase`, a name differing
// from an entry's only in letter case, while the folder holds no entry by
// exactly that name. A look-up, and a reading of the folder when it finds
// one; asked once per run, not per file. Any failure gives false.
bool FolderIgnoresLetterCase(FileOperations &operations, int folderFd, const QByteArray &otherCase);
