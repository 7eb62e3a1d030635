#include "models/previewmodel.h"

#include "core/renameplan.h"
#include "core/renamerun.h"
#include "core/renamevalidation.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cstring>
#include <malloc.h>
#include <vector>

// The rows of one planned job, compact: 100,000 of them take a few megabytes.
// A row's current name is its job entry's; the new names sit end to end in
// blocks; what only a few rows have (a replaced file, a reason, a name too
// long to be a file's) sits aside.
struct PreviewModel::Rows
{
    struct Row
    {
        quint32 nameOffset = 0; // in the blocks of names
        qint32 entry = 0; // in `entries`
        quint16 underscores = 0;
        quint8 nameLength = 0;
        bool nameAside = false; // the new name is in `rare`
        quint8 status = 0; // RenameChange::Status
        quint8 takenBy = 0; // RenameChange::TakenBy
        quint8 shownStatus = 0; // ChangeStatus
    };
    struct Rare
    {
        QByteArray to;
        QByteArray replaces;
        QString reason;
    };
    static constexpr qsizetype kBlockSize = 1 << 16;

    bool planned = false; // false for the empty rows of a cleared model
    QString message;
    QList<FileEntry> entries; // of the job the rows were planned for
    std::vector<Row> rows;
    QList<QByteArray> nameBlocks; // filled blocks never grow, so they are never copied
    QHash<qsizetype, Rare> rare; // by row
    std::array<int, 5> counts{};

    // Forgets the rows planned so far, keeping their room.
    void clearRows()
    {
        rows.clear();
        nameBlocks.clear();
        rare.clear();
        counts = {};
    }

    void append(RenameChange &&change)
    {
        const ChangeStatus shown = StatusOf(change);
        ++counts[size_t(shown)];
        Row row{0,     qint32(change.index),  change.underscores,     0,
                false, quint8(change.status), quint8(change.takenBy), quint8(shown)};
        const qsizetype length = change.to.size();
        if (nameBlocks.isEmpty() || nameBlocks.constLast().size() + length > kBlockSize) {
            nameBlocks.append(QByteArray());
            nameBlocks.last().reserve(kBlockSize);
        }
        const qsizetype offset = (nameBlocks.size() - 1) * kBlockSize + nameBlocks.constLast().size();
        row.nameAside = length > 255 || offset > qsizetype(UINT32_MAX);
        if (!row.nameAside) {
            row.nameOffset = quint32(offset);
            row.nameLength = quint8(length);
            nameBlocks.last().append(change.to);
        }
        if (row.nameAside || !change.replaces.isEmpty() || !change.reason.isEmpty())
            rare.insert(qsizetype(rows.size()),
                        Rare{row.nameAside ? std::move(change.to) : QByteArray(), std::move(change.replaces),
                             std::move(change.reason)});
        rows.push_back(row);
    }

    QByteArrayView newName(const Row &row, qsizetype at) const
    {
        if (row.nameAside) {
            const auto it = rare.constFind(at);
            return it == rare.cend() ? QByteArrayView() : QByteArrayView(it->to);
        }
        return QByteArrayView(nameBlocks[row.nameOffset / kBlockSize].constData() + row.nameOffset % kBlockSize,
                              row.nameLength);
    }

    RenameChange change(qsizetype at) const
    {
        const Row &row = rows[size_t(at)];
        RenameChange c;
        c.index = row.entry;
        c.from = entries[row.entry].nativeBytes();
        c.to = newName(row, at).toByteArray();
        c.status = RenameChange::Status(row.status);
        c.takenBy = RenameChange::TakenBy(row.takenBy);
        c.underscores = row.underscores;
        if (const auto it = rare.constFind(at); it != rare.cend()) {
            c.replaces = it->replaces;
            c.reason = it->reason;
        }
        return c;
    }
};

namespace {

// A listing, told by its first name's bytes: reading the list again makes new ones.
const char *listingOf(const QList<FileEntry> &listed)
{
    return listed.isEmpty() ? nullptr : listed.first().nativeName.constData();
}

} // namespace

