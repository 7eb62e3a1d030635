// The details a pattern names besides dates and the camera: a song's tags,
// a document's title and author, a photo's metadata keys (see
// detailfields.h), each library loaded the first time a file needs it.
#pragma once

#include "core/filesystem/fileoperations.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What `keys` ("artist", "title", "exif:Exif.Photo.LensModel"...) name of
// the file `name` in the open folder `dirFd`, by key; a detail the file
// doesn't have, or a file that can't be read, gives no entry. A song's tags
// come from MP3, FLAC, Ogg Vorbis, Opus and M4A files; a title and an author
// from PDF, OpenDocument and Office Open XML files. Safe to call from
// several threads.
QHash<QString, QString> ReadFileDetails(FileOperations &operations, int dirFd, const QByteArray &name,
                                        const QStringList &keys);
