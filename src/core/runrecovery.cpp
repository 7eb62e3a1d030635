#include "core/runrecovery.h"

#include "core/trash.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Messages the user reads go through translation.
QString tr(const char *text)
{
    return QCoreApplication::translate("RunRecovery", text);
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString show(const QByteArray &name)
{
    return QString::fromUtf8(name);
}

// The run's folder, opened once; every name below is one entry of it.
class RunFolder
{
public:
    explicit RunFolder(const RunRecord &run)
        : m_run(run)
    { }
    ~RunFolder()
    {
        if (m_fd >= 0)
            close(m_fd);
    }

    // The reason when the folder at the journal's path is not the run's folder.
    std::optional<QString> open(bool lock)
    {
        const QString folder = QFile::decodeName(m_run.folder);
        m_fd = ::open(m_run.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0) {
            const QString why = errorText(errno);
            return tr("The folder %1 can't be opened: %2").arg(folder, why);
        }
        struct stat st;
        if (fstat(m_fd, &st) != 0 || quint64(st.st_dev) != m_run.folderDevice
            || quint64(st.st_ino) != m_run.folderInode)
            return tr("The folder %1 is no longer the folder the run renamed in.").arg(folder);
        // The same lock a run holds over its folder: no run renames there meanwhile.
        if (lock && flock(m_fd, LOCK_EX | LOCK_NB) != 0)
            return tr("Another program is renaming in the folder %1 just now.").arg(folder);
        m_birthTimesComparable = BirthTimesAreComparable(m_fd);
        return std::nullopt;
    }

    int fd() const { return m_fd; }

    // Whether `name` is the run's file with that inode. A file made after the
    // run started is another one, though it may have been given the same
    // inode number once the run's file was deleted; where birth times can't
    // be compared with the run's start, the inode decides alone.
    bool holds(const QByteArray &name, quint64 inode) const
    {
        struct statx st;
        if (statx(m_fd, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &st) != 0 || st.stx_ino != inode
            || quint64(makedev(st.stx_dev_major, st.stx_dev_minor)) != m_run.folderDevice)
            return false;
        if (!m_birthTimesComparable || !(st.stx_mask & STATX_BTIME))
            return true;
        const qint64 bornMs = qint64(st.stx_btime.tv_sec) * 1000 + st.stx_btime.tv_nsec / 1000000;
        return bornMs <= m_run.started.toMSecsSinceEpoch();
    }

    bool exists(const QByteArray &name) const
    {
        struct stat st;
        return fstatat(m_fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

    // Where a ring of renames parks one file; fixed per change, so that a
    // second attempt after a crash still finds it.
    QByteArray parkingName(qsizetype change) const
    {
        return ".renamer-" + QFile::encodeName(m_run.id) + '-' + QByteArray::number(change);
    }

    // The name file `change` is under now, if it is under one the run knows.
    std::optional<QByteArray> locate(qsizetype change) const
    {
        const JournalChange &c = m_run.changes[change];
        for (const QByteArray &name : {c.from, c.to, parkingName(change)})
            if (holds(name, c.inode))
                return name;
        return std::nullopt;
    }

private:
    const RunRecord &m_run;
    int m_fd = -1;
    bool m_birthTimesComparable = false;
};

int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to)
{
    if (renameat2(folderFd, from.constData(), folderFd, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    struct stat st;
    if (fstatat(folderFd, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return renameat(folderFd, from.constData(), folderFd, to.constData()) == 0 ? 0 : errno;
}

struct Move
{
    QByteArray current;
    QByteArray target;
    qsizetype change;
};

// Carries out renames within the folder in an order that never replaces a
// file: a move waits until the move that holds its target has gone, and a
// ring of moves (a swap) first parks one of its files under a temporary name.
// A move whose target is held by anything else fails and its file stays.
// Cost: linear in the number of moves.
qsizetype carryOut(const RunFolder &folder, QList<Move> &moves, QList<RunProblem> &problems,
                   const std::function<QString(const Move &, int)> &describe)
{
    enum class State : quint8 { Ready, Waiting, Done };
    const qsizetype n = moves.size();
    QList<State> state(n, State::Ready);
    QHash<QByteArray, qsizetype> holder; // current name of a pending move
    holder.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        holder.insert(moves[i].current, i);

    QList<QList<qsizetype>> waiters(n);
    QList<qsizetype> ready;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype blocker = holder.value(moves[i].target, -1);
        if (blocker >= 0 && blocker != i) {
            state[i] = State::Waiting;
            waiters[blocker].append(i);
        } else {
            ready.append(i);
        }
    }

    // The move has left its name (or never will): who waited for it may try.
    const auto release = [&](qsizetype i) {
        for (const qsizetype w : std::as_const(waiters[i]))
            if (state[w] == State::Waiting) {
                state[w] = State::Ready;
                ready.append(w);
            }
        waiters[i].clear();
    };

    qsizetype moved = 0;
    qsizetype nextWaiting = 0;
    for (;;) {
        while (!ready.isEmpty()) {
            const qsizetype i = ready.takeLast();
            Move &m = moves[i];
            const int error = renameNoReplace(folder.fd(), m.current, m.target);
            state[i] = State::Done;
            if (error == 0) {
                holder.remove(m.current);
                ++moved;
            } else {
                problems.append({m.current, describe(m, error)});
            }
            release(i);
        }
        // Whatever still waits, waits in a ring: park one file of it.
        while (nextWaiting < n && state[nextWaiting] != State::Waiting)
            ++nextWaiting;
        if (nextWaiting == n)
            break;
        Move &m = moves[nextWaiting];
        const QByteArray parking = folder.parkingName(m.change);
        const int error = renameNoReplace(folder.fd(), m.current, parking);
        if (error == 0) {
            holder.remove(m.current);
            m.current = parking;
        } else {
            state[nextWaiting] = State::Done;
            problems.append({m.current, describe(m, error)});
        }
        release(nextWaiting);
    }
    return moved;
}

QString takenOrError(const QByteArray &name, int error)
{
    if (error == EEXIST || error == ENOTEMPTY)
        return tr("%1 is taken by another file now.").arg(show(name));
    return errorText(error);
}

// Why the run's file is under none of its names.
QString missingReason(const RunFolder &folder, const QByteArray &name)
{
    if (folder.exists(name))
        return tr("The file was changed after the run: another file has its name now.");
    return tr("The file no longer exists.");
}

} // namespace

bool BirthTimesAreComparable(int folderFd)
{
    struct statfs fs;
    if (fstatfs(folderFd, &fs) != 0)
        return false;
    switch (quint64(fs.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC: // over one of these, as in containers
        return true;
    default:
        return false;
    }
}

std::variant<RunExamination, QString> ExamineRun(const RunRecord &run)
{
    RunFolder folder(run);
    if (const std::optional<QString> problem = folder.open(false))
        return *problem;
    std::optional<Trash> trash;
    if (!run.trashRoot.isEmpty()) {
        auto opened = Trash::reopen(run.trashRoot, folder.fd(), run.folder);
        if (Trash *t = std::get_if<Trash>(&opened))
            trash.emplace(std::move(*t));
    }
    RunExamination examination;
    for (qsizetype i = 0; i < run.changes.size(); ++i) {
        const JournalChange &c = run.changes[i];
        const std::optional<QByteArray> at = folder.locate(i);
        if (at && *at == c.to)
            ++examination.renamed;
        else if (at)
            ++examination.waiting;
        else
            ++examination.missing;
        if (!c.replaced.isEmpty() && trash && trash->inodeOf(c.trashName) == c.replacedInode)
            ++examination.trashed;
    }
    return examination;
}

RecoveryResult UndoRun(JournalFile &journal)
{
    const RunRecord &run = journal.run();
    RecoveryResult result;
    RunFolder folder(run);
    if (const std::optional<QString> problem = folder.open(true)) {
        result.refusal = *problem;
        return result;
    }

    QList<Move> moves;
    QList<qsizetype> fromTrash;
    for (qsizetype i = 0; i < run.changes.size(); ++i) {
        const JournalChange &c = run.changes[i];
        if (const std::optional<QByteArray> at = folder.locate(i)) {
            if (*at != c.from)
                moves.append({*at, c.from, i});
        } else {
            result.problems.append({c.to, missingReason(folder, c.to)});
        }
        if (!c.replaced.isEmpty() && !folder.holds(c.replaced, c.replacedInode))
            fromTrash.append(i);
    }
    result.moved = carryOut(folder, moves, result.problems, [&](const Move &m, int error) {
        if (error == EEXIST || error == ENOTEMPTY)
            return tr("Its old name %1 is taken by another file now.").arg(show(m.target));
        return errorText(error);
    });

    // The replaced files last: their names are free once the run's files left them.
    if (!fromTrash.isEmpty()) {
        auto opened = Trash::reopen(run.trashRoot, folder.fd(), run.folder);
        for (const qsizetype i : fromTrash) {
            const JournalChange &c = run.changes[i];
            const Trash *trash = std::get_if<Trash>(&opened);
            if (!trash || trash->inodeOf(c.trashName) != c.replacedInode) {
                result.problems.append({c.replaced, tr("The replaced file is no longer in the Trash.")});
                continue;
            }
            if (const int error = trash->moveOut(c.trashName, folder.fd(), c.replaced))
                result.problems.append(
                    {c.replaced, tr("It could not come back from the Trash: %1").arg(takenOrError(c.replaced, error))});
            else
                ++result.moved;
        }
    }

    if (const std::optional<QString> problem = journal.markUndone(result.problems.size()))
        result.problems.append({QByteArray(), tr("The journal could not be marked undone: %1").arg(*problem)});
    return result;
}

RecoveryResult FinishRun(JournalFile &journal)
{
    const RunRecord &run = journal.run();
    RecoveryResult result;
    RunFolder folder(run);
    if (const std::optional<QString> problem = folder.open(true)) {
        result.refusal = *problem;
        return result;
    }
    std::variant<Trash, QString> trash = tr("The run replaced no file.");
    if (!run.trashRoot.isEmpty())
        trash = Trash::reopen(run.trashRoot, folder.fd(), run.folder);

    QList<Move> moves;
    for (qsizetype i = 0; i < run.changes.size(); ++i) {
        const JournalChange &c = run.changes[i];
        const std::optional<QByteArray> at = folder.locate(i);
        if (!at) {
            result.problems.append({c.from, missingReason(folder, c.from)});
            continue;
        }
        if (*at == c.to)
            continue;
        // The file in the way goes to the Trash first, as in the run itself.
        if (!c.replaced.isEmpty()) {
            const Trash *t = std::get_if<Trash>(&trash);
            if (folder.holds(c.replaced, c.replacedInode)) {
                const int error = t ? t->moveIn(folder.fd(), c.replaced, c.trashName) : EXDEV;
                if (error != 0) {
                    const QString why = t ? errorText(error) : std::get<QString>(trash);
                    result.problems.append(
                        {*at, tr("%1 could not be moved to the Trash: %2").arg(show(c.replaced), why)});
                    continue;
                }
            } else if (t && t->inodeOf(c.trashName) == c.replacedInode) {
                t->ensureInfo(c.trashName, c.replaced);
            }
        }
        moves.append({*at, c.to, i});
    }
    result.moved = carryOut(folder, moves, result.problems, [](const Move &m, int error) {
        if (error == EEXIST || error == ENOTEMPTY)
            return tr("Its new name %1 is taken by another file now.").arg(show(m.target));
        return errorText(error);
    });

    if (const std::optional<QString> problem = journal.markFinished())
        result.problems.append({QByteArray(), tr("The journal could not be marked finished: %1").arg(*problem)});
    return result;
}

QList<RunHistory::Entry> InterruptedRuns(const RunHistory &history, quint64 folderDevice, quint64 folderInode)
{
    QList<RunHistory::Entry> result;
    for (RunHistory::Entry &entry : history.list()) {
        if (entry.run.state != RunState::Interrupted)
            continue;
        if ((folderDevice != 0 || folderInode != 0)
            && (entry.run.folderDevice != folderDevice || entry.run.folderInode != folderInode))
            continue;
        result.append(std::move(entry));
    }
    return result;
}
