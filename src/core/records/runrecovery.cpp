#include "core/records/runrecovery.h"

#include "core/filesystem/coretext.h"
#include "core/filesystem/entrynames.h"
#include "core/filesystem/folderindex.h"
#include "core/filesystem/lettercasefolder.h"
#include "core/filesystem/mounttable.h"
#include "core/filesystem/volumeplace.h"

#include "core/records/moveorder.h"
#include "core/records/trash.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

QString show(const QByteArray &name)
{
    return QString::fromUtf8(name);
}

// The run's folder, opened once; every name below is one entry of it.
class JournaledFolder
{
public:
    JournaledFolder(FileOperations &operations, const RunRecord &run)
        : m_operations(operations)
        , m_run(run)
    { }

    FileOperations &operations() const { return m_operations; }

    // The reason when the folder at the journal's path is not the run's
    // folder, nor is it where the run's volume is mounted now.
    std::optional<QString> open(bool lock)
    {
        const QString folder = QFile::decodeName(m_run.folder);
        m_path = FindRunFolder(m_operations, m_run, m_fd);
        if (m_path.isEmpty()) {
            UniqueFd there;
            if (const int error = m_operations.openFolderAt(m_run.folder, there))
                return CoreText::tr("The folder %1 can't be opened: %2").arg(folder, ErrorText(error));
            return CoreText::tr("The folder %1 is no longer the folder the run renamed in.").arg(folder);
        }
        // The same lock a run holds over its folder: no run renames there meanwhile.
        if (lock && m_operations.lockFile(m_fd.get(), LOCK_EX | LOCK_NB) != 0)
            return CoreText::tr("Another program is renaming in the folder %1 just now.").arg(folder);
        m_birthTimesComparable = StampsFromThisClock(m_fd.get());
        // sshfs's SFTP gives no link counts: it says one for every file.
        const std::optional<MountEntry> mount = MountOf(m_fd.get());
        m_countsLinks = !mount || mount->type != "fuse.sshfs";
        // By size and time the drive may have been put back under another device number.
        EntryStamp stamp;
        m_device = m_run.identity == IdentityRule::Inode || m_operations.stampAt(m_fd.get(), QByteArray(), stamp) != 0
            ? m_run.folderDevice
            : stamp.device;
        if (m_run.identity == IdentityRule::SizeAndTime)
            settleNames();
        return std::nullopt;
    }

    int fd() const { return m_fd.get(); }
    // Where the folder is now: the journal's path, or the same place on the
    // run's volume mounted elsewhere.
    const QByteArray &path() const { return m_path; }
    // The Trash that took the run's replaced files, where the volume is mounted now.
    QByteArray trashRoot() const { return MovedWithFolder(m_run, m_path, m_run.trashRoot); }

    // Whether `name` is the run's file with that identity. By inode: a file
    // made since is another one, though it may have been given the same
    // inode number once the run's file was deleted. Journals that kept no
    // birth times set the file's birth against the run's start, where the
    // file system's clock can be compared with it.
    bool holds(const QByteArray &name, quint64 inode, quint64 born) const
    {
        EntryStamp stamp;
        if (const int error = m_operations.stampAt(m_fd.get(), name, stamp)) {
            if (error != ENOENT)
                m_lookupError = error;
            return false;
        }
        if (stamp.device != m_device)
            return false;
        m_heldLinks = stamp.links;
        if (m_run.identity == IdentityRule::SizeAndTime)
            return stamp.size == inode && timeMatch(born, stamp.modified) != TimeMatch::None;
        if (stamp.inode != inode)
            return false;
        if (born != 0 && stamp.born != 0)
            return stamp.born == born;
        if (m_run.version >= 2 || !m_birthTimesComparable || stamp.born == 0)
            return true;
        return qint64(stamp.born / 1000000) <= m_run.started.toMSecsSinceEpoch();
    }

    bool exists(const QByteArray &name) const
    {
        EntryStamp stamp;
        return m_operations.stampAt(m_fd.get(), name, stamp) == 0;
    }

