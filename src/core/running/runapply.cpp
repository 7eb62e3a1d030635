#include "core/running/runapply.h"

#include "core/filesystem/entrynames.h"
#include "core/filesystem/folderindex.h"
#include "core/filesystem/lettercasefolder.h"
#include "core/filesystem/nametable.h"
#include "core/planning/renameplan.h"
#include "core/records/moveorder.h"
#include "core/running/runrecorder.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace {

QString describeError(int error)
{
    if (IsNameTaken(error))
        return FailureReason::kTargetAppeared;
    switch (error) {
    case ENOENT:
        return FailureReason::kVanished;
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
    if (operations.fileIdentity(folder, change.replaces(), false, replaced) != 0)
        return std::nullopt; // gone meanwhile: nothing in the way to lose
    if (operations.fileIdentity(folder, change.from, false, source) == 0 && source == replaced)
        return FailureReason::kSameFile;
    if (operations.fileIdentity(folder, change.from, true, resolved) == 0 && resolved == replaced)
        return FailureReason::kLinkToReplaced;
    return std::nullopt;
}

// Whether `current` is still the file the run planned and journaled, not
// another one put under its name since (undo would not know that one):
// ESTALE when it is another.
// Where the drive numbers its files anew when it is mounted again (exFAT
// and other FUSE drives), a file under another number is still the one
// journaled when its size and modification time are, as the journal knows it.
int checkIdentity(FileOperations &operations, int folder, const RunRecorder &recorder, qsizetype journalIndex,
                  RenameChange &change, const QByteArray &current)
{
    if (change.inode == 0)
        return 0;
    FileIdentity now;
    if (const int error = operations.fileIdentity(folder, current, false, now))
        return error;
    if (quint64(now.inode) == change.inode)
        return 0;
    if (!recorder.isJournaledFile(folder, journalIndex, current))
        return ESTALE;
    change.inode = quint64(now.inode);
    return 0;
}

// Whether a file whose rename failed is under neither its old name nor its
// new one: some drivers drop the old entry before they refuse the new one
// (fusefat on a full card). Whatever the run renamed next could go the same way.
bool lostByDrive(FileOperations &operations, int folder, const QByteArray &current, const QByteArray &to)
{
    struct stat st;
    return operations.statAt(folder, current, false, st) == ENOENT && operations.statAt(folder, to, false, st) == ENOENT;
}

// Carries out one planned change (the journal's `journalIndex`) in the open
// folder, its file now at `current`: its new status and reason. A change
// whose file in the way was gone by then replaced nothing, and says so.
// `lost` is set when the drive lost the file as it refused the rename.
std::pair<RenameChange::Status, QString> applyChange(FileOperations &operations, int folder, RunRecorder &recorder,
                                                     qsizetype journalIndex, RenameChange &change,
                                                     const QByteArray &current, bool &lost)
{
    using Status = RenameChange::Status;
    // 1. The file planned and journaled.
    if (const int error = checkIdentity(operations, folder, recorder, journalIndex, change, current))
        return {Status::Failed, error == ESTALE ? FailureReason::kReplacedMeanwhile : describeError(error)};
    // 2. The file in the way goes to the Trash, never into oblivion.
    bool trashed = false;
    if (!change.replaces().isEmpty()) {
        if (std::optional<QString> reason = checkReplacesItself(operations, folder, change))
            return {Status::Failed, *reason};
        const int error = recorder.moveReplacedToTrash(folder, journalIndex, change, trashed);
        if (error != 0)
            return {Status::Failed,
                    FailureReason::kNoTrash.arg(RenameChange::displayName(change.replaces()), ErrorText(error))};
    }
    // 3. Take the new name only if nothing holds it. A change that fails
    //    brings the file it would have replaced back.
    const int error = operations.renameNoReplace(folder, current, change.to);
    if (error == 0) {
        if (!trashed)
            change.setReplaces(QByteArray());
        return {Status::Renamed, QString()};
    }
    // Asked before the file in the way comes back to the new name.
    lost = !IsNameTaken(error) && lostByDrive(operations, folder, current, change.to);
    if (trashed)
        recorder.bringReplacedBack(folder, change);
    return {Status::Failed, lost ? FailureReason::kLostByDrive.arg(ErrorText(error)) : describeError(error)};
}

// Whether a change of letter case alone must go round its parking name: the
// folder is asked once, with the first such change.
bool caseChangesGoRound(FileOperations &operations, int folderFd, const RenamePlan &plan,
                        const std::vector<qsizetype> &changeOf)
{
    for (const qsizetype i : changeOf) {
        const RenameChange &change = plan.changes[i];
        if (change.replaces().isEmpty() && change.from != change.to && FolderIndex::sameFolded(change.from, change.to))
            return FolderIgnoresLetterCase(operations, folderFd, change.to);
    }
    return false;
}

} // namespace

