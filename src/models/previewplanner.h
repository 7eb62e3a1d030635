// Plans the preview's job on a worker thread, a short while after the last
// change of the job (debounced). A newer job stops a plan already under way,
// and a result for any job but the newest is dropped, so the rows never fall
// behind the inputs once they are shown. The planner only reads the folder:
// it keeps the folder's entries between jobs and reads them again when the
// folder changes on disk.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"
#include "core/planning/datereading.h"
#include "core/planning/jobplan.h"
#include "models/filelistmodel.h"
#include "models/folderwatch.h"
#include "models/previewrows.h"

#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <memory>
#include <stop_token>

class PreviewPlanner : public QObject
{
    Q_OBJECT

public:
    // Plans read the folder through `operations`; a folder where an
    // interrupted run of `history` waits is refused, as the run refuses it.
    PreviewPlanner(FileOperations &operations, const RunHistory *history, QObject *parent = nullptr);
    ~PreviewPlanner() override;

    void setDelay(int milliseconds) { m_delay.setInterval(milliseconds); }

    // A new job; replaces any job not yet planned. The first job is planned
    // at once, later ones after the delay.
    void setJob(const RenameJob &job);
    // The same, the job's entries made from `entries` off the window's thread.
    // `reading`, when given, is the reading of the folder the entries' list
    // was made from: the plan uses it instead of reading the folder, unless
    // the folder has changed since.
    void setJob(const RenameJob &job, std::shared_ptr<const ListedEntries> entries,
                FolderReading reading = FolderReading());

    // Drops the job and the folder's entries; nothing is planned or watched
    // until the next job, which is then planned at once. Hands out empty rows.
    // `entries`, the caller's own hold on the job's entries, goes with them.
    void clear(std::shared_ptr<const ListedEntries> entries = {});
    // Waits, on any thread, until what clear() let go is freed and back with
    // the system, so that what comes next (a run of the same million files)
    // doesn't share the memory with it. Freeing that much takes a while: the
    // window's thread needn't wait for it.
    void waitForFreed();

    // True from a new job until its rows are handed out.
    bool isPending() const { return m_pending; }

    // The dates taken read so far, kept while the folder stays the same; a
    // run numbering by date uses them too.
    const std::shared_ptr<DateCache> &dateCache() const { return m_dateCache; }

    // Frees rows, or a reading, no longer needed on the worker: 100,000 of
    // them take a moment. waitForFreed() waits for them too.
    void dispose(std::shared_ptr<const PreviewRows> rows);
    void dispose(FolderReading reading);

    // The folder's entries as a plan read them.
    struct FolderSnapshot
    {
        FileIdentity identity; // of the folder that was read
        QList<FolderEntry> entries;
        // The listing whose names' bytes the entries share, told by its first name's bytes.
        const char *sharesWith = nullptr;
        bool everyListedFilePresent = false; // every file of that listing is here as a plain file
    };
    static void shareNames(FolderSnapshot &snapshot, const QList<FileEntry> &listed);

signals:
    // The rows of the newest job (or empty ones after clear()).
    void rowsPlanned(std::shared_ptr<const PreviewRows> rows);
    // After rowsPlanned for a job: it is no longer pending.
    void jobDone();
    void pendingChanged(bool pending);
    // While the newest job's dates are read: how many of how many.
    void readingDates(qsizetype done, qsizetype total);

private:
    using Snapshot = std::shared_ptr<const FolderSnapshot>;
    struct Result;

    static std::shared_ptr<Result> compute(RenameJob job, const Snapshot &snapshot, FolderReading offered,
                                           const PlanContext &context);
    void schedule();
    void start();
    void accept(std::shared_ptr<Result> result);
    void setPending(bool pending);
    void folderChangedOnDisk();
    void keepSnapshot(Snapshot snapshot);
    void unwatch();

    FileOperations &m_operations;
    const RunHistory *m_history;
    RenameJob m_job; // the newest job
    std::shared_ptr<const ListedEntries> m_entries; // its entries, when not in the job itself
    FolderReading m_reading; // the folder as the entries' list read it, until a plan takes it
    quint64 m_generation = 0; // of the newest job
    bool m_hasJob = false;
    bool m_pending = false;
    bool m_computing = false;
    std::stop_source m_stop; // of the plan under way
    quint64 m_diskGeneration = 0; // counts the folder's changes on disk
    QTimer m_delay;

    std::shared_ptr<DateCache> m_dateCache;
    QString m_dateCacheFolder;
    Snapshot m_snapshot; // the folder's entries as last read
    QString m_snapshotFolder;
    // Watching a folder of a million files, or no longer watching it, takes
    // the system most of a tenth of a second: the watch has a thread of its own.
    QThread m_watchThread;
    FolderWatch *m_watch; // lives on m_watchThread

    QThreadPool m_worker; // last: it waits for a running plan before the rest goes
};
