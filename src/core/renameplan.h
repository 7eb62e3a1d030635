// Plans a run: every selected entry's new name, computed against a snapshot of
// the folder before any file is touched, then carries the plan out.
#pragma once

#include "core/fileoperations.h"
#include "core/renamejob.h"

#include <functional>
#include <optional>

struct RenamePlan
{
    QList<RenameChange> changes; // one per selected entry, in list order
    QString counterAfter; // the counter once every selected file took its number
};

// Walks the entries in list order exactly as the run does (counter, zero fill,
// freeing a taken name) and touches nothing. Cost: one folder read, O(1) per
// entry for each name it tries.
// `snapshot`, when given, stands for the folder's entries read just now.
RenamePlan PlanRename(const RenameJob &job, FileOperations &operations = FileOperations::system(),
                      const QList<FolderEntry> *snapshot = nullptr);

class RunRecorder;

// Carries out the planned changes in order, journaled by `recorder` before
// the first rename. A change that fails is marked Failed with its reason and
// its file keeps its old name; the rest go on. `progress` gets the entry
// index after every entry, selected or not. Returns the reason when the run
// could not be recorded: then no file was touched.
std::optional<QString> ApplyRenamePlan(const RenameJob &job, RenamePlan &plan, FileOperations &operations,
                                       RunRecorder &recorder,
                                       const std::function<void(qsizetype entryIndex)> &progress);

namespace FailureReason {
inline const QString kVanished = QStringLiteral("The file no longer exists.");
inline const QString kInvalidName = QStringLiteral("The new name is not a valid file name.");
inline const QString kTooLong = QStringLiteral("The new name is too long.");
inline const QString kTargetAppeared = QStringLiteral("A file with the new name appeared meanwhile.");
inline const QString kFolderUnreadable = QStringLiteral("The folder could not be read.");
}
