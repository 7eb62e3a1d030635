// Numbering by date: each file's date, and the order the dates give.
#pragma once

#include "core/naming/renamejob.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class DateCache;
class FileOperations;

// The numbering orders in the order every list shows them, each with its
// word: the stored setting's value and the value of --order, the same in
// every language. The window's captions are translated where they are shown.
struct NumberOrderTraits
{
    NumberOrder order;
    const char *key;
};
inline constexpr std::array<NumberOrderTraits, 3> kNumberOrders = {{
    {NumberOrder::Name, "name"},
    {NumberOrder::Taken, "taken"},
    {NumberOrder::Modified, "modified"},
}};

// "name", "taken", "modified".
QString NumberOrderKey(NumberOrder order);
std::optional<NumberOrder> NumberOrderFromKey(const QString &key);

// The date a photo was taken, from the metadata at the start of its bytes
// (Exif DateTimeOriginal with its sub-seconds and offset, else
// DateTimeDigitized; XMP's when there is no Exif), or a video's creation
// time when its movie header is among them (see MovieCreated). A date
// without an offset is local time. None when the bytes hold no readable
// date; damaged or hostile bytes never throw.
std::optional<qint64> DateTakenIn(const QByteArray &bytes);

// The camera's model in a photo's metadata (Exif's, else XMP's), trimmed;
// empty when there is none. Damaged or hostile bytes never throw.
QString CameraModelIn(const QByteArray &bytes);

// The camera's model of the plain file `name` in the open folder `dirFd`,
// from the start of its bytes; empty for a file that is not a plain file.
QString ReadCameraModel(FileOperations &operations, int dirFd, const QByteArray &name);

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
