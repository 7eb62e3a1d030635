#include "core/renamerun.h"

#include "core/nametable.h"
#include "core/quickplan.h"
#include "core/renameplan.h"
#include "core/renamevalidation.h"
#include "core/runapply.h"
#include "core/runrecorder.h"

#include <QHash>
#include <cstring>
#include <vector>

namespace {

QString filterExtensionAfter(const RenameJob &job)
{
    if (TraitsOf(job.type).filterFollowsExtension && job.filterOn && job.newExtension != job.filterExtension)
        return job.newExtension;
    return job.filterExtension;
}

// Where no new name can meet a name of the folder, the plan needs no index of
// them (a million files' run holds some 80 MB less). Either way the folder's
// entries go as soon as the plan no longer needs them.
RenamePlan planRun(RenameJob &job, RunFolder &folder)
{
    if (const auto quick = QuickPlan::For(job, folder.entries(), folder.everyListedFilePresent())) {
        folder.releaseEntries();
        job.entries = QList<FileEntry>(); // the quick plan holds them now
        return quick->takePlan();
    }
    RenamePlan plan = PlanRename(job, folder.entries());
    folder.releaseEntries();
    return plan;
}

// Plans against the folder as it was read under the lock, then applies the plan.
std::optional<RenameOutcome> runInFolder(RenameJob &job, RenameObserver &observer, RunFolder &folder,
                                         FileOperations &operations, RunMode mode, const RunHistory *history)
{
    if (folder.error() != 0) {
        observer.refused(RefusalMessage::kFolderUnreadable.arg(job.folder, ErrorText(folder.error())));
        return std::nullopt;
    }
    const qsizetype entryCount = job.entries.size();
    RenamePlan plan = planRun(job, folder);
    // The changes carry every name from here on: the job's entries go (when
    // the caller handed them over), a million of them some 56 MB.
    job.entries = QList<FileEntry>();
    job.numberingOrder = {};
    std::optional<QString> recordProblem;
    if (mode == RunMode::Apply) {
        // Journal the plan, flushed to disk, before the first rename.
        RunRecorder recorder(history);
        if (folder.fd() >= 0) {
            if (const std::optional<QString> problem = recorder.begin(folder.fd(), job.folderPath(), plan.changes)) {
                observer.refused(RefusalMessage::kNotRecorded.arg(*problem));
                return std::nullopt;
            }
        }
        const double n = double(entryCount);
        ApplyRenamePlan(entryCount, plan, operations, folder.fd(), recorder,
                        [&](qsizetype i) { observer.progressChanged(float((double(i) + 1.0) / n * 100.0)); });
        recordProblem = recorder.finish();
    }

    RenameOutcome outcome;
    if (recordProblem)
        outcome.recordProblem = *recordProblem;
    outcome.filterExtensionAfter = filterExtensionAfter(job);
    outcome.startNumberAfter = job.rememberStartNumber ? plan.counterAfter : job.startNumber;
    outcome.changes = std::move(plan.changes);
    return outcome;
}

} // namespace

RunFolder::RunFolder(FileOperations &operations, const QByteArray &path)
    : m_operations(operations)
    , m_folder(operations, path)
    , m_error(m_folder.error())
{ }

void RunFolder::shareNames(const QList<FileEntry> &listed)
{
    m_everyListedFilePresent = ShareNames(m_entries, listed) == listed.size();
}

qsizetype ShareNames(QList<FolderEntry> &entries, const QList<FileEntry> &listed)
{
    const auto nameAt = [&listed](qsizetype i) -> const QByteArray & { return listed[i].nativeName; };
    const NameTable table(listed.size(), nameAt);
    qsizetype plainFiles = 0;
    for (FolderEntry &entry : entries) {
        if (const qsizetype at = table.find(entry.name, nameAt); at >= 0) {
            entry.name = listed[at].nativeName;
            plainFiles += entry.isPlainFile;
        }
    }
    return plainFiles;
}

int RunFolder::read()
{
    if (m_error == 0)
        m_error = m_operations.readFolder(m_folder.fd(), m_entries);
    return m_error;
}

std::optional<RenameOutcome> RenameNow(RenameJob job, RenameObserver &observer, FileOperations &operations,
                                       RunMode mode, int lockWaitMs, const RunHistory *history)
{
    if (const std::optional<QString> message = ValidateRenameJob(job)) {
        observer.refused(*message);
        return std::nullopt;
    }

    // Open the folder once and refuse one that is not the folder listed; hold
    // the run lock from reading the folder to the last rename.
    RunFolder folder(operations, job.folderPath());
    if (folder.error() == 0 && job.listedFolder && folder.identity() != *job.listedFolder) {
        observer.refused(RefusalMessage::kFolderChanged);
        return std::nullopt;
    }
    if (folder.error() == 0 && !folder.lock(lockWaitMs)) {
        observer.refused(RefusalMessage::kAnotherRun);
        return std::nullopt;
    }
    folder.read();
    // The window's list holds the same names; 100,000 of them needn't be held twice.
    folder.shareNames(job.entries);
    return runInFolder(job, observer, folder, operations, mode, history);
}

std::optional<RenameOutcome> RenameNow(RenameJob job, RenameObserver &observer, RunFolder &folder,
                                       FileOperations &operations, RunMode mode, const RunHistory *history)
{
    if (const std::optional<QString> message = ValidateRenameJob(job)) {
        observer.refused(*message);
        return std::nullopt;
    }
    return runInFolder(job, observer, folder, operations, mode, history);
}
