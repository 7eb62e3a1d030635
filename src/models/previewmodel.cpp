#include "models/previewmodel.h"

#include "core/renameplan.h"
#include "core/renamevalidation.h"

#include <QFile>
#include <cstring>

struct PreviewModel::Result
{
    quint64 generation = 0;
    quint64 diskGeneration = 0;
    QString folder;
    QString message;
    QList<RenameChange> rows;
    std::array<int, 5> counts{};
    Snapshot snapshot; // the folder's entries the rows were planned against
};

PreviewModel::PreviewModel(QObject *parent, FileOperations &operations)
    : QAbstractTableModel(parent)
    , m_operations(operations)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(80);
    connect(&m_delay, &QTimer::timeout, this, &PreviewModel::start);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &PreviewModel::folderChangedOnDisk);
    m_worker.setMaxThreadCount(1);
}

PreviewModel::~PreviewModel()
{
    m_worker.waitForDone();
}

void PreviewModel::setJob(const RenameJob &job)
{
    m_job = job;
    ++m_generation;
    setPending(true);
    if (!m_hasJob) {
        m_hasJob = true;
        start();
    } else {
        m_delay.start();
    }
}

std::shared_ptr<PreviewModel::Result> PreviewModel::compute(const RenameJob &job, Snapshot snapshot,
                                                            FileOperations &operations)
{
    auto result = std::make_shared<Result>();
    result->folder = job.folder;
    if (const std::optional<QString> refusal = ValidateRenameJob(job)) {
        result->message = *refusal;
        return result;
    }
    const bool anySelected
        = std::any_of(job.entries.cbegin(), job.entries.cend(), [](const FileEntry &e) { return e.selected; });
    if (!anySelected)
        return result;
    // Opened every time, so a folder that went away or was replaced shows at
    // once; only read (no run lock, so a preview never holds up a run).
    const OpenFolder folder(operations, QFile::encodeName(job.folder));
    int error = folder.error();
    if (error == 0 && job.listedFolder && folder.identity() != *job.listedFolder) {
        result->message = RefusalMessage::kFolderChanged;
        return result;
    }
    if (error == 0 && (!snapshot || snapshot->identity != folder.identity())) {
        auto read = std::make_shared<FolderSnapshot>();
        read->identity = folder.identity();
        error = operations.readFolder(folder.fd(), read->entries);
        snapshot = std::move(read);
    }
    if (error != 0) {
        result->message
            = tr("The folder %1 can't be read: %2").arg(job.folder, QString::fromLocal8Bit(std::strerror(error)));
        return result;
    }
    result->snapshot = snapshot;
    RenamePlan plan = PlanRename(job, snapshot->entries);
    result->rows = std::move(plan.changes);
    for (const RenameChange &change : std::as_const(result->rows))
        ++result->counts[size_t(StatusOf(change))];
    return result;
}

void PreviewModel::start()
{
    // One plan at a time: when it is done, accept() starts the newest job.
    if (m_computing || !m_hasJob)
        return;
    m_computing = true;
    const quint64 generation = m_generation;
    const quint64 diskGeneration = m_diskGeneration;
    const Snapshot snapshot = m_snapshotFolder == m_job.folder ? m_snapshot : Snapshot();
    FileOperations *operations = &m_operations;
    m_worker.start([this, job = m_job, snapshot, generation, diskGeneration, operations] {
        std::shared_ptr<Result> result = compute(job, snapshot, *operations);
        result->generation = generation;
        result->diskGeneration = diskGeneration;
        QMetaObject::invokeMethod(
            this, [this, result] { accept(result); }, Qt::QueuedConnection);
    });
}

void PreviewModel::accept(const std::shared_ptr<Result> &result)
{
    m_computing = false;
    // A folder read before the last change on disk is not kept.
    if (result->snapshot && result->diskGeneration == m_diskGeneration && result->snapshot != m_snapshot) {
        if (m_snapshotFolder != result->folder) {
            if (!m_snapshotFolder.isEmpty())
                m_watcher.removePath(m_snapshotFolder);
            m_watcher.addPath(result->folder);
        }
        m_snapshot = result->snapshot;
        m_snapshotFolder = result->folder;
    }
    if (result->generation != m_generation) {
        // Planned for an older job: drop it and plan the newest, unless the delay still runs.
        if (!m_delay.isActive())
            start();
        return;
    }

    QList<RenameChange> previous;
    if (result->rows.size() == m_rows.size() && result->message == m_message && !m_rows.isEmpty()) {
        // Same rows, new names: the view repaints only what it shows.
        previous = std::exchange(m_rows, std::move(result->rows));
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
    } else {
        beginResetModel();
        previous = std::exchange(m_rows, std::move(result->rows));
        m_message = result->message;
        endResetModel();
    }
    m_counts = result->counts;
    // Freeing 100,000 rows takes a moment; the worker does it.
    if (!previous.isEmpty())
        m_worker.start([previous = std::move(previous)]() mutable { previous = QList<RenameChange>(); });
    setPending(false);
    emit updated();
}

void PreviewModel::setPending(bool pending)
{
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit pendingChanged(pending);
}

void PreviewModel::folderChangedOnDisk()
{
    m_snapshot.reset();
    ++m_diskGeneration;
    if (!m_hasJob)
        return;
    ++m_generation;
    setPending(true);
    m_delay.start();
}

QString PreviewModel::summary() const
{
    if (!m_message.isEmpty())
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
    const QString selected = tr("%1 selected").arg(m_rows.size());
    return parts.isEmpty() ? selected : selected + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

int PreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return QVariant();
    const RenameChange &change = m_rows[index.row()];
    if (role == StatusRole)
        return int(StatusOf(change));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (index.column()) {
    case CurrentNameColumn:
        return RenameChange::displayName(change.from);
    case NewNameColumn:
        return RenameChange::displayName(change.to);
    default: {
        QString text = StatusText(StatusOf(change));
        text[0] = text[0].toUpper();
        const QString note = ChangeNote(change);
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
