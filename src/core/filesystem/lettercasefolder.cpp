/*
 * Looks a name up in its other letter case, then reads the folder to learn whether the hit was an
 * entry of its own.
 */
#include "core/filesystem/lettercasefolder.h"

#include <algorithm>

bool FolderIgnoresLetterCase(FileOperations &operations, int folderFd, const QByteArray &otherCase)
{
    EntryStamp stamp;
    if (operations.stampAt(folderFd, otherCase, stamp) != 0)
        return false; // nothing under that name: the file system tells letters apart
    QList<FolderEntry> entries;
    if (operations.readFolder(folderFd, entries) != 0)
        return false;
    // With both a.txt and A.txt listed, the look-up alone proves nothing.
    return std::none_of(entries.cbegin(), entries.cend(),
                        [&](const FolderEntry &entry) { return entry.name == otherCase; });
}
