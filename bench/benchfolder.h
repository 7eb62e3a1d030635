// The folder a planning benchmark plans in, read as the run reads it, with a
// job that has every listed file selected.
#pragma once

#include "core/filesystem/folderlisting.h"
#include "core/naming/renamejob.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

struct BenchFolder
{
    QList<FolderEntry> snapshot; // every entry of the folder
    RenameJob job; // every listed file selected; no type or name set, counting from 1
    int repeats = 0;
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
    read.job.startNumber = QStringLiteral("1");
    for (const ListedFile &file : listing.files)
        read.job.entries.append(FileEntry{file.displayName, true, file.nativeName});
    return read;
}

// A benchmark's command line, "PROGRAM FOLDER [REPEATS]": the folder read, or
// none with the reason printed.
inline std::optional<BenchFolder> BenchFolderFromArguments(int argc, char **argv, int defaultRepeats)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [REPEATS]\n", argv[0]);
        return std::nullopt;
    }
    std::optional<BenchFolder> folder = ReadBenchFolder(argv[1]);
    if (!folder) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return std::nullopt;
    }
    folder->repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : defaultRepeats;
    return folder;
}