std::vector<quint32> EntriesInDirectoryOrder(const QList<FileEntry> &entries, const QList<FolderEntry> &folder)
{
    const auto nameAt = [&entries](qsizetype i) {
        const FileEntry &entry = entries[i];
        return entry.selected ? QByteArrayView(entry.nativeName) : QByteArrayView();
    };
    const NameTable table(entries.size(), nameAt);
    std::vector<quint32> order;
    order.reserve(size_t(SelectedCount(entries)));
    for (const FolderEntry &entry : folder)
        if (const qsizetype at = table.find(entry.name, nameAt); at >= 0)
            order.push_back(quint32(at));
    return order;
}

bool ApplyRenamePlan(qsizetype entryCount, RenamePlan &plan, FileOperations &operations, int folderFd,
                     RunRecorder &recorder, const std::function<void(qsizetype entryIndex)> &progress,
                     const std::vector<quint32> &directoryOrder)
{
    // The planned changes, in the journal's order; a ring of them parks one
    // file under the name the journal gives it for that.
    std::vector<qsizetype> changeOf;
    for (qsizetype i = 0; i < plan.changes.size(); ++i)
        if (plan.changes[i].status == RenameChange::Status::Planned)
            changeOf.push_back(i);
    const qsizetype moves = qsizetype(changeOf.size());
    const auto changeAt = [&](qsizetype move) -> RenameChange & { return plan.changes[changeOf[size_t(move)]]; };

    // The moves in the folder's own order, where every planned file is in it.
    std::vector<qsizetype> freeOrder;
    if (qsizetype(directoryOrder.size()) >= moves) {
        std::vector<qint32> moveOf(size_t(entryCount), -1);
        for (qsizetype move = 0; move < moves; ++move)
            if (const int entry = changeAt(move).index; entry >= 0 && entry < entryCount)
                moveOf[size_t(entry)] = qint32(move);
        freeOrder.reserve(size_t(moves));
        for (const quint32 entry : directoryOrder)
            if (qsizetype(entry) < entryCount && moveOf[entry] >= 0)
                freeOrder.push_back(std::exchange(moveOf[entry], -1));
        if (qsizetype(freeOrder.size()) != moves)
            freeOrder = {};
    }

    // Progress moves over the list's entries as the files are done.
    qsizetype reported = 0, done = 0;
    const auto reportUpTo = [&](qsizetype upTo) {
        while (progress && reported < upTo)
            progress(reported++);
    };

    // Once the drive lost a file, nothing more is renamed: only a parked
    // file still goes back to its own name.
    bool stopped = false;
    // The moves whose file is under its parking name now (a drive taken out
    // between the two steps of a change of letter case leaves it there).
    std::vector<qsizetype> parked;
    MoveOrder::carryOut(
        moves, [&](qsizetype move) { return changeAt(move).from; }, [&](qsizetype move) { return changeAt(move).to; },
        [&](qsizetype move) { return recorder.parkingName(move); },
        [&](qsizetype move, const QByteArray &from, const QByteArray &to, bool parking) {
            RenameChange &change = changeAt(move);
            if (stopped && !(parking && to == change.from)) {
                change.status = RenameChange::Status::Failed;
                change.setReason(FailureReason::kStoppedAfterLoss);
                return ECANCELED;
            }
            const bool fromParking = !parked.empty() && from == recorder.parkingName(move);
            int error = 0;
            if (parking) {
                error = checkIdentity(operations, folderFd, recorder, move, change, from);
                if (error == 0)
                    error = operations.renameNoReplace(folderFd, from, to);
            } else {
                auto [status, reason] = applyChange(operations, folderFd, recorder, move, change, from, stopped);
                change.status = status;
                change.setReason(reason);
                error = change.status == RenameChange::Status::Renamed ? 0 : EIO;
            }
            if (error == 0 && fromParking)
                std::erase(parked, move);
            else if (error == 0 && parking && to != change.from)
                parked.push_back(move);
            return error;
        },
        [&](qsizetype move, int error, const QByteArray &) {
            RenameChange &change = changeAt(move);
            if (error != 0 && change.status != RenameChange::Status::Failed) {
                change.status = RenameChange::Status::Failed;
                change.setReason(error == ESTALE ? FailureReason::kReplacedMeanwhile : describeError(error));
            }
            ++done;
            reportUpTo(done * entryCount / moves);
        },
        caseChangesGoRound(operations, folderFd, plan, changeOf), freeOrder);
    reportUpTo(entryCount);
    for (const qsizetype move : parked) {
        RenameChange &change = changeAt(move);
        change.status = RenameChange::Status::Failed;
        change.setReason(FailureReason::kLeftParked.arg(RenameChange::displayName(recorder.parkingName(move))));
    }
    return parked.empty();
}
