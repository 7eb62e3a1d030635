#include "core/renamerun.h"

#include "core/renameplan.h"
#include "core/renamevalidation.h"
#include "core/runrecorder.h"

QString FilterExtensionAfter(const RenameJob &job)
{
    const int type = job.intRenamingType;
    const bool followsExtension
        = type == RenamingType::None || type == RenamingType::NameAndExtension || type == RenamingType::ExtensionOnly;
    if (followsExtension && job.blnFilterOn && job.strNewExtension != job.strFilterExtension)
        return job.strNewExtension;
    return job.strFilterExtension;
}

std::optional<RenameOutcome> RenameNow(const RenameJob &job, RenameObserver &observer, FileOperations &operations,
                                       const QList<FolderEntry> *snapshot, const RunHistory *history)
{
    if (const std::optional<QString> message = ValidateRenameJob(job)) {
        observer.refused(*message);
        return std::nullopt;
    }

    RenamePlan plan = PlanRename(job, operations, snapshot);
    const double n = double(job.colEntries.size());
    RunRecorder recorder(history);
    const std::optional<QString> unrecorded = ApplyRenamePlan(job, plan, operations, recorder, [&](qsizetype i) {
        observer.progressChanged(float((double(i) + 1.0) / n * 100.0));
    });
    if (unrecorded) {
        observer.refused(RefusalMessage::kNotRecorded.arg(*unrecorded));
        return std::nullopt;
    }

    RenameOutcome outcome;
    outcome.strFilterExtensionAfter = FilterExtensionAfter(job);
    outcome.strStartNumberAfter = job.blnRememberStartNumber ? plan.counterAfter : job.strStartNumber;
    outcome.changes = std::move(plan.changes);
    return outcome;
}
