// Folders only their owner may enter, for the run journals and the Trash.
#pragma once

#include <QByteArray>

class FileOperations;

// Makes `path` and every missing folder above it with owner-only access, as
// "mkdir -p -m 0700" would. True when `path` is a folder afterwards; errno
// says why not otherwise.
bool MakePrivateFolders(FileOperations &operations, const QByteArray &path);
