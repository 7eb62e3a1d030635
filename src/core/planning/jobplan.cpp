#include "core/planning/jobplan.h"

#include "core/naming/renamevalidation.h"
#include "core/naming/stepchain.h"
#include "core/planning/patternfacts.h"
#include "core/records/runrecovery.h"
#include "core/records/trash.h"

namespace {

JobPlan refused(QString message)
{
    JobPlan plan;
    plan.refusal = std::move(message);
    return plan;
}

std::optional<QString> interruptedRunRefusal(const RunHistory *history, int folderFd)
{
    if (!history)
        return std::nullopt;
    const QList<RunHistory::Entry> runs = InterruptedRuns(*history, folderFd);
    if (runs.isEmpty())
        return std::nullopt;
    // Only the first run found is named, even when several wait.
    return RefusalMessage::kInterruptedRun.arg(runs.first().run.id);
}

} // namespace

JobPlan PlanJob(const RenameJob &job, PlanFolder &folder, const PlanContext &context, const PlanSink *sink)
{
    if (const std::optional<QString> message = ValidateRenameJob(job))
        return refused(*message);
    if (SelectedCount(job.entries) == 0) {
        JobPlan nothing;
        nothing.plan.counterAfter = job.startNumber; // no file took a number
        return nothing;
    }

    if (folder.openError() != 0)
        return refused(FolderRefusal(job.folder, folder.openError()));
    if (job.listedFolder && folder.identity() != *job.listedFolder)
        return refused(RefusalMessage::kFolderChanged);
    if (!folder.lock())
        return refused(RefusalMessage::kAnotherRun);
    if (const std::optional<QString> message = interruptedRunRefusal(context.history, folder.fd()))
        return refused(*message);
    if (const int error = folder.read())
        return refused(FolderRefusal(job.folder, error));

    const DriveLimits drive = DriveLimitsOf(folder.fd());
    JobPlan planned;
    JobReading &reading = planned.reading;
    reading.driveNames = drive.names;
    // Names that hold no counter are the same in any order: numbered by name,
    // no date is read for nothing (and the preview shows no date column).
    reading.numberBy = ChainWritesCounter(job.steps) ? job.numberBy : NumberOrder::Name;
    planned.dates = NumberByDate(context.operations, job, reading, folder.fd(), context.dateCache, context.stop,
                                 context.datesProgress);
    if (const PatternNeeds needs = ChainPatternNeeds(job.steps); needs.anyPattern)
        ReadPatternFacts(context.operations, job, needs, folder.fd(), reading, context.dateCache, context.stop,
                         context.datesProgress, planned.dates);
    if (context.stop.stop_requested()) {
        planned.stopped = true;
        return planned;
    }
    // A FAT drive's folder must have room for the longer names: the full plan
    // adds up what each rename asks. Renames there take milliseconds each,
    // so the quick plan would spare nothing.
    const std::optional<quint64> &fatRoom = drive.fatRoom;
    if (!fatRoom && (planned.quick = QuickPlan::For(job, reading, folder.entries(), folder.everyListedFilePresent())))
        return planned;
    quint64 growth = 0;
    // Whether a Trash can take the files in the way, asked with the first one.
    std::optional<std::optional<QString>> noTrash;
    // Each planned change against what the drive can take: a Trash for the
    // file in the way, room in a FAT folder for a longer name.
    const auto checkRoom = [&](RenameChange &change) {
        if (change.status != RenameChange::Status::Planned)
            return;
        // Where no Trash can take the file in the way, the run fails the
        // change before its first rename: the plan says so already.
        if (!change.replaces().isEmpty()) {
            if (!noTrash) {
                const QByteArray real = RealPathOf(folder.fd());
                noTrash = Trash::problemFor(context.operations, folder.fd(), real.isEmpty() ? job.folderPath() : real);
            }
            if (*noTrash) {
                change.status = RenameChange::Status::Failed;
                change.setReason(FailureReason::kNoTrash.arg(RenameChange::displayName(change.replaces()), **noTrash));
                change.setReplaces(QByteArray());
                return;
            }
        }
        if (fatRoom)
            growth += FatGrowthOf(change.from, change.to);
    };
    if (sink) {
        const PlanSink checked{[&](RenameChange &&change) {
                                   checkRoom(change);
                                   sink->take(std::move(change));
                               },
                               [&] {
                                   growth = 0;
                                   sink->discard();
                               }};
        planned.plan = PlanRename(job, reading, folder.entries(), checked.take, context.stop, checked.discard);
    } else {
        planned.plan = PlanRename(job, reading, folder.entries(), context.stop);
        for (RenameChange &change : planned.plan.changes)
            checkRoom(change);
    }
    planned.stopped = context.stop.stop_requested();
    if (!planned.stopped && fatRoom && growth > *fatRoom)
        return refused(RefusalMessage::kDriveTooFull.text());
    return planned;
}
