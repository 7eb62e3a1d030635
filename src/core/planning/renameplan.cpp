#include "core/planning/renameplan.h"

#include "core/filesystem/entrynames.h"
#include "core/filesystem/folderindex.h"
#include "core/naming/namecomposer.h"
#include "core/naming/namehelpers.h"
#include "core/naming/stepchain.h"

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
    if (IsHiddenName(entry.name))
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

// A name the folder's drive can't hold (see DriveHoldsName): some drivers
// drop the old entry before they refuse the new one, so the file keeps its name.
bool driveRefuses(const JobReading &reading, const QByteArray &name)
{
    return !DriveHoldsName(reading.driveNames, name);
}

// A name starting with a dot hides the file from the list and from every file
// manager. An edit or a pattern gives one by accident (removing the part
// before a dot, a folder named so), so such a file keeps a name it could see.
bool wouldHide(const RenameJob &job, const QByteArray &from, const QByteArray &name)
{
    return IsHiddenName(name) && !IsHiddenName(from) && ChainMayHideNames(job.steps);
}

// Why a composed name that is a valid entry name can't be taken, or null.
const CoreMessage *refusedName(const RenameJob &job, const JobReading &reading, const QByteArray &from,
                               const QByteArray &name)
{
    if (driveRefuses(reading, name))
        return &FailureReason::kDriveRefusesName;
    if (wouldHide(job, from, name))
        return &FailureReason::kWouldHide;
    return nullptr;
}

} // namespace

RenamePlan PlanRename(const RenameJob &job, const JobReading &reading, const QList<FolderEntry> &folderEntries,
                      std::stop_token stop)
{
    QList<RenameChange> changes;
    changes.reserve(job.entries.size());
    RenamePlan plan = PlanRename(
        job, reading, folderEntries, [&changes](RenameChange &&change) { changes.append(std::move(change)); }, stop,
        [&changes] { changes.clear(); });
    plan.changes = std::move(changes);
    return plan;
}

namespace {

// Every selected file's composed name, in the order the files take their
// numbers in, composed once for every pass of the plan.
struct ComposedNames
{
    std::vector<QByteArray> names; // by step of the numbering order
    QHash<qsizetype, QString> failures; // by step: why a file got no name
    QString counterAfter;
};

ComposedNames composeAll(const RenameJob &job, const JobReading &reading, const std::vector<qsizetype> &numbered,
                         std::stop_token stop)
{
    ComposedNames composed;
    composed.names.reserve(numbered.size());
    NameComposer composer(job, reading, job.entries.size());
    for (size_t step = 0; step < numbered.size(); ++step) {
        if (step % 2048 == 0 && stop.stop_requested())
            break;
        const qsizetype i = numbered[step];
        composed.names.push_back(composer.next(job.entries[i].nativeBytes(), i));
        if (!composer.failure().isEmpty())
            composed.failures.insert(qsizetype(step), composer.failure());
    }
    composed.counterAfter = composer.counterText();
    return composed;
}

// Marks the selected files that this run renames away from their names:
// those names are free for the others, so a series renumbers in place.
// `staying` holds the files found to keep their names after all.
void markLeaving(const RenameJob &job, const JobReading &reading, const std::vector<qsizetype> &numbered, const ComposedNames &names,
                 FolderIndex &index, const std::vector<qsizetype> &runSlots, const std::vector<bool> &staying)
{
    for (size_t step = 0; step < numbered.size(); ++step) {
        const qsizetype i = numbered[step];
        const QByteArray from = job.entries[i].nativeBytes();
        const QByteArray &composed = names.names[step];
        const qsizetype slot = runSlots[size_t(i)];
        if (slot < 0 || index.holderAt(slot) != FolderIndex::Holder::RunFile)
            continue;
        const bool leaves = !staying[size_t(i)] && IsEntryName(composed) && composed != from
            && composed.size() <= NAME_MAX && !refusedName(job, reading, from, composed);
        index.setHolderAt(slot, leaves ? FolderIndex::Holder::Leaving : FolderIndex::Holder::RunFile);
    }
}

} // namespace

