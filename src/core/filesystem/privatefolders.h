// Folders only their owner may enter, for the run journals and the Trash.
#pragma once

#include <QByteArray>

class FileOperations;

// Makes `path` and every missing folder above it with owner-only access, as
// "mkdir -p -m 0700" would. True when `path` is a folder afterwards; errno
// says why not otherwise.
bool MakePrivateFolders(FileOperations &operations, const QByteArray &path);

// Whether MakePrivateFolders could make `path`, without making anything: 0
// when it is a folder already or the nearest folder above it that exists may
// be written in; else the errno that stands in the way.
int CanMakePrivateFolders(FileOperations &operations, const QByteArray &path);
