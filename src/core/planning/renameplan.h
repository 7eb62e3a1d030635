// Plans a run: every selected entry's new name, computed against the folder's
// entries before any file is touched.
#pragma once

#include "core/filesystem/coretext.h"

#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"

#include <functional>
#include <stop_token>

struct RenamePlan
{
    QList<RenameChange> changes; // one per selected entry, in list order
    QString counterAfter; // the counter once every selected file took its number
};

// Walks the entries in list order exactly as the run does (counter, zero fill,
// freeing a taken name) against `folderEntries`, every entry of the folder as
// read just now. A name held by a selected file that the run renames away is
// free: the run carries such chains out from their free end and rings
// through a temporary name, so a series renumbers in place. Touches nothing.
// Cost: O(1) per entry for each name it tries.
// When `stop` is requested it returns early with part of the plan, which must
// not be used: it lets a preview give up on a job that is already outdated.
// `reading` is what was read for the job: its numbering order, a pattern's
// facts, the drive's names.
RenamePlan PlanRename(const RenameJob &job, const JobReading &reading, const QList<FolderEntry> &folderEntries,
                      std::stop_token stop = {});
// The same walk, handing each change to `take` as soon as it is planned
// instead of keeping it (the plan it returns holds no changes), so a caller
// can keep the changes in a form of its own without holding both at once.
// In the rare case that a file expected to leave its name keeps it after all
// (its new name with underscores came out as its own), `discard` is called
// and the walk starts over with that name held.
RenamePlan PlanRename(const RenameJob &job, const JobReading &reading, const QList<FolderEntry> &folderEntries,
                      const std::function<void(RenameChange &&change)> &take, std::stop_token stop,
                      const std::function<void()> &discard);

namespace FailureReason {
inline constexpr CoreMessage kVanished{QT_TRANSLATE_NOOP("CoreText", "The file no longer exists.")};
inline constexpr CoreMessage kInvalidName{QT_TRANSLATE_NOOP("CoreText", "The new name is not a valid file name.")};
inline constexpr CoreMessage kTooLong{QT_TRANSLATE_NOOP("CoreText", "The new name is too long.")};
inline constexpr CoreMessage kTargetAppeared{
    QT_TRANSLATE_NOOP("CoreText", "A file with the new name appeared meanwhile.")};
inline constexpr CoreMessage kReplacedMeanwhile{QT_TRANSLATE_NOOP(
    "CoreText", "Another file was put under this name after the run was planned; it was left as it is.")};
inline constexpr CoreMessage kLinkToReplaced{
    QT_TRANSLATE_NOOP("CoreText", "The file is a link to the file it would replace, which would be lost.")};
inline constexpr CoreMessage kSameFile{
    QT_TRANSLATE_NOOP("CoreText", "The new name is another link to this same file.")};
inline constexpr CoreMessage kDriveRefusesName{
    QT_TRANSLATE_NOOP("CoreText", "this drive can't hold this name (a Safe Names step makes names it can hold)")};
inline constexpr CoreMessage kWouldHide{QT_TRANSLATE_NOOP("CoreText", "the new name would hide the file")};
// %1: what the drive answered.
inline constexpr CoreMessage kLostByDrive{QT_TRANSLATE_NOOP(
    "CoreText", "The drive lost this file when it refused the new name (%1), so the run stopped: check the drive "
                "before writing to it.")};
// %1: the temporary name.
inline constexpr CoreMessage kLeftParked{QT_TRANSLATE_NOOP(
    "CoreText", "The file is left under its temporary name %1, so the run is not finished: recover finishes or "
                "undoes it.")};
inline constexpr CoreMessage kStoppedAfterLoss{
    QT_TRANSLATE_NOOP("CoreText", "Not renamed: the run stopped when the drive lost a file.")};
// %1: the file that would be replaced, %2: why no Trash takes it.
inline constexpr CoreMessage kNoTrash{
    QT_TRANSLATE_NOOP("CoreText", "%1 could not be moved to the Trash, so it was not replaced: %2")};
}
