#include "core/renamerun.h"

#include "core/renameplan.h"
#include "core/renamevalidation.h"
#include "core/runrecorder.h"

namespace {

QString filterExtensionAfter(const RenameJob &job)
{
    if (TraitsOf(job.type).filterFollowsExtension && job.filterOn && job.newExtension != job.filterExtension)
        return job.newExtension;
    return job.filterExtension;
}

} // namespace

std::optional<RenameOutcome> RenameNow(const RenameJob &job, RenameObserver &observer, FileOperations &operations,
                                       RunMode mode, int lockWaitMs, const RunHistory *history)
{
    if (const std::optional<QString> message = ValidateRenameJob(job)) {
        observer.refused(*message);
        return std::nullopt;
    }

    // 1. Open the folder once; refuse one that is not the folder listed.
    // 2. Hold the run lock from reading the folder to the last rename.
    // 3. Plan against the folder as it is now, then apply.
    OpenFolder folder(operations, job.folderPath());
    if (folder.error() == 0 && job.listedFolder && folder.identity() != *job.listedFolder) {
        observer.refused(RefusalMessage::kFolderChanged);
        return std::nullopt;
    }
    if (folder.error() == 0 && !folder.lock(lockWaitMs)) {
        observer.refused(RefusalMessage::kAnotherRun);
        return std::nullopt;
    }
    QList<FolderEntry> entries;
    const int readError = folder.error() != 0 ? folder.error() : operations.readFolder(folder.fd(), entries);

    RenamePlan plan = PlanRename(job, entries);
    entries.clear();
    if (readError != 0) {
        for (RenameChange &change : plan.changes) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kFolderUnreadable;
            change.to.clear();
            change.replaces.clear();
        }
    }
    if (mode == RunMode::Apply) {
        // 4. Journal the plan, flushed to disk, before the first rename.
        RunRecorder recorder(history);
        if (folder.error() == 0) {
            if (const std::optional<QString> problem = recorder.begin(folder.fd(), job.folderPath(), plan.changes)) {
                observer.refused(RefusalMessage::kNotRecorded.arg(*problem));
                return std::nullopt;
            }
        }
        const double n = double(job.entries.size());
        ApplyRenamePlan(job, plan, operations, folder.fd(), recorder,
                        [&](qsizetype i) { observer.progressChanged(float((double(i) + 1.0) / n * 100.0)); });
        recorder.finish();
    }

    RenameOutcome outcome;
    outcome.filterExtensionAfter = filterExtensionAfter(job);
    outcome.startNumberAfter = job.rememberStartNumber ? plan.counterAfter : job.startNumber;
    outcome.changes = std::move(plan.changes);
    return outcome;
}
