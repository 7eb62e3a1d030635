#include "models/previewplanner.h"

#include "core/naming/stepchain.h"
#include "core/planning/jobplan.h"
#include "core/running/renamerun.h"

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

PreviewPlanner::PreviewPlanner(FileOperations &operations, const RunHistory *history, QObject *parent)
    : QObject(parent)
    , m_operations(operations)
    , m_history(history)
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

namespace {

// The folder as the preview plans in it: opened every time, so a folder that
// went away or was replaced shows at once; only read, and with no run lock,
// so a preview never holds up a run. The list's own reading or the entries
// read for an earlier job stand in for reading it again while it is as it was.
class PreviewFolder : public PlanFolder
{
public:
    using Snapshot = std::shared_ptr<const PreviewPlanner::FolderSnapshot>;

    PreviewFolder(FileOperations &operations, const RenameJob &job, Snapshot known, FolderReading &offered)
        : m_operations(operations)
        , m_folder(operations, job.folderPath())
        , m_listed(job.entries)
        , m_snapshot(std::move(known))
        , m_offered(offered)
    { }

    int openError() const override { return m_folder.error(); }
    int fd() const override { return m_folder.fd(); }
    FileIdentity identity() const override { return m_folder.identity(); }
    bool lock() override { return true; }
    int read() override;
    const QList<FolderEntry> &entries() const override { return m_snapshot->entries; }
    bool everyListedFilePresent() const override { return m_snapshot->everyListedFilePresent; }

    // The entries planned against, once read.
    const Snapshot &snapshot() const { return m_snapshot; }

private:
    FileOperations &m_operations;
    const OpenFolder m_folder;
    const QList<FileEntry> &m_listed;
    Snapshot m_snapshot;
    FolderReading &m_offered; // taken when used, or dropped once out of date
};

int PreviewFolder::read()
{
    // The list's own reading, while the folder is as it was then: a million
    // entries needn't be read again, and the listed files already share their bytes.
    if (!m_offered.entries.isEmpty() && m_offered.isCurrent(m_operations, m_folder.fd())) {
        auto listed = std::make_shared<PreviewPlanner::FolderSnapshot>();
        listed->identity = m_folder.identity();
        listed->entries = std::move(m_offered.entries);
        listed->sharesWith = listingOf(m_listed);
        listed->everyListedFilePresent = true;
        m_snapshot = std::move(listed);
    }
    m_offered = FolderReading(); // taken, or out of date
    if (!m_snapshot || m_snapshot->identity != m_folder.identity()) {
        auto read = std::make_shared<PreviewPlanner::FolderSnapshot>();
        read->identity = m_folder.identity();
        const int error = m_operations.readFolder(m_folder.fd(), read->entries);
        if (error != 0) {
            m_snapshot.reset();
            return error;
        }
        read->entries.squeeze();
        PreviewPlanner::shareNames(*read, m_listed);
        m_snapshot = std::move(read);
    }
    // A folder read before the list was read again shares the old listing's
    // bytes; sharing the new one's lets the old go.
    if (m_snapshot->sharesWith != listingOf(m_listed)) {
        auto shared = std::make_shared<PreviewPlanner::FolderSnapshot>(*m_snapshot);
        PreviewPlanner::shareNames(*shared, m_listed);
        m_snapshot = std::move(shared);
    }
    return 0;
}

} // namespace

std::shared_ptr<PreviewPlanner::Result> PreviewPlanner::compute(RenameJob job, const Snapshot &known,
                                                                FolderReading offered, const PlanContext &context)
{
    auto result = std::make_shared<Result>();
    result->unusedReading = std::move(offered);
    auto rows = std::make_shared<PreviewRows>();
    rows->planned = true;
    result->folder = job.folder;
    result->rows = rows;

    PreviewFolder folder(context.operations, job, known, result->unusedReading);
    const qsizetype selected = SelectedCount(job.entries);
    // Each change goes into the compact rows as it is planned, so the full
    // changes of 100,000 files are never held at once.
    const PlanSink sink{[&rows, selected](RenameChange &&change) {
                            if (rows->rows.empty())
                                rows->rows.reserve(size_t(selected));
                            rows->append(std::move(change));
                        },
                        [&rows] { rows->clearRows(); }};
    JobPlan planned = PlanJob(job, folder, context, &sink);
    result->snapshot = folder.snapshot();
    if (planned.refusal) {
        rows->message = *planned.refusal;
        return result;
    }
    if (planned.stopped) {
        result->rows.reset();
        return result;
    }
    rows->numberBy = planned.reading.numberBy;
    rows->dates = std::move(planned.dates);
    if (planned.reading.facts && ChainPatternNeeds(job.steps).taken)
        rows->takenFacts = planned.reading.facts;
    // Names no file of the folder starts with: every file is simply renamed,
    // and the view makes the rows it shows. Planning them all could take
    // seconds with a million files.
    if (planned.quick)
        rows->takeQuickPlan(std::move(planned.quick));
    rows->entries = std::move(job.entries);
    if (job.steps.size() > 1) {
        job.entries = QList<FileEntry>();
        rows->chain = std::make_shared<const PreviewRows::Chain>(
            PreviewRows::Chain{std::move(job), std::move(planned.reading)});
    }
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
                    diskGeneration = m_diskGeneration, operations = &m_operations, history = m_history,
                    cache = m_dateCache, progress, stop = m_stop.get_token(), watch = m_watch]() mutable {
        // Watched before it is read, so no change on disk slips between the two.
        bool watched = false;
        QMetaObject::invokeMethod(
            watch, [&] { watched = watch->watch(job.folder); }, Qt::BlockingQueuedConnection);
        if (entries)
            job.entries = entries->entries();
        const PlanContext context{*operations, history, cache.get(), stop, progress};
        std::shared_ptr<Result> result = compute(std::move(job), snapshot, std::move(reading), context);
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
