#include "core/renamerun.h"

#include "core/renameplan.h"
#include "core/renamevalidation.h"

namespace {

QString filterExtensionAfter(const RenameJob &job)
{
    if (TraitsOf(job.type).filterFollowsExtension && job.filterOn && job.newExtension != job.filterExtension)
        return job.newExtension;
    return job.filterExtension;
}

} // namespace

std::optional<RenameOutcome> RenameNow(const RenameJob &job, RenameObserver &observer, FileOperations &operations,
                                       const QList<FolderEntry> *snapshot, RunMode mode)
{
    if (const std::optional<QString> message = ValidateRenameJob(job)) {
        observer.refused(*message);
        return std::nullopt;
    }

    RenamePlan plan = PlanRename(job, operations, snapshot);
    if (mode == RunMode::Apply) {
        const double n = double(job.entries.size());
        ApplyRenamePlan(job, plan, operations,
                        [&](qsizetype i) { observer.progressChanged(float((double(i) + 1.0) / n * 100.0)); });
    }

    RenameOutcome outcome;
    outcome.filterExtensionAfter = filterExtensionAfter(job);
    outcome.startNumberAfter = job.rememberStartNumber ? plan.counterAfter : job.startNumber;
    outcome.changes = std::move(plan.changes);
    return outcome;
}