    // Where a ring of renames parks one file; fixed per change, so that a
    // second attempt after a crash still finds it.
    QByteArray parkingName(qsizetype change) const { return RunJournalFormat::parkingName(m_run.id, change); }

    // The name file `change` is under now, if it is under one the run knows.
    // When it is under none, lookupError() tells whether that is known for
    // sure (0) or a name could not be looked at.
    std::optional<QByteArray> locate(qsizetype change) const
    {
        m_lookupError = 0;
        const JournalChange &c = m_run.changes[change];
        for (const QByteArray &name : namesOf(change))
            if (holds(name, c.inode, c.born))
                return name;
        return std::nullopt;
    }

    int lookupError() const { return m_lookupError; }

    // As locate(); a file found with a second name of the run's (see
    // dropSecondName) first loses every name but one, `preferred` if it has it.
    std::optional<QByteArray> locateUnderOneName(qsizetype change, const QByteArray &preferred) const
    {
        std::optional<QByteArray> at = locate(change);
        if (at && (m_heldLinks >= 2 || !m_countsLinks)) {
            dropSecondName(change, preferred);
            at = locate(change);
        }
        return at;
    }

    // A rename by link and unlink (where the file system refuses to rename
    // without replacing) stopped between the two leaves the file under two
    // of its names, one file with two links. One stays, `preferred` when it
    // is one of them, and the others go: exactly one name is left, and no
    // content is lost. Only names the folder lists as they are, and only a
    // file with two links or more: a file system that ignores letter case
    // finds one entry under two spellings.
    void dropSecondName(qsizetype change, const QByteArray &preferred) const
    {
        const JournalChange &c = m_run.changes[change];
        QList<QByteArray> held;
        QList<QByteArray> names = namesOf(change);
        if (names.removeOne(preferred))
            names.prepend(preferred);
        for (const QByteArray &name : std::as_const(names))
            if (!held.contains(name) && holds(name, c.inode, c.born))
                held.append(name);
        EntryStamp kept;
        if (held.size() < 2 || m_operations.stampAt(m_fd.get(), held.first(), kept) != 0)
            return;
        // A drive that can't count links (sshfs) says one for each name: there
        // two names of one file hold the same bytes, and only then does one go.
        if (kept.links < 2
            && (m_countsLinks
                || !std::all_of(held.cbegin() + 1, held.cend(),
                                [&](const QByteArray &name) { return sameContent(held.first(), name); })))
            return;
        QList<QByteArray> listed;
        if (m_operations.listNames(m_fd.get(), listed) != 0 || !listed.contains(held.first()))
            return;
        for (const QByteArray &name : held.sliced(1))
            if (listed.contains(name))
                m_operations.removeAt(m_fd.get(), name);
    }

private:
    // Whether the two entries hold the same bytes, read a piece at a time.
    bool sameContent(const QByteArray &a, const QByteArray &b) const
    {
        UniqueFd first, second;
        struct stat st;
        if (m_operations.openPlainFile(m_fd.get(), a.constData(), O_RDONLY, first, st) != 0
            || m_operations.openPlainFile(m_fd.get(), b.constData(), O_RDONLY, second, st) != 0)
            return false;
        constexpr qsizetype kPiece = 1 << 20;
        QByteArray x, y;
        for (qint64 offset = 0;; offset += kPiece) {
            if (m_operations.readAt(first.get(), offset, kPiece, x) != 0
                || m_operations.readAt(second.get(), offset, kPiece, y) != 0 || x != y)
                return false;
            if (x.size() < kPiece)
                return true;
        }
    }