// Most of a folder's names are its listed files' names: sharing their bytes
// saves a copy of every name while the preview is open.
void PreviewModel::shareNames(FolderSnapshot &snapshot, const QList<FileEntry> &listed)
{
    snapshot.sharesWith = listingOf(listed);
    ShareNames(snapshot.entries, listed);
}

struct PreviewModel::Result
{
    quint64 generation = 0;
    quint64 diskGeneration = 0;
    bool watched = false; // the folder was watched before it was read
    QString folder;
    Snapshot snapshot; // the folder's entries the rows were planned against
    std::shared_ptr<const Rows> rows; // none when the plan was stopped
};

PreviewModel::PreviewModel(QObject *parent, FileOperations &operations)
    : QAbstractTableModel(parent)
    , m_operations(operations)
    , m_shown(std::make_shared<const Rows>())
{
    m_delay.setSingleShot(true);
    // Long enough to gather the several signals of one change (a key held
    // down, a new folder); a plan that a newer job overtakes is stopped anyway.
    m_delay.setInterval(15);
    connect(&m_delay, &QTimer::timeout, this, &PreviewModel::start);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &PreviewModel::folderChangedOnDisk);
    connect(&m_parentWatcher, &QFileSystemWatcher::directoryChanged, this, &PreviewModel::parentChangedOnDisk);
    m_worker.setMaxThreadCount(1);
}

PreviewModel::~PreviewModel()
{
    m_stop.request_stop();
    m_worker.waitForDone();
}

void PreviewModel::setJob(const RenameJob &job)
{
    m_job = job;
    m_entries.reset();
    schedule();
}

void PreviewModel::setJob(const RenameJob &job, std::shared_ptr<const ListedEntries> entries)
{
    m_job = job;
    m_entries = std::move(entries);
    schedule();
}

void PreviewModel::schedule()
{
    ++m_generation;
    m_stop.request_stop();
    setPending(true);
    if (!m_hasJob) {
        m_hasJob = true;
        start();
    } else {
        m_delay.start();
    }
}

void PreviewModel::clear()
{
    ++m_generation;
    m_stop.request_stop();
    m_delay.stop();
    m_hasJob = false;
    m_job = RenameJob();
    m_entries.reset();
    keepSnapshot(Snapshot());
    m_snapshotFolder.clear();
    unwatch();
    // Unwatched from now on: a folder read by a plan still under way may be
    // out of date by the time it comes back, so it is not kept.
    ++m_diskGeneration;
    show(std::make_shared<const Rows>());
    setPending(false);
    // Freed before it returns, so that what comes next (a run of the same
    // 100,000 files) doesn't share the memory with them. The worker's heap
    // would keep the pages for itself: they go back to the system.
    m_worker.waitForDone();
    malloc_trim(0);
}

std::shared_ptr<PreviewModel::Result> PreviewModel::compute(RenameJob job, const Snapshot &known,
                                                            FileOperations &operations, std::stop_token stop)
{
    auto result = std::make_shared<Result>();
    auto rows = std::make_shared<Rows>();
    rows->planned = true;
    result->folder = job.folder;
    result->rows = rows;
    if (const std::optional<QString> refusal = ValidateRenameJob(job)) {
        rows->message = *refusal;
        return result;
    }
    const auto selected
        = std::count_if(job.entries.cbegin(), job.entries.cend(), [](const FileEntry &e) { return e.selected; });
    if (selected == 0)
        return result;
    // Opened every time, so a folder that went away or was replaced shows at
    // once; only read (no run lock, so a preview never holds up a run).
    const OpenFolder folder(operations, QFile::encodeName(job.folder));
    int error = folder.error();
    if (error == 0 && job.listedFolder && folder.identity() != *job.listedFolder) {
        rows->message = RefusalMessage::kFolderChanged;
        return result;
    }
    Snapshot snapshot = known;
    if (error == 0 && (!snapshot || snapshot->identity != folder.identity())) {
        auto read = std::make_shared<FolderSnapshot>();
        read->identity = folder.identity();
        error = operations.readFolder(folder.fd(), read->entries);
        read->entries.squeeze();
        shareNames(*read, job.entries);
        snapshot = std::move(read);
    }
    if (error != 0) {
        rows->message = RefusalMessage::kFolderUnreadable.arg(job.folder, ErrorText(error));
        return result;
    }
    // A folder read before the list was read again shares the old listing's
    // bytes; sharing the new one's lets the old go.
    const char *listing = listingOf(job.entries);
    if (snapshot->sharesWith != listing) {
        auto shared = std::make_shared<FolderSnapshot>(*snapshot);
        shareNames(*shared, job.entries);
        snapshot = std::move(shared);
    }
    result->snapshot = snapshot;

    // Each change goes into the compact rows as it is planned, so the full
    // changes of 100,000 files are never held at once.
    rows->rows.reserve(size_t(selected));
    PlanRename(
        job, snapshot->entries, [&rows](RenameChange &&change) { rows->append(std::move(change)); }, stop,
        [&rows] { rows->clearRows(); });
    if (stop.stop_requested()) {
        result->rows.reset();
        return result;
    }
    rows->entries = std::move(job.entries);
    return result;
}

