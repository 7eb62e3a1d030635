#include "models/previewplanner.h"

#include "core/renameplan.h"
#include "core/renamerun.h"
#include "core/renamevalidation.h"

#include <QFile>
#include <malloc.h>

namespace {

// A listing, told by its first name's bytes: reading the list again makes new ones.
const char *listingOf(const QList<FileEntry> &listed)
{
    return listed.isEmpty() ? nullptr : listed.first().nativeName.constData();
}

} // namespace

// Most of a folder's names are its listed files' names: sharing their bytes
// saves a copy of every name while the preview is open.
void PreviewPlanner::shareNames(FolderSnapshot &snapshot, const QList<FileEntry> &listed)
{
    snapshot.sharesWith = listingOf(listed);
    snapshot.everyListedFilePresent = ShareNames(snapshot.entries, listed) == listed.size();
}

struct PreviewPlanner::Result
{
    quint64 generation = 0;
    quint64 diskGeneration = 0;
    bool watched = false; // the folder was watched before it was read
    QString folder;
    Snapshot snapshot; // the folder's entries the rows were planned against
    std::shared_ptr<const PreviewRows> rows; // none when the plan was stopped
    // The list's reading, when the plan ended before it came to the folder
    // (a refused job, nothing selected): kept for the next job.
    FolderReading unusedReading;
};

PreviewPlanner::PreviewPlanner(FileOperations &operations, QObject *parent)
    : QObject(parent)
    , m_operations(operations)
    , m_dateCache(std::make_shared<DateCache>())
    , m_watch(new FolderWatch(operations))
{
    m_delay.setSingleShot(true);
    // Long enough to gather the several signals of one change (a key held
    // down, a new folder); a plan that a newer job overtakes is stopped anyway.
    m_delay.setInterval(15);
    connect(&m_delay, &QTimer::timeout, this, &PreviewPlanner::start);
    connect(m_watch, &FolderWatch::changed, this, &PreviewPlanner::folderChangedOnDisk);
    m_watch->moveToThread(&m_watchThread);
    connect(&m_watchThread, &QThread::finished, m_watch, &QObject::deleteLater);
    m_watchThread.start();
    m_worker.setMaxThreadCount(1);
}

PreviewPlanner::~PreviewPlanner()
{
    m_stop.request_stop();
    m_worker.waitForDone();
    m_watchThread.quit();
    m_watchThread.wait();
}

void PreviewPlanner::unwatch()
{
    QMetaObject::invokeMethod(m_watch, &FolderWatch::unwatch, Qt::QueuedConnection);
}

void PreviewPlanner::setJob(const RenameJob &job)
{
    m_job = job;
    m_entries.reset();
    schedule();
}

void PreviewPlanner::setJob(const RenameJob &job, std::shared_ptr<const ListedEntries> entries, FolderReading reading)
{
    m_job = job;
    m_entries = std::move(entries);
    if (!reading.entries.isEmpty())
        dispose(std::exchange(m_reading, std::move(reading)));
    schedule();
}

void PreviewPlanner::schedule()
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

void PreviewPlanner::clear(std::shared_ptr<const ListedEntries> entries)
{
    ++m_generation;
    m_stop.request_stop();
    m_delay.stop();
    m_hasJob = false;
    m_job = RenameJob();
    // The last hold on a million entries takes a while to let go: the worker does it.
    m_worker.start([held = std::exchange(m_entries, {}), entries = std::move(entries)]() mutable {
        held.reset();
        entries.reset();
    });
    dispose(std::exchange(m_reading, FolderReading()));
    keepSnapshot(Snapshot());
    m_snapshotFolder.clear();
    unwatch();
    // Unwatched from now on: a folder read by a plan still under way may be
    // out of date by the time it comes back, so it is not kept.
    ++m_diskGeneration;
    emit rowsPlanned(std::make_shared<const PreviewRows>());
    setPending(false);
}

void PreviewPlanner::waitForFreed()
{
    m_worker.waitForDone();
    // The worker's heap would keep the pages for itself.
    malloc_trim(0);
}