    // Whether a modification time read now is the one the run recorded. A
    // FAT drive keeps local time, which the system reads in its time zone
    // of the day: summer time, or another zone, shifts every time by whole
    // quarter hours. Some drivers stamp a renamed file with the time of its
    // rename, which falls within the run (FAT's times go by two seconds):
    // a file so stamped was renamed by the run.
    enum class TimeMatch { None, Recorded, StampedByTheRun };
    TimeMatch timeMatch(quint64 recorded, quint64 now) const
    {
        constexpr qint64 kSecond = 1000000000;
        constexpr qint64 kQuarterHour = 15 * 60 * kSecond;
        const qint64 shift = qint64(now - recorded);
        if (shift % kQuarterHour == 0 && std::abs(shift) <= 14 * 4 * kQuarterHour)
            return TimeMatch::Recorded;
        const qint64 started = m_run.started.toMSecsSinceEpoch() * 1000000;
        const qint64 ended = (m_run.ended.isValid() ? m_run.ended : QDateTime::currentDateTimeUtc()).toMSecsSinceEpoch()
            * 1000000;
        return qint64(now) >= started - 2 * kSecond && qint64(now) <= ended + 2 * kSecond ? TimeMatch::StampedByTheRun
                                                                                           : TimeMatch::None;
    }

    // How surely file `change` is under `name`, by size and time (as holds()
    // tells, with one look-up): 0 for a file as the run recorded it under its
    // old name, or stamped by a rename under a name the run moves it to; 1
    // for one as recorded under a name the run moves it to; 2 for one stamped
    // by a rename yet under its old name (it went there and back); none when
    // it is not that file.
    std::optional<int> likelihood(qsizetype change, const QByteArray &name) const
    {
        const JournalChange &c = m_run.changes[change];
        EntryStamp stamp;
        if (m_operations.stampAt(m_fd.get(), name, stamp) != 0 || stamp.device != m_device || stamp.size != c.inode)
            return std::nullopt;
        const TimeMatch match = timeMatch(c.born, stamp.modified);
        if (match == TimeMatch::None)
            return std::nullopt;
        const bool oldName = name == c.from;
        if (match == TimeMatch::Recorded)
            return oldName ? 0 : 1;
        return oldName ? 2 : 0;
    }

    // The names the file of `change` may be under, in the order they are tried.
    QList<QByteArray> namesOf(qsizetype change) const
    {
        if (!m_settled.empty())
            return m_settled[size_t(change)];
        const JournalChange &c = m_run.changes[change];
        return {c.from, c.to, parkingName(change)};
    }

    // By size and time two files of a run may look alike, and renumbering
    // in place gives one file's old name to another. Each name goes to the
    // one change whose file it can be: a change found under a single name
    // owns it, which may leave another change a single name in turn; where
    // two alike files could each be under either name, the state the run is
    // in decides (new names after it finished, old ones before), unless
    // the times tell (see likelihood). A name that differs only in letter
    // case from one the folder lists is not a name of its own where the
    // file system ignores case.
    void settleNames()
    {
        const bool newFirst = canBeUndone(m_run.state);
        const qsizetype count = m_run.changes.size();
        m_settled.assign(size_t(count), {});
        QHash<QByteArray, QList<qsizetype>> claims;
        std::optional<QSet<QByteArray>> listed;
        for (qsizetype i = 0; i < count; ++i) {
            const JournalChange &c = m_run.changes[i];
            // Each name the file may be under, with how surely it is there.
            QList<std::pair<int, QByteArray>> found;
            for (const QByteArray &name : {c.from, c.to, parkingName(i)}) {
                const bool seen = std::any_of(found.cbegin(), found.cend(), [&](const auto &f) { return f.second == name; });
                if (const std::optional<int> sure = seen ? std::nullopt : likelihood(i, name))
                    found.append({*sure, name});
            }
            if (found.size() > 1) {
                if (!listed) {
                    QList<QByteArray> all;
                    m_operations.listNames(m_fd.get(), all);
                    listed.emplace(all.cbegin(), all.cend());
                }
                found.removeIf([&](const auto &f) { return !listed->contains(f.second); });
                if (newFirst)
                    std::reverse(found.begin(), found.end());
                // A driver that stamps renamed files tells which of two alike files moved.
                std::stable_sort(found.begin(), found.end(),
                                 [](const auto &a, const auto &b) { return a.first < b.first; });
            }
            QList<QByteArray> &names = m_settled[size_t(i)];
            for (const auto &f : std::as_const(found))
                names.append(f.second);
            for (const QByteArray &name : std::as_const(names))
                claims[name].append(i);
        }
        // Gives `name` to change `owner` alone, and so on for each change
        // that is left a single name.
        std::vector<std::pair<QByteArray, qsizetype>> owned;
        const auto giveAway = [&](const QByteArray &name, qsizetype owner) {
            for (owned.emplace_back(name, owner); !owned.empty();) {
                const auto [ownedName, ownedBy] = owned.back();
                owned.pop_back();
                QList<qsizetype> &claimants = claims[ownedName];
                for (const qsizetype other : std::as_const(claimants)) {
                    QList<QByteArray> &names = m_settled[size_t(other)];
                    if (other == ownedBy || !names.removeOne(ownedName))
                        continue;
                    if (names.size() == 1)
                        owned.emplace_back(names.first(), other);
                }
                claimants = {ownedBy};
            }
        };
        for (qsizetype i = 0; i < count; ++i)
            if (m_settled[size_t(i)].size() == 1 && claims[m_settled[size_t(i)].first()].size() > 1)
                giveAway(m_settled[size_t(i)].first(), i);
        for (qsizetype i = 0; i < count; ++i) {
            QList<QByteArray> &names = m_settled[size_t(i)];
            if (names.size() > 1
                && std::any_of(names.cbegin(), names.cend(), [&](const QByteArray &n) { return claims[n].size() > 1; })) {
                names = {names.first()};
                giveAway(names.first(), i);
            }
        }
    }

