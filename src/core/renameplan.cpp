#include "core/renameplan.h"

#include "core/folderindex.h"
#include "core/namehelpers.h"

#include <QFile>
#include <QHash>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// Snapshot of the folder: selected entries are held by the run, other listed
// plain files may be replaced, everything else only ever gets avoided.
FolderIndex indexFolder(const RenameJob &job, const QList<FolderEntry> &entries)
{
    FolderIndex index;
    index.reserve(entries.size() + 16);
    for (const FolderEntry &entry : entries) {
        const bool plain = entry.isPlainFile && !entry.name.startsWith('.');
        index.add(entry.name, plain ? FolderIndex::Holder::PlainFile : FolderIndex::Holder::Other);
    }
    // Only a name that is still a plain file counts as the listed entry.
    for (const FileEntry &entry : job.entries)
        index.changeHolder(entry.nativeBytes(), FolderIndex::Holder::PlainFile,
                           entry.selected ? FolderIndex::Holder::RunFile : FolderIndex::Holder::ListedFile);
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
    FolderIndex index = indexFolder(job, snapshot ? *snapshot : entries);
    entries.clear();
    plan.changes.reserve(job.entries.size());

    QString counter = job.startNumber;
    for (qsizetype i = 0; i < job.entries.size(); ++i) {
        const FileEntry &entry = job.entries[i];
        if (!entry.selected)
            continue;

        RenameChange change;
        change.index = int(i);
        change.from = entry.nativeBytes();
        const QByteArray composed = ComposeNewName(job, change.from, counter, n);

        if (readError != 0) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kFolderUnreadable;
        } else if (!index.contains(change.from)) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kVanished;
        } else if (!isValidName(composed)) {
            change.status = RenameChange::Status::Failed;
            change.reason = FailureReason::kInvalidName;
        } else {
            QByteArray target = composed;
            if (index.isTaken(target, change.from)) {
                change.replaces
                    = job.dontOverwrite ? QByteArray() : replaceableHolder(index.holders(target, change.from));
                if (change.replaces.isEmpty())
                    target = freeName(index, target, change.from);
            }
            change.to = target;
            if (target.size() > NAME_MAX) {
                change.status = RenameChange::Status::Failed;
                change.reason = FailureReason::kTooLong;
                change.replaces.clear();
            } else if (target == change.from) {
                change.status = RenameChange::Status::Unchanged;
            } else {
                index.remove(change.from);
                if (!change.replaces.isEmpty())
                    index.remove(change.replaces);
                index.add(target, FolderIndex::Holder::RunFile);
            }
        }
        plan.changes.append(std::move(change));

        // A failed file still uses up its number.
        if (TraitsOf(job.type).advancesCounter) {
            if (const std::optional<QString> next = NextCounterText(counter))
                counter = *next;
        }
    }
    plan.counterAfter = counter;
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