void PreviewModel::start()
{
    // One plan at a time: when it is done, accept() starts the newest job.
    if (m_computing || !m_hasJob)
        return;
    m_computing = true;
    m_stop = std::stop_source();
    // Watched before it is read, so no change on disk slips between the two.
    const bool watched = watch(m_job.folder);
    const Snapshot snapshot = m_snapshotFolder == m_job.folder ? m_snapshot : Snapshot();
    m_worker.start([this, job = m_job, entries = m_entries, snapshot, watched, generation = m_generation,
                    diskGeneration = m_diskGeneration, operations = &m_operations,
                    stop = m_stop.get_token()]() mutable {
        if (entries)
            job.entries = entries->entries();
        std::shared_ptr<Result> result = compute(std::move(job), snapshot, *operations, stop);
        result->generation = generation;
        result->diskGeneration = diskGeneration;
        result->watched = watched;
        QMetaObject::invokeMethod(
            this, [this, result] { accept(result); }, Qt::QueuedConnection);
    });
}

bool PreviewModel::watch(const QString &folder)
{
    const OpenFolder open(m_operations, QFile::encodeName(folder));
    if (folder == m_watchedFolder && open.error() == m_watchedError && open.identity() == m_watchedIdentity)
        return !m_watcher.directories().isEmpty();
    // Another folder, or another one at the same path: a watch follows the
    // folder it was set on, wherever that went.
    unwatch();
    m_watchedFolder = folder;
    m_watchedError = open.error();
    m_watchedIdentity = open.identity();
    if (folder.isEmpty())
        return false;
    if (const QString parent = QFileInfo(folder).absolutePath(); parent != QFileInfo(folder).absoluteFilePath())
        m_parentWatcher.addPath(parent);
    // A folder that can't be watched is read again for every job.
    return open.error() == 0 && m_watcher.addPath(folder);
}

void PreviewModel::unwatch()
{
    for (QFileSystemWatcher *watcher : {&m_watcher, &m_parentWatcher}) {
        if (const QStringList watched = watcher->directories(); !watched.isEmpty())
            watcher->removePaths(watched);
    }
    m_watchedFolder.clear();
    m_watchedError = 0;
    m_watchedIdentity = FileIdentity();
}

void PreviewModel::accept(const std::shared_ptr<Result> &result)
{
    m_computing = false;
    // A folder read is kept only when no change on disk can have followed it unseen.
    if (result->snapshot && result->watched && result->diskGeneration == m_diskGeneration
        && result->snapshot != m_snapshot) {
        keepSnapshot(result->snapshot);
        m_snapshotFolder = result->folder;
    }
    if (result->generation != m_generation || !result->rows) {
        // Planned for an older job: drop it and plan the newest, unless the delay still runs.
        if (!m_delay.isActive())
            start();
        return;
    }
    show(result->rows);
    setPending(false);
    emit updated();
}