    FileOperations &m_operations;
    const RunRecord &m_run;
    UniqueFd m_fd;
    QByteArray m_path;
    bool m_birthTimesComparable = false;
    quint64 m_device = 0; // the device the run's files are on
    // By size and time: for each change, the names its file may be under (see settleNames).
    std::vector<QList<QByteArray>> m_settled;
    mutable int m_lookupError = 0;
    mutable quint64 m_heldLinks = 0; // the links of the file holds() last found
    bool m_countsLinks = true; // whether the drive tells how many names a file has
};

// A file of the run to move: its change, and whether it is parked; else it is
// under the name the moves take it from (its new one for an undo, its old
// one to finish the run). 16 bytes, where names would take 48.
struct Move
{
    qsizetype change;
    bool parked;
};

enum class Direction { ToOldNames, ToNewNames };

// Carries out renames within the folder in an order that never replaces a
// file (see MoveOrder); a move whose target is held by anything else fails
// and its file stays. Returns how many files reached their targets.
qsizetype carryOut(const JournaledFolder &folder, const RunRecord &run, const std::vector<Move> &moves,
                   Direction direction, QList<RunProblem> &problems,
                   const std::function<QString(const QByteArray &target, int error)> &describe)
{
    const bool back = direction == Direction::ToOldNames;
    const auto target = [&](qsizetype i) {
        const JournalChange &c = run.changes[moves[size_t(i)].change];
        return back ? c.from : c.to;
    };
    // A change of letter case alone goes round its parking name where the
    // file system ignores case; the folder is asked with the first one.
    bool ignoresCase = false;
    for (const Move &m : moves) {
        const JournalChange &c = run.changes[m.change];
        if (!m.parked && c.from != c.to && FolderIndex::sameFolded(c.from, c.to)) {
            ignoresCase = FolderIgnoresLetterCase(folder.operations(), folder.fd(), back ? c.from : c.to);
            break;
        }
    }
    qsizetype moved = 0;
    MoveOrder::carryOut(
        qsizetype(moves.size()),
        [&](qsizetype i) {
            const Move &m = moves[size_t(i)];
            const JournalChange &c = run.changes[m.change];
            return m.parked ? folder.parkingName(m.change) : back ? c.to : c.from;
        },
        target, [&](qsizetype i) { return folder.parkingName(moves[size_t(i)].change); },
        [&](qsizetype, const QByteArray &from, const QByteArray &to, bool) {
            return folder.operations().renameNoReplace(folder.fd(), from, to);
        },
        [&](qsizetype i, int error, const QByteArray &at) {
            if (error == 0)
                ++moved;
            else
                problems.append({at, describe(target(i), error)});
        },
        ignoresCase);
    return moved;
}