RenamePlan PlanRename(const RenameJob &job, const JobReading &reading, const QList<FolderEntry> &folderEntries,
                      const std::function<void(RenameChange &&change)> &take, std::stop_token stop,
                      const std::function<void()> &discard)
{
    // Files that looked like leaving their names but kept them (their new
    // name, with underscores, came out as their own or too long): planned
    // again with those names held. Rare, and each pass settles at least one.
    std::vector<bool> staying(size_t(job.entries.size()), false);
    // The files in the order they are numbered and claim their names.
    const std::vector<qsizetype> numbered = NumberedEntries(job, reading);
    const ComposedNames composedNames = composeAll(job, reading, numbered, stop);
    for (;;) {
        RenamePlan plan;
        if (stop.stop_requested())
            return plan;
        std::vector<qsizetype> runSlots;
        FolderIndex index = indexFolder(job, folderEntries, runSlots);
        markLeaving(job, reading, numbered, composedNames, index, runSlots, staying);
        if (stop.stop_requested())
            return plan;

        bool settled = true;
        for (size_t step = 0; step < numbered.size(); ++step) {
            // Often enough to give up within a millisecond or so, rarely enough to cost nothing.
            if (step % 2048 == 0 && stop.stop_requested())
                return plan;
            const qsizetype i = numbered[step];
            const FileEntry &entry = job.entries[i];

            RenameChange change;
            change.index = int(i);
            change.from = entry.nativeBytes();
            // A failed file still uses up its number.
            const QByteArray &composed = composedNames.names[step];
            const QString failure = composedNames.failures.value(qsizetype(step));

            const qsizetype slot = runSlots[size_t(i)];
            if (slot < 0 || !index.isLive(slot)) {
                change.status = RenameChange::Status::Failed;
                change.setReason(FailureReason::kVanished);
            } else if (!failure.isEmpty()) {
                change.status = RenameChange::Status::Failed;
                change.setReason(failure);
            } else if (!IsEntryName(composed)) {
                change.status = RenameChange::Status::Failed;
                change.setReason(FailureReason::kInvalidName);
            } else if (const CoreMessage *refusal = composed != change.from ? refusedName(job, reading, change.from, composed)
                                                                             : nullptr) {
                change.status = RenameChange::Status::Failed;
                change.setReason(*refusal);
            } else {
                change.inode = folderEntries[slot].inode;
                QByteArray target = composed;
                // Its own name, to the letter, is never taken: another entry
                // that differs only in letter case holds a name of its own.
                if (target != change.from && index.isTaken(target, change.from)) {
                    const QList<FolderIndex::Entry> holders = index.holders(target, change.from);
                    change.setReplaces(job.dontOverwrite ? QByteArray() : replaceableHolder(holders));
                    if (change.replaces().isEmpty()) {
                        change.takenBy = takenBy(holders);
                        target = freeName(index, target, change.from);
                        change.underscores = quint16(std::min<qsizetype>(target.size() - composed.size(), 0xffff));
                    }
                }
                change.to = target;
                const bool leaving = index.holderAt(slot) == FolderIndex::Holder::Leaving;
                if (target.size() > NAME_MAX) {
                    change.status = RenameChange::Status::Failed;
                    change.setReason(FailureReason::kTooLong);
                    change.setReplaces(QByteArray());
                } else if (target == change.from) {
                    change.status = RenameChange::Status::Unchanged;
                } else {
                    index.removeAt(slot);
                    if (!change.replaces().isEmpty())
                        index.remove(change.replaces());
                    index.add(target, FolderIndex::Holder::RunFile);
                }
                if (leaving && change.status != RenameChange::Status::Planned) {
                    staying[size_t(i)] = true;
                    settled = false;
                }
            }
            take(std::move(change));
        }
        if (settled || !discard) {
            plan.counterAfter = composedNames.counterAfter;
            return plan;
        }
        discard();
    }
}
