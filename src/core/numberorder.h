// Numbering by date: each file's date, and the order the dates give.
#pragma once

#include "core/renamejob.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class DateCache;
class FileOperations;

// "name", "taken", "modified": the stored and command-line words, the same in every language.
QString NumberOrderKey(NumberOrder order);
std::optional<NumberOrder> NumberOrderFromKey(const QString &key);

// The date a photo was taken, from the metadata at the start of its bytes
// (Exif DateTimeOriginal with its sub-seconds and offset, else
// DateTimeDigitized; XMP's when there is no Exif). A date without an offset is
// local time. None when the bytes hold no readable date; damaged or hostile
// bytes never throw.
std::optional<qint64> DateTakenIn(const QByteArray &bytes);

// The date the file `name` in the open folder `dirFd` is numbered by: for
// Taken, its metadata's, else its modification time; for Modified, its
// modification time. Only plain files are opened; a pipe or device is never
// waited on. A date taken found in `cache` is not read again.
FileDate ReadFileDate(FileOperations &operations, int dirFd, const QByteArray &name, NumberOrder order,
                      DateCache *cache = nullptr);

// The selected entries' indices in numbering order: by date, files without a
// date after those with one, ties (and Name order) by their place in the list.
std::vector<qsizetype> NumberingOrder(const QList<FileEntry> &entries, const std::vector<FileDate> &dates);

// ISO 8601, in UTC with milliseconds.
QString DateText(const FileDate &date);