QString takenOrError(const QByteArray &name, int error)
{
    if (IsNameTaken(error))
        return CoreText::tr("%1 is taken by another file now.").arg(show(name));
    return ErrorText(error);
}

// Why the run's file is under none of its names.
QString missingReason(const JournaledFolder &folder, const QByteArray &name)
{
    if (folder.exists(name))
        return CoreText::tr("The file was changed after the run: another file has its name now.");
    return CoreText::tr("The file no longer exists.");
}

} // namespace

bool IsRunFolder(FileOperations &operations, const RunRecord &run, int folderFd)
{
    // By size and time the folder's numbers change with the drive's: the
    // folder at the run's path on such a drive is the run's, or the one at
    // the same place of the run's volume mounted elsewhere now, and its files
    // are each known by their own identity.
    if (run.identity == IdentityRule::SizeAndTime) {
        const QByteArray real = RealPathOf(folderFd);
        const bool atItsPath = real.isEmpty() || real == run.folder;
        return (atItsPath
                || (!run.volume.isEmpty() && VolumePlaceOf(folderFd) == VolumePlace{run.volume, run.volumePath}))
            && IdentityRuleOf(folderFd) == IdentityRule::SizeAndTime;
    }
    EntryStamp stamp;
    if (operations.stampAt(folderFd, QByteArray(), stamp) != 0 || stamp.device != run.folderDevice
        || stamp.inode != run.folderInode)
        return false;
    // A folder made after the run's was deleted may get its inode number.
    if (run.folderBorn != 0 && stamp.born != 0 && stamp.born != run.folderBorn)
        return false;
    // The journal keeps the folder's real path; a folder reached otherwise
    // (through a link, say) is the same folder only if it is at that path too.
    if (run.version >= 2) {
        const QByteArray real = RealPathOf(folderFd);
        if (!real.isEmpty() && real != run.folder)
            return false;
    }
    return true;
}

namespace {

// How many of the run's first files the open folder holds under a name of
// theirs, as the journal knows them: two volumes may share an identifier
// (a cloned card), and the run's files tell its own.
int filesHeld(FileOperations &operations, const RunRecord &run, int folderFd)
{
    int held = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(run.changes.size(), 32); ++i) {
        const JournalChange &c = run.changes[i];
        for (const QByteArray &name : {c.from, c.to}) {
            EntryStamp stamp;
            if (operations.stampAt(folderFd, name, stamp) == 0
                && IdentityOf(stamp, run.identity).first == c.inode) {
                ++held;
                break;
            }
        }
    }
    return held;
}

} // namespace

QByteArray FindRunFolder(FileOperations &operations, const RunRecord &run, UniqueFd &fd)
{
    UniqueFd atItsPath;
    if (operations.openFolderAt(run.folder, atItsPath) == 0 && IsRunFolder(operations, run, atItsPath.get())) {
        fd = std::move(atItsPath);
        return run.folder;
    }
    if (run.volume.isEmpty())
        return QByteArray();
    // Where the volume is mounted now; of several, the one holding the run's files.
    QByteArray best;
    int bestHeld = -1;
    for (const QByteArray &folder : FoldersAt(VolumePlace{run.volume, run.volumePath})) {
        UniqueFd opened;
        if (folder == run.folder || operations.openFolderAt(folder, opened) != 0
            || !IsRunFolder(operations, run, opened.get()))
            continue;
        if (const int held = filesHeld(operations, run, opened.get()); held > bestHeld) {
            bestHeld = held;
            best = folder;
            fd = std::move(opened);
        }
    }
    return best;
}

