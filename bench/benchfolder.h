// The folder a planning benchmark plans in, read as the run reads it, with a
// job that has every listed file selected.
#pragma once

#include "core/filesystem/folderlisting.h"
#include "core/naming/renamejob.h"

#include <QFile>
#include <optional>

struct BenchFolder
{
    QList<FolderEntry> snapshot; // every entry of the folder
    RenameJob job; // every listed file selected; no type, name or counter set
};

inline std::optional<BenchFolder> ReadBenchFolder(const char *path)
{
    FileOperations operations;
    const QString folder = QString::fromLocal8Bit(path);
    const FolderListing listing = ListFolder(folder, QStringLiteral("*.*"), operations);
    BenchFolder read;
    const OpenFolder opened(operations, QFile::encodeName(folder));
    if (listing.error != 0 || opened.error() != 0 || operations.readFolder(opened.fd(), read.snapshot) != 0)
        return std::nullopt;
    read.job.folder = folder;
    for (const ListedFile &file : listing.files)
        read.job.entries.append(FileEntry{file.displayName, true, file.nativeName});
    return read;
}
