#include "core/renameplan.h"

#include "core/folderindex.h"
#include "core/namecomposer.h"
#include "core/namehelpers.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace {

FolderIndex::Holder holderOf(const FolderEntry &entry)
{
    if (entry.isFolder)
        return FolderIndex::Holder::Folder;
    if (entry.name.startsWith('.'))
        return FolderIndex::Holder::HiddenEntry;
    return entry.isPlainFile ? FolderIndex::Holder::PlainFile : FolderIndex::Holder::Other;
}

// Snapshot of the folder: selected entries are held by the run, other listed
// plain files may be replaced, everything else only ever gets avoided.
// `runSlots` gets each selected entry's slot in the index (-1 when its name
// is gone), by entry position.
FolderIndex indexFolder(const RenameJob &job, const QList<FolderEntry> &entries, std::vector<qsizetype> &runSlots)
{
    FolderIndex index;
    index.reserve(entries.size() + 16);
    for (const FolderEntry &entry : entries)
        index.add(entry.name, holderOf(entry));
    runSlots.assign(size_t(job.entries.size()), -1);
    for (qsizetype i = 0; i < job.entries.size(); ++i) {
        const FileEntry &entry = job.entries[i];
        const qsizetype slot = index.find(entry.nativeBytes());
        // Only a name that is still a plain file counts as the listed entry.
        if (slot >= 0 && index.holderAt(slot) == FolderIndex::Holder::PlainFile)
            index.setHolderAt(slot, entry.selected ? FolderIndex::Holder::RunFile : FolderIndex::Holder::ListedFile);
        if (entry.selected)
            runSlots[size_t(i)] = slot;
    }
    return index;
}

// Empty, "." and ".." name no file of their own.
bool isValidName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != "..";
}

// Replace mode may take the name of exactly one listed plain file that this
// run does not rename; any other holder is avoided like in don't-overwrite mode.
QByteArray replaceableHolder(const QList<FolderIndex::Entry> &holders)
{
    if (holders.size() == 1 && holders.first().holder == FolderIndex::Holder::ListedFile)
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
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Carries out one planned change in the open folder; returns 0 or an errno value.
int applyChange(FileOperations &operations, int folder, const RenameChange &change)
{
    // The file in the way has exactly the new name: swap it out atomically.
    if (change.replaces == change.to)
        return operations.renameReplace(folder, change.from, change.to);
    // 1. Take the new name only if nothing holds it exactly.
    // 2. Then remove the listed file that held it in another letter case.
    const int error = operations.renameNoReplace(folder, change.from, change.to);
    if (error == 0 && !change.replaces.isEmpty())
        operations.removeFile(folder, change.replaces);
    return error;
}

} // namespace

RenamePlan PlanRename(const RenameJob &job, FileOperations &operations, const QList<FolderEntry> *snapshot)
{
    RenamePlan plan;
    const qint64 n = job.entries.size();

    QList<FolderEntry> entries;
    const int readError = snapshot ? 0 : operations.readFolder(QFile::encodeName(job.folder), entries);
    std::vector<qsizetype> runSlots;
    FolderIndex index = indexFolder(job, snapshot ? *snapshot : entries, runSlots);
    entries.clear();
    plan.changes.reserve(job.entries.size());

    NameComposer composer(job, n);
    for (qsizetype i = 0; i < job.entries.size(); ++i) {
        const FileEntry &entry = job.entries[i];
        if (!entry.selected)
            continue;

        RenameChange change;
        change.index = int(i);
        change.from = entry.nativeBytes();
        // A failed file still uses up its number.
        const QByteArray composed = composer.next(change.from);

        if (readError != 0) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kFolderUnreadable;
        } else if (const qsizetype slot = runSlots[size_t(i)]; slot < 0 || !index.isLive(slot)) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kVanished;
        } else if (!isValidName(composed)) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kInvalidName;
        } else {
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
        plan.changes.append(std::move(change));
    }
    plan.counterAfter = composer.counterText();
    return plan;
}

void ApplyRenamePlan(const RenameJob &job, RenamePlan &plan, FileOperations &operations,
                     const std::function<void(qsizetype entryIndex)> &progress)
{
    int folder = -1;
    const int openError = operations.openFolder(QFile::encodeName(job.folder), folder);
    qsizetype next = 0;
    for (qsizetype i = 0; i < job.entries.size(); ++i) {
        if (next < plan.changes.size() && plan.changes[next].index == i) {
            RenameChange &change = plan.changes[next++];
            if (change.status == RenameChange::Status::Planned) {
                const int error = openError != 0 ? openError : applyChange(operations, folder, change);
                change.status = error == 0 ? RenameChange::Status::Renamed : RenameChange::Status::Failed;
                if (error != 0)
                    change.reason = openError != 0 ? FailureReason::kFolderUnreadable : describeError(error);
            }
        }
        if (progress)
            progress(i);
    }
    if (openError == 0)
        operations.closeFolder(folder);
}