QByteArray MovedWithFolder(const RunRecord &run, const QByteArray &folderNow, const QByteArray &path)
{
    if (folderNow.isEmpty() || folderNow == run.folder || run.volumePath.isEmpty())
        return path;
    // The mount points then and now: the folders without their place on the volume.
    const QByteArray inside = run.volumePath == "/" ? QByteArray() : run.volumePath;
    if (!run.folder.endsWith(inside) || !folderNow.endsWith(inside))
        return path;
    const QByteArray then = run.folder.chopped(inside.size()), now = folderNow.chopped(inside.size());
    if (then.isEmpty() || !path.startsWith(then + '/'))
        return path;
    return now + path.sliced(then.size());
}

bool RunFolderIsThere(FileOperations &operations, const RunRecord &run)
{
    UniqueFd fd;
    // A folder that can't be opened for another reason (no permission just
    // now) may still be the run's: only a path that leads nowhere is gone.
    if (const int error = operations.openFolderAt(run.folder, fd); error != 0 && error != ENOENT && error != ENOTDIR)
        return true;
    return !FindRunFolder(operations, run, fd).isEmpty();
}

std::variant<RunExamination, QString> ExamineRun(FileOperations &operations, const RunRecord &run)
{
    JournaledFolder folder(operations, run);
    if (const std::optional<QString> problem = folder.open(false))
        return *problem;
    std::optional<Trash> trash;
    if (!run.trashRoot.isEmpty()) {
        auto opened = Trash::reopen(folder.operations(), folder.trashRoot(), folder.fd(), folder.path());
        if (Trash *t = std::get_if<Trash>(&opened))
            trash.emplace(std::move(*t));
    }
    RunExamination examination;
    examination.folder = folder.path();
    for (qsizetype i = 0; i < run.changes.size(); ++i) {
        const JournalChange &c = run.changes[i];
        const std::optional<QByteArray> at = folder.locate(i);
        if (at && *at == c.to)
            ++examination.renamed;
        else if (at)
            ++examination.waiting;
        else
            ++examination.missing;
        if (!c.replaced().isEmpty() && trash
            && trash->holds(c.trashName(), c.replaced(), run.identity, {c.replacedInode(), c.replacedBorn()}))
            ++examination.trashed;
    }
    return examination;
}

namespace {

// For the files of `run` at none of their names: a later run that renamed
// the file away from the name this run gave it, oldest first.
QHash<qsizetype, QString> laterRunsOf(const RunRecord &run, const QList<qsizetype> &missing, const RunHistory &history)
{
    QHash<qsizetype, QString> result;
    QList<RunHistory::Entry> later = history.list();
    std::reverse(later.begin(), later.end());
    for (const RunHistory::Entry &entry : std::as_const(later)) {
        const bool sameFolder = run.identity == IdentityRule::SizeAndTime
            ? entry.run.identity == run.identity && entry.run.folder == run.folder
            : entry.run.folderDevice == run.folderDevice && entry.run.folderInode == run.folderInode;
        if (entry.run.id == run.id || entry.run.started < run.started || !sameFolder
            || entry.run.state == RunState::Damaged || entry.run.state == RunState::Undone)
            continue;
        auto read = history.read(entry.run.id);
        const RunRecord *other = std::get_if<RunRecord>(&read);
        if (!other)
            continue;
        // By size and time, many files share a size: the time goes with it.
        const auto key = [&](const JournalChange &c) {
            return std::pair(c.inode, run.identity == IdentityRule::SizeAndTime ? c.born : 0);
        };
        QHash<std::pair<quint64, quint64>, const JournalChange *> byIdentity;
        for (const JournalChange &c : other->changes)
            byIdentity.insert(key(c), &c);
        for (const qsizetype i : missing) {
            const JournalChange &c = run.changes[i];
            const JournalChange *next = byIdentity.value(key(c));
            if (next && next->from == c.to && !result.contains(i))
                result.insert(i, entry.run.id);
        }
        if (result.size() == missing.size())
            break;
    }
    return result;
}

} // namespace

