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
                                       const QList<FolderEntry> *snapshot, RunMode mode, const RunHistory *history)
{
    if (const std::optional<QString> message = ValidateRenameJob(job)) {
        observer.refused(*message);
        return std::nullopt;
    }

    RenamePlan plan = PlanRename(job, operations, snapshot);
    if (mode == RunMode::Apply) {
        const double n = double(job.entries.size());
        RunRecorder recorder(history);
        const std::optional<QString> unrecorded = ApplyRenamePlan(job, plan, operations, recorder, [&](qsizetype i) {
            observer.progressChanged(float((double(i) + 1.0) / n * 100.0));
        });
        if (unrecorded) {
            observer.refused(RefusalMessage::kNotRecorded.arg(*unrecorded));
            return std::nullopt;
        }
    }

    RenameOutcome outcome;
    outcome.filterExtensionAfter = filterExtensionAfter(job);
    outcome.startNumberAfter = job.rememberStartNumber ? plan.counterAfter : job.startNumber;
    outcome.changes = std::move(plan.changes);
    return outcome;
}
