// Lists a folder the way the file list shows it: plain files only (regular
// files and links to them, no dot-files), matching a wildcard pattern, in name
// order with letter case ignored and digit runs compared by value.
#pragma once

#include "core/filesystem/fileoperations.h"

#include <QList>
#include <QString>

struct ListedFile
{
    QString displayName; // the name as shown (invalid UTF-8 as replacement characters); empty when dropped
    QByteArray nativeName; // the exact bytes on disk
};

// Every entry of a folder as one reading found them, and what tells later
// whether the folder has changed since.
struct FolderReading
{
    QList<FolderEntry> entries; // in directory order
    ContentStamp before; // the folder's own, taken just before it was read
    qint64 clockBefore = 0; // the system clock then, nanoseconds since 1970

    // Whether the open folder is the one read and no entry has come, gone or
    // been renamed since. Its modification time tells, unless that time was
    // less than one tick of the file system's clock old when the reading
    // began: a later change could have left it as it was. Cost: one fstat
    // and one fstatfs.
    bool isCurrent(FileOperations &operations, int folderFd) const;
};

struct FolderListing
{
    int error = 0; // errno of reading the folder, 0 when it was read
    QList<ListedFile> files;
    FileIdentity identity; // of the folder that was read, so a run can tell it is still the one at that path
    // The reading the files came from; they share its entries' name bytes.
    FolderReading reading;
};

// Whether a listing keeps each file's shown name. Callers that keep only the
// bytes drop it, which spares making and freeing a string per file.
enum class ShownNames { Kept, Dropped };

// Cost: one folder read, O(n log n) comparisons.
FolderListing ListFolder(const QString &folder, const QString &pattern, FileOperations &operations,
                         ShownNames shown = ShownNames::Kept);
// The same for a path given as its exact bytes.
FolderListing ListFolder(const QByteArray &nativeFolder, const QString &pattern, FileOperations &operations,
                         ShownNames shown = ShownNames::Kept);

// The plain files among a folder's entries, as the file list shows them,
// sharing the entries' name bytes. Cost: O(n log n) comparisons.
QList<ListedFile> ListedFiles(const QList<FolderEntry> &entries, const QString &pattern,
                              ShownNames shown = ShownNames::Kept);

// The same files' name bytes alone, for a caller that shows no name: half
// the memory of ListedFiles while the list is made.
QList<QByteArray> ListedNames(const QList<FolderEntry> &entries, const QString &pattern);

// Name order: negative, zero or positive. Letter case ignored, runs of digits
// compared by value (IMG_2 before IMG_10); ties broken by the exact text.
int CompareNames(const QString &a, const QString &b);

// Sorts in name order.
void SortByName(QList<ListedFile> &files);