std::shared_ptr<PreviewPlanner::Result> PreviewPlanner::compute(RenameJob job, const Snapshot &known,
                                                                FolderReading offered, FileOperations &operations,
                                                                DateCache *cache, std::stop_token stop,
                                                                const DateProgress &progress)
{
    auto result = std::make_shared<Result>();
    result->unusedReading = std::move(offered);
    auto rows = std::make_shared<PreviewRows>();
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
    // The list's own reading, while the folder is as it was then: a million
    // entries needn't be read again, and the listed files already share their bytes.
    FolderReading &reading = result->unusedReading;
    if (error == 0 && !reading.entries.isEmpty() && reading.isCurrent(operations, folder.fd())) {
        auto listed = std::make_shared<FolderSnapshot>();
        listed->identity = folder.identity();
        listed->entries = std::move(reading.entries);
        listed->sharesWith = listingOf(job.entries);
        listed->everyListedFilePresent = true;
        snapshot = std::move(listed);
    }
    reading = FolderReading(); // taken, or out of date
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

    rows->numberBy = job.numberBy;
    rows->dates = NumberByDate(job, folder.fd(), cache, stop, progress);
    if (stop.stop_requested()) {
        result->rows.reset();
        return result;
    }
    // Names no file of the folder starts with: every file is simply renamed,
    // and the view makes the rows it shows. Planning them all could take
    // seconds with a million files.
    if (auto quick = QuickPlan::For(job, snapshot->entries, snapshot->everyListedFilePresent)) {
        rows->takeQuickPlan(std::move(quick));
        rows->entries = std::move(job.entries);
        return result;
    }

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

void PreviewPlanner::start()
{
    // One plan at a time: when it is done, accept() starts the newest job.
    if (m_computing || !m_hasJob)
        return;
    m_computing = true;
    m_stop = std::stop_source();
    const Snapshot snapshot = m_snapshotFolder == m_job.folder ? m_snapshot : Snapshot();
    // Dates of another folder's files won't be asked for again soon.
    if (m_dateCacheFolder != m_job.folder) {
        m_dateCache->clear();
        m_dateCacheFolder = m_job.folder;
    }
    const DateProgress progress = [this, generation = m_generation](qsizetype done, qsizetype total) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, done, total] {
                if (generation == m_generation)
                    emit readingDates(done, total);
            },
            Qt::QueuedConnection);
    };
    m_worker.start([this, job = m_job, entries = m_entries, snapshot,
                    reading = std::exchange(m_reading, FolderReading()), generation = m_generation,
                    diskGeneration = m_diskGeneration, operations = &m_operations, cache = m_dateCache, progress,
                    stop = m_stop.get_token(), watch = m_watch]() mutable {
        // Watched before it is read, so no change on disk slips between the two.
        bool watched = false;
        QMetaObject::invokeMethod(
            watch, [&] { watched = watch->watch(job.folder); }, Qt::BlockingQueuedConnection);
        if (entries)
            job.entries = entries->entries();
        std::shared_ptr<Result> result
            = compute(std::move(job), snapshot, std::move(reading), *operations, cache.get(), stop, progress);
        result->generation = generation;
        result->diskGeneration = diskGeneration;
        result->watched = watched;
        QMetaObject::invokeMethod(
            this, [this, result]() mutable { accept(std::move(result)); }, Qt::QueuedConnection);
    });
}

void PreviewPlanner::accept(std::shared_ptr<Result> result)
{
    m_computing = false;
    // A plan under way when the planner was cleared may have watched the folder after clear() let it go.
    if (!m_hasJob && result->watched)
        unwatch();
    // A folder read is kept only when no change on disk can have followed it unseen.
    if (result->snapshot && result->watched && result->diskGeneration == m_diskGeneration
        && result->snapshot != m_snapshot) {
        keepSnapshot(result->snapshot);
        m_snapshotFolder = result->folder;
    }
    if (m_hasJob && m_reading.entries.isEmpty())
        m_reading = std::move(result->unusedReading);
    if (result->generation != m_generation || !result->rows) {
        // Planned for an older job: drop it (on the worker, where a run
        // started meanwhile waits for it and reuses its memory) and plan the
        // newest, unless the delay still runs.
        m_worker.start([result = std::move(result)]() mutable { result.reset(); });
        if (!m_delay.isActive())
            start();
        return;
    }
    dispose(std::move(result->unusedReading));
    emit rowsPlanned(result->rows);
    const bool changedMeanwhile = result->diskGeneration != m_diskGeneration;
    if (!changedMeanwhile)
        setPending(false);
    emit jobDone();
    // The folder changed while it was planned: the rows show it as it was
    // read, and the next plan follows at once.
    if (changedMeanwhile && !m_delay.isActive())
        m_delay.start();
}

void PreviewPlanner::setPending(bool pending)
{
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit pendingChanged(pending);
}

void PreviewPlanner::keepSnapshot(Snapshot snapshot)
{
    // The entries of a large folder take a moment to free; the worker does it.
    if (Snapshot previous = std::exchange(m_snapshot, std::move(snapshot)))
        m_worker.start([previous = std::move(previous)]() mutable { previous.reset(); });
}

void PreviewPlanner::folderChangedOnDisk()
{
    keepSnapshot(Snapshot());
    ++m_diskGeneration;
    if (!m_hasJob)
        return;
    // A plan under way goes on: stopped at every change, it would show
    // nothing for as long as another program fills the folder. Its rows
    // show, and the next plan reads the folder again. Nor does the delay
    // start over at every change.
    setPending(true);
    if (!m_computing && !m_delay.isActive())
        m_delay.start();
}

void PreviewPlanner::dispose(std::shared_ptr<const PreviewRows> rows)
{
    if (rows && rows->size() > 0)
        m_worker.start([rows = std::move(rows)]() mutable { rows.reset(); });
}

void PreviewPlanner::dispose(FolderReading reading)
{
    if (!reading.entries.isEmpty())
        m_worker.start([reading = std::move(reading)]() mutable { reading = FolderReading(); });
}
