#include "core/running/renamerun.h"

#include "core/filesystem/nametable.h"
#include "core/naming/stepchain.h"
#include "core/running/runapply.h"
#include "core/running/runrecorder.h"

#include <algorithm>

namespace {

QString filterExtensionAfter(const RenameJob &job)
{
    const RenameStep *step = ExtensionSettingStep(job.steps);
    if (step && job.filterOn && step->newExtension != job.filterExtension)
        return step->newExtension;
    return job.filterExtension;
}

// Passes a reading of the dates on to the observer.
DateProgress datesProgress(RenameObserver &observer)
{
    // Holds the observer by reference, so the observer must outlive the returned function.
    return [&observer](qsizetype done, qsizetype total) { observer.readingDates(done, total); };
}

// Plans in the folder, then applies the plan. The folder's entries go as
// soon as the plan no longer needs them, and a quick plan needs none.
std::optional<RenameOutcome> runInFolder(RenameJob &job, RenameObserver &observer, RunFolder &folder,
                                         FileOperations &operations, const RunSettings &settings)
{
    const PlanContext context{operations, settings.history, settings.dateCache, {}, datesProgress(observer)};
    JobPlan planned = PlanJob(job, folder, context);
    if (planned.refusal) {
        observer.refused(*planned.refusal);
        return std::nullopt;
    }
    const std::vector<quint32> directoryOrder
        = settings.mode == RunMode::Apply ? EntriesInDirectoryOrder(job.entries, folder.entries())
                                          : std::vector<quint32>();
    folder.releaseEntries();
    const qsizetype entryCount = job.entries.size();
    // The changes carry every name from here on: the job's entries go (when
    // the caller handed them over), a million of them some 56 MB.
    job.entries = QList<FileEntry>();
    planned.reading = {};
    RenamePlan plan = planned.quick ? std::exchange(planned.quick, nullptr)->takePlan() : std::move(planned.plan);

    std::optional<QString> recordProblem;
    if (settings.mode == RunMode::Apply) {
        // Journal the plan, flushed to disk, before the first rename.
        RunRecorder recorder(operations, settings.history);
        if (folder.fd() >= 0) {
            if (const std::optional<QString> problem = recorder.begin(folder.fd(), job.folderPath(), plan.changes,
                                                                            int(job.steps.size()))) {
                observer.refused(RefusalMessage::kNotRecorded.arg(*problem));
                return std::nullopt;
            }
        }
        const double n = double(entryCount);
        const bool settled = ApplyRenamePlan(
            entryCount, plan, operations, folder.fd(), recorder,
            [&](qsizetype i) { observer.progressChanged(float((double(i) + 1.0) / n * 100.0)); }, directoryOrder);
        const auto counted = [&plan](RenameChange::Status status) {
            return std::count_if(plan.changes.cbegin(), plan.changes.cend(),
                                 [status](const RenameChange &c) { return c.status == status; });
        };
        // A file left under a temporary name: the run stays interrupted, so
        // that recovery finds that name and ends it.
        if (settled)
            recordProblem = recorder.finish(counted(RenameChange::Status::Renamed) > 0,
                                            counted(RenameChange::Status::Failed));
    }

    RenameOutcome outcome;
    if (recordProblem)
        outcome.recordProblem = *recordProblem;
    outcome.filterExtensionAfter = filterExtensionAfter(job);
    outcome.startNumberAfter = job.rememberStartNumber ? plan.counterAfter : job.startNumber;
    outcome.changes = std::move(plan.changes);
    outcome.dates = std::move(planned.dates);
    return outcome;
}

} // namespace

RunFolder::RunFolder(FileOperations &operations, const QByteArray &path, int lockWaitMs)
    : m_operations(operations)
    , m_folder(operations, path)
    , m_lockWaitMs(lockWaitMs)
    , m_error(m_folder.error())
{ }

bool RunFolder::lock()
{
    // Once held, the lock is not asked for again; after a failed try the next call waits anew.
    if (!m_locked)
        m_locked = m_folder.lock(m_lockWaitMs);
    return m_locked;
}

int RunFolder::read()
{
    // An error from opening the folder is returned without reading. m_read is set first, so a
    // failed reading is not repeated and its error stays.
    if (m_error == 0 && !m_read) {
        m_read = true;
        m_error = m_operations.readFolder(m_folder.fd(), m_entries);
        if (m_error == 0 && m_shareWith)
            shareNames(*m_shareWith);
    }
    return m_error;
}

void RunFolder::shareNames(const QList<FileEntry> &listed)
{
    // With 3 files listed and one of them now a folder, 2 plain files are counted and this is
    // false.
    m_everyListedFilePresent = ShareNames(m_entries, listed) == listed.size();
}

qsizetype ShareNames(QList<FolderEntry> &entries, const QList<FileEntry> &listed)
{
    // The return type is spelled out because a lambda would otherwise return a copy of the name at
    // each lookup.
    const auto nameAt = [&listed](qsizetype i) -> const QByteArray & { return listed[i].nativeName; };
    const NameTable table(listed.size(), nameAt);
    qsizetype plainFiles = 0;
    for (FolderEntry &entry : entries) {
        if (const qsizetype at = table.find(entry.name, nameAt); at >= 0) {
            // The bytes are equal, so nothing changes but the storage: QByteArray shares its data
            // on assignment and the entry's own copy is freed.
            entry.name = listed[at].nativeName;
            plainFiles += entry.isPlainFile;
        }
    }
    return plainFiles;
}

std::optional<RenameOutcome> RenameNow(RenameJob job, RenameObserver &observer, FileOperations &operations,
                                       const RunSettings &settings)
{
    // The job is this function's own copy and outlives folder, which keeps a pointer to its
    // entries from the next call on.
    RunFolder folder(operations, job.folderPath(), settings.lockWaitMs);
    // The window's list holds the same names; 100,000 of them needn't be held twice.
    folder.shareNamesOnReading(&job.entries);
    return runInFolder(job, observer, folder, operations, settings);
}

std::optional<RenameOutcome> RenameNow(RenameJob job, RenameObserver &observer, RunFolder &folder,
                                       FileOperations &operations, const RunSettings &settings)
{
    return runInFolder(job, observer, folder, operations, settings);
}
