// Reading the dates a run numbers its files by: several files at once, each
// photo's metadata read at most once while the file stays as it was.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"
#include "core/planning/numberorder.h"

#include <QHash>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

// The dates taken already read, by the files' content stamps, so a file
// changed or replaced since is read again.
// Safe to use from several threads.
class DateCache
{
public:
    // Nothing when the file was not read yet; else its date taken, if it has one.
    std::optional<std::optional<qint64>> find(const struct stat &st) const;
    void insert(const struct stat &st, std::optional<qint64> taken);
    void clear();

private:
    mutable std::mutex m_mutex;
    QHash<ContentStamp, std::optional<qint64>> m_dates;
};

// How far a reading has come, told on the calling thread.
using DateProgress = std::function<void(qsizetype done, qsizetype total)>;

// The selected entries' dates (by entry index; others stay None), read by a
// few threads at once from the open folder `dirFd`. The calling thread waits,
// and gets `progress` every 50 ms or so and once at the end. When `stop` is
// requested it returns early with some dates unread.
// Calls `read` with the index of each selected entry, from a few threads at
// once; the calling thread waits, and gets `progress` every 50 ms or so and
// once at the end. When `stop` is requested it returns early.
void ForEachSelectedFile(const QList<FileEntry> &entries, std::stop_token stop, const DateProgress &progress,
                         const std::function<void(qsizetype entry)> &read);

std::vector<FileDate> ReadFileDates(FileOperations &operations, int dirFd, const QList<FileEntry> &entries,
                                    NumberOrder order, DateCache *cache, std::stop_token stop = {},
                                    const DateProgress &progress = {});

// Moves each date taken by `seconds`: the camera's clock was that far off.
// Modification times stay as they are.
void ShiftDatesTaken(std::vector<FileDate> &dates, qint64 seconds);

// Sets the reading's numbering order from its numberBy (dates taken moved by
// the job's time shift): for a date, the
// job's selected files' dates are read (see ReadFileDates) and returned, by
// entry index. Name order reads nothing and leaves the list's order.
std::vector<FileDate> NumberByDate(FileOperations &operations, const RenameJob &job, JobReading &reading, int dirFd,
                                   DateCache *cache, std::stop_token stop = {}, const DateProgress &progress = {});
