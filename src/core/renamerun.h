// "Rename Now": validate, plan, apply, and hand the outcome back to the caller.
#pragma once

#include "core/fileoperations.h"
#include "core/renamejob.h"

class RunHistory;

#include <optional>

// How a run talks to whoever started it; the engine shows no window itself.
class RenameObserver
{
public:
    virtual ~RenameObserver() = default;
    // The run was refused before any file was touched; show the message.
    virtual void refused(const QString &message) = 0;
    // Progress on a 0..100 scale, after every entry of the list.
    virtual void progressChanged(float value) = 0;
};

enum class RunMode {
    Apply, // carry the plan out
    DryRun, // plan only: every change stays Planned (or Unchanged, Failed) and no file is touched
};

// Runs one rename. Returns nothing when the job is refused (the observer got
// the message and no file changed); otherwise the outcome, whose changes tell
// which files were renamed and which failed and why. Files that fail keep
// their old names and contents. Cost: linear in the number of entries.
//
// The folder is opened once and everything goes through that descriptor. A
// run refuses a folder that is not the one the entries were listed from, and
// holds the folder's exclusive run lock over plan and apply: a second run,
// from this or another process, waits up to lockWaitMs and is then refused.
//
// Before its first rename the run is journaled in `history`, so that it can
// be undone; a run that can't be journaled is refused. Files it replaces go
// to the Trash. Without a history (tests of the walk alone) nothing is
// journaled.
constexpr int kRunLockWaitMs = 2000;
std::optional<RenameOutcome> RenameNow(const RenameJob &job, RenameObserver &observer,
                                       FileOperations &operations = FileOperations::system(),
                                       RunMode mode = RunMode::Apply, int lockWaitMs = kRunLockWaitMs,
                                       const RunHistory *history = nullptr);

namespace RefusalMessage {
// %1: why the journal could not be written.
inline const QString kNotRecorded = QStringLiteral("The run could not be recorded, so nothing was renamed: %1");
}