RecoveryResult UndoRun(JournalFile &journal, const RunHistory *history)
{
    const RunRecord &run = journal.run();
    RecoveryResult result;
    JournaledFolder folder(journal.operations(), run);
    if (const std::optional<QString> problem = folder.open(true)) {
        result.refusal = *problem;
        return result;
    }
    result.folder = folder.path();

    std::vector<Move> moves;
    moves.reserve(size_t(run.changes.size()));
    QList<qsizetype> fromTrash, missing;
    for (qsizetype i = 0; i < run.changes.size(); ++i) {
        const JournalChange &c = run.changes[i];
        const std::optional<QByteArray> at = folder.locateUnderOneName(i, c.from);
        if (at) {
            if (*at != c.from)
                moves.push_back({i, *at != c.to});
        } else if (const int error = folder.lookupError()) {
            // Not known to be gone: a later undo may find it.
            result.problems.append({c.to, ErrorText(error)});
            ++result.left;
        } else {
            missing.append(i);
        }
        // By size and time the run's file may look like the one it replaced.
        if (!c.replaced().isEmpty() && !run.nothingReplaced.contains(i)
            && (at == c.replaced() || !folder.holds(c.replaced(), c.replacedInode(), c.replacedBorn())))
            fromTrash.append(i);
    }
    const QHash<qsizetype, QString> renamedSince
        = history ? laterRunsOf(run, missing, *history) : QHash<qsizetype, QString>();
    // A file not found is left to a later undo, as one a later run renamed or
    // one that can't move just now: a card taken out, a file moved aside for
    // a moment, come back.
    for (const qsizetype i : std::as_const(missing)) {
        const JournalChange &c = run.changes[i];
        const auto later = renamedSince.constFind(i);
        if (later != renamedSince.cend())
            result.problems.append(
                {c.to, CoreText::tr("Undo run %1 first: it renamed these files since.").arg(*later)});
        else
            result.problems.append({c.to, missingReason(folder, c.to)});
        ++result.left;
    }
    const qsizetype gone = result.problems.size();
    result.moved = carryOut(
        folder, run, moves, Direction::ToOldNames, result.problems, [&](const QByteArray &target, int error) {
            if (IsNameTaken(error))
                return CoreText::tr("Its old name %1 is taken by another file now.").arg(show(target));
            return ErrorText(error);
        });
    result.left += result.problems.size() - gone;

    // The replaced files last: their names are free once the run's files left them.
    if (!fromTrash.isEmpty()) {
        auto opened = Trash::reopen(folder.operations(), folder.trashRoot(), folder.fd(), folder.path());
        for (const qsizetype i : fromTrash) {
            const JournalChange &c = run.changes[i];
            const Trash *trash = std::get_if<Trash>(&opened);
            if (!trash) {
                result.problems.append({c.replaced(), std::get<QString>(opened)});
                ++result.left;
                continue;
            }
            int lookupError = 0;
            if (!trash->holds(c.trashName(), c.replaced(), run.identity, {c.replacedInode(), c.replacedBorn()}, &lookupError)) {
                result.problems.append({c.replaced(),
                                        lookupError ? ErrorText(lookupError)
                                                    : CoreText::tr("The replaced file is no longer in the Trash.")});
                result.left += lookupError ? 1 : 0;
                continue;
            }
            if (const int error = trash->moveOut(c.trashName(), folder.fd(), c.replaced())) {
                result.problems.append(
                    {c.replaced(),
                     CoreText::tr("It could not come back from the Trash: %1").arg(takenOrError(c.replaced(), error))});
                ++result.left;
            } else {
                ++result.moved;
            }
        }
    }

    // Undone only as far as files were restored: while some are left, the
    // run can be undone again once what blocked them is resolved. An undo
    // that restored nothing while some could come back later changes nothing.
    if (result.moved == 0 && result.left > 0)
        return result;
    if (const std::optional<QString> problem = journal.markUndone(result.left))
        result.problems.append(
            {QByteArray(), CoreText::tr("The journal could not be marked undone: %1").arg(*problem)});
    return result;
}

