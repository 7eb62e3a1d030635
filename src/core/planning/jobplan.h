// One plan for every caller: the run, the dry run and the preview all plan a
// job here, through the same steps in the same order, so that what the
// preview shows is what the run does.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"
#include "core/planning/datereading.h"
#include "core/planning/quickplan.h"
#include "core/planning/renameplan.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class RunHistory;

// The folder a job is planned in, as its caller holds it: the run opens it,
// locks it and reads it under the lock; the preview takes no lock and may
// offer a reading it already has.
class PlanFolder
{
public:
    virtual ~PlanFolder() = default;
    virtual int openError() const = 0; // errno of opening, 0 when open
    virtual int fd() const = 0;
    virtual FileIdentity identity() const = 0;
    // The run lock, held until the folder closes. False when another run holds it.
    virtual bool lock() = 0;
    // Every entry of the folder; 0 or the errno of reading. Read once.
    virtual int read() = 0;
    virtual const QList<FolderEntry> &entries() const = 0;
    // Whether every entry of the job is among entries() as a plain file.
    virtual bool everyListedFilePresent() const = 0;
};

// What planning needs besides the job and its folder.
struct PlanContext
{
    FileOperations &operations;
    // Where interrupted runs are looked up: a folder one of them waits in is
    // refused. None: not looked up (tests of the walk alone).
    const RunHistory *history = nullptr;
    DateCache *dateCache = nullptr; // dates taken read before
    std::stop_token stop; // a plan no longer wanted gives up early
    DateProgress datesProgress; // while the numbering order's dates are read
};

// Where a full plan's changes go as they are planned (see PlanRename); none:
// into the plan.
struct PlanSink
{
    std::function<void(RenameChange &&change)> take;
    std::function<void()> discard;
};

struct JobPlan
{
    std::optional<QString> refusal; // the job is refused: nothing else is set
    bool stopped = false; // the stop was requested: nothing may be used
    JobReading reading; // what was read for the job before its files were named
    std::vector<FileDate> dates; // numbered by date: each entry's date, by entry index
    // Set where every new name is known to be free (see QuickPlan); the plan
    // is then empty and the caller makes the changes from this one.
    std::shared_ptr<QuickPlan> quick;
    RenamePlan plan; // the full plan otherwise (its changes in the sink when there is one)
};

// Plans `job` in `folder`, step by step: the job is checked; with no file
// selected the plan is empty and the folder untouched; the folder must be the
// one listed, its run lock free and no interrupted run of it waiting; it is
// read; the files are put in their numbering order (their dates read when
// the order is by date); then every file's new name is planned, quick where
// that gives the same answer. Every refusal of a run comes from here, with
// the same message for every caller. Touches no file.
JobPlan PlanJob(const RenameJob &job, PlanFolder &folder, const PlanContext &context, const PlanSink *sink = nullptr);

namespace RefusalMessage {
inline constexpr CoreMessage kDriveTooFull{QT_TRANSLATE_NOOP(
    "CoreText", "This drive is too full for the longer names: its folder would need more room than is left, and "
                "files could be lost. Make room on the drive, then rename again.")};
// %1: the run's id.
inline constexpr CoreMessage kInterruptedRun{QT_TRANSLATE_NOOP(
    "CoreText", "An earlier run in this folder was interrupted (run %1). Finish it or undo it, then rename again.")};
}
