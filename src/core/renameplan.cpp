#include "core/renameplan.h"

#include "core/folderindex.h"
#include "core/namecomposer.h"
#include "core/namehelpers.h"
#include "core/runrecorder.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <tuple>
#include <vector>

namespace {

FolderIndex::Holder holderOf(const FolderEntry &entry)
{
    if (entry.isFolder)
        return FolderIndex::Holder::Folder;
    if (entry.name.startsWith('.'))
        return FolderIndex::Holder::HiddenEntry;
    return entry.isPlainFile ? FolderIndex::Holder::OutsideFile : FolderIndex::Holder::Other;
}

// The folder as the plan sees it: selected entries are held by the run, other
// plain files may be replaced, everything else only ever gets avoided.
// `runSlots` gets each selected entry's slot in the index (-1 when its name
// is gone), by entry position; the first slots are `entries` in their order.
FolderIndex indexFolder(const RenameJob &job, const QList<FolderEntry> &entries, std::vector<qsizetype> &runSlots)
{
    FolderIndex index;
    index.reserve(entries.size() + 16);
    for (const FolderEntry &entry : entries)
        index.add(entry.name, holderOf(entry));
    runSlots.assign(size_t(job.entries.size()), -1);
    for (qsizetype i = 0; i < job.entries.size(); ++i) {
        const FileEntry &entry = job.entries[i];
        if (!entry.selected)
            continue;
        const qsizetype slot = index.find(entry.nativeBytes());
        // Only a name that is still a plain file counts as the listed entry.
        if (slot >= 0 && index.holderAt(slot) == FolderIndex::Holder::OutsideFile)
            index.setHolderAt(slot, FolderIndex::Holder::RunFile);
        runSlots[size_t(i)] = slot;
    }
    return index;
}

// Empty, "." and ".." name no file of their own.
bool isValidName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != "..";
}

// Replace mode may take the name of exactly one plain file that this run does
// not rename, whether or not the filter lists it; any other holder (a folder,
// a hidden or special entry, a file of this run) is avoided with underscores.
QByteArray replaceableHolder(const QList<FolderIndex::Entry> &holders)
{
    if (holders.size() == 1 && holders.first().holder == FolderIndex::Holder::OutsideFile)
        return holders.first().name;
    return QByteArray();
}

// What the user is told holds a taken name; when several entries hold it,
// the one that makes the plainest reason.
RenameChange::TakenBy takenBy(const QList<FolderIndex::Entry> &holders)
{
    using Holder = FolderIndex::Holder;
    const auto held = [&](Holder kind) {
        return std::any_of(holders.cbegin(), holders.cend(),
                           [&](const FolderIndex::Entry &e) { return e.holder == kind; });
    };
    if (held(Holder::Folder))
        return RenameChange::TakenBy::Folder;
    if (held(Holder::HiddenEntry))
        return RenameChange::TakenBy::HiddenEntry;
    if (held(Holder::Other))
        return RenameChange::TakenBy::SpecialEntry;
    if (held(Holder::RunFile))
        return RenameChange::TakenBy::SelectedFile;
    return RenameChange::TakenBy::OtherFile;
}

// A taken name gets one "_" before its last dot until no entry holds it.
QByteArray freeName(const FolderIndex &index, QByteArray name, const QByteArray &self)
{
    while (index.isTaken(name, self) && name.size() <= NAME_MAX)
        name = InsertUnderscore(name);
    return name;
}

QString describeError(int error)
{
    switch (error) {
    case ENOENT:
        return FailureReason::kVanished;
    case EEXIST:
    case ENOTEMPTY:
        return FailureReason::kTargetAppeared;
    case ENAMETOOLONG:
        return FailureReason::kTooLong;
    default:
        return ErrorText(error);
    }
}

// A source that resolves to the file it would replace would leave a link to
// itself (a symbolic link) or nothing changed at all (a hard link); either
// way that change fails instead. Returns the reason, or none.
std::optional<QString> checkReplacesItself(FileOperations &operations, int folder, const RenameChange &change)
{
    FileIdentity replaced, source, resolved;
    if (operations.fileIdentity(folder, change.replaces, false, replaced) != 0)
        return std::nullopt; // gone meanwhile: nothing in the way to lose
    if (operations.fileIdentity(folder, change.from, false, source) == 0 && source == replaced)
        return FailureReason::kSameFile;
    if (operations.fileIdentity(folder, change.from, true, resolved) == 0 && resolved == replaced)
        return FailureReason::kLinkToReplaced;
    return std::nullopt;
}