void PreviewModel::show(std::shared_ptr<const Rows> rows)
{
    std::shared_ptr<const Rows> previous;
    const size_t n = rows->rows.size();
    if (n > 0 && n == m_shown->rows.size() && rows->message == m_shown->message) {
        // Same rows, new names: the view repaints only what it shows.
        previous = std::exchange(m_shown, std::move(rows));
        emit dataChanged(index(0, 0), index(int(n) - 1, ColumnCount - 1));
    } else {
        beginResetModel();
        previous = std::exchange(m_shown, std::move(rows));
        endResetModel();
    }
    // Freeing 100,000 rows takes a moment; the worker does it.
    if (!previous->rows.empty())
        m_worker.start([previous = std::move(previous)]() mutable { previous.reset(); });
}

void PreviewModel::setPending(bool pending)
{
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit pendingChanged(pending);
}

void PreviewModel::keepSnapshot(Snapshot snapshot)
{
    // The entries of a large folder take a moment to free; the worker does it.
    if (Snapshot previous = std::exchange(m_snapshot, std::move(snapshot)))
        m_worker.start([previous = std::move(previous)]() mutable { previous.reset(); });
}

void PreviewModel::folderChangedOnDisk()
{
    keepSnapshot(Snapshot());
    ++m_diskGeneration;
    if (m_hasJob)
        schedule();
}

void PreviewModel::parentChangedOnDisk()
{
    // Most changes beside the folder leave it where it was.
    const OpenFolder open(m_operations, QFile::encodeName(m_watchedFolder));
    if (open.error() != m_watchedError || open.identity() != m_watchedIdentity)
        folderChangedOnDisk();
}

QString PreviewModel::message() const
{
    return m_shown->message;
}

int PreviewModel::count(ChangeStatus status) const
{
    return m_shown->counts[size_t(status)];
}

RenameChange PreviewModel::change(int row) const
{
    return m_shown->change(row);
}

QString PreviewModel::summary() const
{
    if (!m_shown->planned || !m_shown->message.isEmpty())
        return QString();
    const auto part = [this](ChangeStatus status, const QString &one, const QString &many) {
        const int n = count(status);
        return n == 0 ? QString() : (n == 1 ? one : many).arg(n);
    };
    QStringList parts = {
        part(ChangeStatus::Renamed, tr("%1 renamed"), tr("%1 renamed")),
        part(ChangeStatus::Unchanged, tr("%1 unchanged"), tr("%1 unchanged")),
        part(ChangeStatus::GetsUnderscores, tr("%1 gets underscores"), tr("%1 get underscores")),
        part(ChangeStatus::Replaces, tr("%1 replaces a file"), tr("%1 replace files")),
        part(ChangeStatus::CannotRename, tr("%1 can't be renamed"), tr("%1 can't be renamed")),
    };
    parts.removeAll(QString());
    const QString selected = tr("%1 selected").arg(m_shown->rows.size());
    return parts.isEmpty() ? selected : selected + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

int PreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown->rows.size());
}

int PreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_shown->rows.size() || index.column() >= ColumnCount)
        return QVariant();
    const Rows::Row &row = m_shown->rows[size_t(index.row())];
    const auto status = ChangeStatus(row.shownStatus);
    if (role == StatusRole)
        return int(status);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (index.column()) {
    case CurrentNameColumn:
        return m_shown->entries[row.entry].shownName();
    case NewNameColumn:
        return QString::fromUtf8(m_shown->newName(row, index.row()));
    default: {
        QString text = StatusText(status);
        text[0] = text[0].toUpper();
        if (status == ChangeStatus::Renamed || status == ChangeStatus::Unchanged)
            return text;
        const QString note = ChangeNote(m_shown->change(index.row()));
        return note.isEmpty() ? text : text + QStringLiteral(": ") + note;
    }
    }
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case CurrentNameColumn:
        return tr("Current Name");
    case NewNameColumn:
        return tr("New Name");
    case StatusColumn:
        return tr("Status");
    default:
        return QVariant();
    }
}
