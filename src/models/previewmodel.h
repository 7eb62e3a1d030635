// The preview of a rename: one row per selected file, in list order, with its
// current name, its new name and what happens to it, from the run's own plan.
#pragma once

#include "core/changestatus.h"
#include "core/fileoperations.h"
#include "core/renamejob.h"
#include "models/filelistmodel.h"

#include <QAbstractTableModel>
#include <QFileSystemWatcher>
#include <QThreadPool>
#include <QTimer>
#include <array>
#include <memory>
#include <stop_token>

// Planning runs on a worker thread, a short while after the last change of
// the job (debounced). A newer job stops a plan already under way, and a
// result for any job but the newest is dropped, so the rows never fall
// behind the inputs once they are shown.
// The preview only reads the folder: it keeps the folder's entries between
// jobs and reads them again when the folder changes on disk. A folder moved,
// renamed or removed while shown is seen too.
//
// When the run would be refused, or the folder can't be read, the model
// holds no rows and message() says why, word for word as the run would.
class PreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { CurrentNameColumn, NewNameColumn, StatusColumn, ColumnCount };
    // Qt::UserRole: the row's ChangeStatus, as an int.
    static constexpr int StatusRole = Qt::UserRole;

    explicit PreviewModel(QObject *parent = nullptr, FileOperations &operations = FileOperations::system());
    ~PreviewModel() override;

    // How long the model waits after a change of the job before planning it.
    void setDelay(int milliseconds) { m_delay.setInterval(milliseconds); }

    // A new job to preview; replaces any job not yet shown. The first job
    // is planned at once, later ones after the delay.
    void setJob(const RenameJob &job);
    // The same, the job's entries made from `entries` off the window's thread.
    void setJob(const RenameJob &job, std::shared_ptr<const ListedEntries> entries);

    // Drops the job, its rows and its message, and frees them before it
    // returns; nothing is planned or watched until the next job, which is
    // then planned at once.
    void clear();

    // True from a new job until its rows (or message) are shown.
    bool isPending() const { return m_pending; }

    // Why there are no rows: the run's refusal, or a folder that can't be read.
    QString message() const;

    // "12 selected: 10 renamed, 1 unchanged, 1 gets underscores"; empty while
    // a message is shown and before the first job is shown.
    QString summary() const;
    int count(ChangeStatus status) const;

    // The row's change as the plan made it.
    RenameChange change(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // New rows or a new message are shown.
    void updated();
    void pendingChanged(bool pending);

private:
    struct Rows;
    struct Result;
    struct FolderSnapshot
    {
        FileIdentity identity; // of the folder that was read
        QList<FolderEntry> entries;
        // The listing whose names' bytes the entries share, told by its first name's bytes.
        const char *sharesWith = nullptr;
    };
    using Snapshot = std::shared_ptr<const FolderSnapshot>;

    static void shareNames(FolderSnapshot &snapshot, const QList<FileEntry> &listed);
    static std::shared_ptr<Result> compute(RenameJob job, const Snapshot &snapshot, FileOperations &operations,
                                           std::stop_token stop);
    void schedule();
    void start();
    void accept(const std::shared_ptr<Result> &result);
    void show(std::shared_ptr<const Rows> rows);
    void setPending(bool pending);
    void folderChangedOnDisk();
    void parentChangedOnDisk();
    void keepSnapshot(Snapshot snapshot);
    bool watch(const QString &folder);
    void unwatch();

    FileOperations &m_operations;
    RenameJob m_job; // the newest job
    std::shared_ptr<const ListedEntries> m_entries; // its entries, when not in the job itself
    quint64 m_generation = 0; // of the newest job
    bool m_hasJob = false;
    bool m_pending = false;
    bool m_computing = false;
    std::stop_source m_stop; // of the plan under way
    quint64 m_diskGeneration = 0; // counts the folder's changes on disk
    QTimer m_delay;

    std::shared_ptr<const Rows> m_shown;

    Snapshot m_snapshot; // the folder's entries as last read
    QString m_snapshotFolder;
    QFileSystemWatcher m_watcher;
    // The folder's own watch doesn't report the folder being moved, renamed
    // or replaced; its parent's does. What the path led to when last looked at:
    QFileSystemWatcher m_parentWatcher;
    QString m_watchedFolder;
    int m_watchedError = 0;
    FileIdentity m_watchedIdentity;

    QThreadPool m_worker; // last: it waits for a running plan before the rest goes
};