// Carries out one planned change in the open folder: its new status and reason.
std::pair<RenameChange::Status, QString> applyChange(FileOperations &operations, int folder,
                                                     const RunRecorder &recorder, const RenameChange &change)
{
    using Status = RenameChange::Status;
    // 1. The file planned and journaled, not another one put under its name
    //    since: undo would not know that one.
    if (change.inode != 0) {
        FileIdentity now;
        if (const int error = operations.fileIdentity(folder, change.from, false, now))
            return {Status::Failed, describeError(error)};
        if (quint64(now.inode) != change.inode)
            return {Status::Failed, FailureReason::kReplacedMeanwhile};
    }
    // 2. The file in the way goes to the Trash, never into oblivion.
    bool trashed = false;
    if (!change.replaces.isEmpty()) {
        if (std::optional<QString> reason = checkReplacesItself(operations, folder, change))
            return {Status::Failed, *reason};
        const int error = recorder.moveReplacedToTrash(folder, change, trashed);
        if (error != 0)
            return {Status::Failed,
                    FailureReason::kNoTrash.arg(RenameChange::displayName(change.replaces), ErrorText(error))};
    }
    // 3. Take the new name only if nothing holds it. A change that fails
    //    brings the file it would have replaced back.
    const int error = operations.renameNoReplace(folder, change.from, change.to);
    if (error == 0)
        return {Status::Renamed, QString()};
    if (trashed)
        recorder.bringReplacedBack(folder, change);
    return {Status::Failed, describeError(error)};
}

} // namespace

RenamePlan PlanRename(const RenameJob &job, const QList<FolderEntry> &folderEntries, std::stop_token stop)
{
    QList<RenameChange> changes;
    changes.reserve(job.entries.size());
    RenamePlan plan = PlanRename(
        job, folderEntries, [&changes](RenameChange &&change) { changes.append(std::move(change)); }, stop);
    plan.changes = std::move(changes);
    return plan;
}

RenamePlan PlanRename(const RenameJob &job, const QList<FolderEntry> &folderEntries,
                      const std::function<void(RenameChange &&change)> &take, std::stop_token stop)
{
    RenamePlan plan;
    const qint64 n = job.entries.size();
    std::vector<qsizetype> runSlots;
    FolderIndex index = indexFolder(job, folderEntries, runSlots);
    if (stop.stop_requested())
        return plan;

    NameComposer composer(job, n);
    for (qsizetype i = 0; i < job.entries.size(); ++i) {
        // Often enough to give up within a millisecond or so, rarely enough to cost nothing.
        if (i % 2048 == 0 && stop.stop_requested())
            return plan;
        const FileEntry &entry = job.entries[i];
        if (!entry.selected)
            continue;

        RenameChange change;
        change.index = int(i);
        change.from = entry.nativeBytes();
        // A failed file still uses up its number.
        const QByteArray composed = composer.next(change.from);

        if (const qsizetype slot = runSlots[size_t(i)]; slot < 0 || !index.isLive(slot)) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kVanished;
        } else if (!isValidName(composed)) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kInvalidName;
        } else {
            change.inode = folderEntries[slot].inode;
            QByteArray target = composed;
            if (index.isTaken(target, change.from)) {
                const QList<FolderIndex::Entry> holders = index.holders(target, change.from);
                change.replaces = job.dontOverwrite ? QByteArray() : replaceableHolder(holders);
                if (change.replaces.isEmpty()) {
                    change.takenBy = takenBy(holders);
                    target = freeName(index, target, change.from);
                    change.underscores = quint16(std::min<qsizetype>(target.size() - composed.size(), 0xffff));
                }
            }
            change.to = target;
            if (target.size() > NAME_MAX) {
                change.status = RenameChange::Status::Failed;
                change.reason = FailureReason::kTooLong;
                change.replaces.clear();
            } else if (target == change.from) {
                change.status = RenameChange::Status::Unchanged;
            } else {
                index.removeAt(runSlots[size_t(i)]);
                if (!change.replaces.isEmpty())
                    index.remove(change.replaces);
                index.add(target, FolderIndex::Holder::RunFile);
            }
        }
        take(std::move(change));
    }
    plan.counterAfter = composer.counterText();
    return plan;
}

void ApplyRenamePlan(const RenameJob &job, RenamePlan &plan, FileOperations &operations, int folderFd,
                     const RunRecorder &recorder, const std::function<void(qsizetype entryIndex)> &progress)
{
    qsizetype next = 0;
    for (qsizetype i = 0; i < job.entries.size(); ++i) {
        if (next < plan.changes.size() && plan.changes[next].index == i) {
            RenameChange &change = plan.changes[next++];
            if (change.status == RenameChange::Status::Planned)
                std::tie(change.status, change.reason) = applyChange(operations, folderFd, recorder, change);
        }
        if (progress)
            progress(i);
    }
}