RecoveryResult FinishRun(JournalFile &journal)
{
    const RunRecord &run = journal.run();
    RecoveryResult result;
    JournaledFolder folder(journal.operations(), run);
    if (const std::optional<QString> problem = folder.open(true)) {
        result.refusal = *problem;
        return result;
    }
    result.folder = folder.path();
    std::variant<Trash, QString> trash = CoreText::tr("The run replaced no file.");
    if (!run.trashRoot.isEmpty())
        trash = Trash::reopen(folder.operations(), folder.trashRoot(), folder.fd(), folder.path());

    std::vector<Move> moves;
    moves.reserve(size_t(run.changes.size()));
    for (qsizetype i = 0; i < run.changes.size(); ++i) {
        const JournalChange &c = run.changes[i];
        const std::optional<QByteArray> at = folder.locateUnderOneName(i, c.to);
        if (!at) {
            result.problems.append({c.from, missingReason(folder, c.from)});
            continue;
        }
        if (*at == c.to)
            continue;
        // The file in the way goes to the Trash first, as in the run itself.
        if (!c.replaced().isEmpty()) {
            const Trash *t = std::get_if<Trash>(&trash);
            if (folder.holds(c.replaced(), c.replacedInode(), c.replacedBorn())) {
                const int error = t ? t->moveIn(folder.fd(), c.replaced(), c.trashName()) : EXDEV;
                if (error != 0) {
                    const QString why = t ? ErrorText(error) : std::get<QString>(trash);
                    result.problems.append(
                        {*at, CoreText::tr("%1 could not be moved to the Trash: %2").arg(show(c.replaced()), why)});
                    continue;
                }
            } else if (t && t->holdsFile(c.trashName(), run.identity, {c.replacedInode(), c.replacedBorn()})) {
                t->ensureInfo(c.trashName(), c.replaced());
            }
        }
        moves.push_back({i, *at != c.from});
    }
    result.moved
        = carryOut(folder, run, moves, Direction::ToNewNames, result.problems, [](const QByteArray &target, int error) {
              if (IsNameTaken(error))
                  return CoreText::tr("Its new name %1 is taken by another file now.").arg(show(target));
              return ErrorText(error);
          });

    if (const std::optional<QString> problem = journal.markFinished())
        result.problems.append(
            {QByteArray(), CoreText::tr("The journal could not be marked finished: %1").arg(*problem)});
    return result;
}

RecoveryResult ForgetRun(JournalFile &journal)
{
    RecoveryResult result;
    // A run that can be undone is let go on the user's word: its files are
    // gone for good. An interrupted one only when its folder is gone.
    if (!canBeUndone(journal.run().state) && RunFolderIsThere(journal.operations(), journal.run())) {
        result.refusal = CoreText::tr("The folder %1 of run %2 is still there: finish the run or undo it instead.")
                             .arg(QFile::decodeName(journal.run().folder), journal.run().id);
        return result;
    }
    if (const std::optional<QString> problem = journal.markForgotten())
        result.refusal = CoreText::tr("The journal could not be marked forgotten: %1").arg(*problem);
    return result;
}

QList<RunHistory::Entry> InterruptedRuns(const RunHistory &history, int folderFd, QString *problem)
{
    QList<RunHistory::Entry> result;
    for (RunHistory::Entry &entry : history.list(RunHistory::Check::Summary, problem)) {
        if (entry.run.state != RunState::Interrupted)
            continue;
        if (folderFd >= 0 && !IsRunFolder(history.operations(), entry.run, folderFd))
            continue;
        // Only a journal that passes its whole check is a run to resolve.
        const auto read = history.read(entry.run.id);
        const RunRecord *run = std::get_if<RunRecord>(&read);
        if (!run)
            continue;
        // Every file at its new name: the run ended but for its mark (a full
        // disk, say). It is finished, and blocks nothing.
        const auto examined = ExamineRun(history.operations(), *run);
        const RunExamination *e = std::get_if<RunExamination>(&examined);
        if (e && e->renamed == run->changes.size()) {
            auto opened = history.open(entry.run.id);
            if (JournalFile *journal = std::get_if<JournalFile>(&opened))
                journal->markFinished();
            continue;
        }
        result.append(std::move(entry));
    }
    return result;
}
