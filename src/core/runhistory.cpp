/*
 * Keeps one journal file per rename run in a per-user state folder and hands it out open and
 * locked as a JournalFile. record() writes the plan under a hidden name, renames it into place and
 * returns the file still locked; open() takes the same lock on an existing journal before decoding
 * it. The lock lasts as long as the JournalFile, and list() and prune() probe it to tell runs in
 * progress from runs left behind. Markers appended through the JournalFile settle how a run ended,
 * so the files themselves are the state that separate programs share.
 */
#include "core/runhistory.h"

#include "core/privatefolders.h"
#include "core/productfoldername.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Messages the user reads go through translation.
QString tr(const char *text)
{
    return QCoreApplication::translate("RunHistory", text);
}

const QString kSuffix = QStringLiteral(".journal");
const QByteArray kPartialPrefix = ".partial-";

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Run ids are the journal's file name, made by this program: date, time and
// a number when two runs start in the same second. Anything else given as an
// id (from the command line) names no run, so it can't point outside the folder.
bool isRunId(const QString &id)
{
    // An empty id would lead open() to a file named just ".journal", so it is refused too.
    if (id.isEmpty() || id.size() > 64)
        return false;
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) { return c.isDigit() || c == u'-'; });
}

bool writeAll(int fd, QByteArrayView bytes)
{
    // A write may take only part of the bytes, so each round goes on from done. A signal that
    // interrupts it costs a retry, not a failure; on false, errno still holds the cause for the
    // caller.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

// Reads by offset, so the descriptor's own position stays put. End of file or an error ends the
// loop early and gives a shorter array; callers learn of it from the content, not from an error.
QByteArray readAt(int fd, qint64 offset, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, bytes.data() + done, size_t(size - done), offset + done);
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

// Newest first; runs started in the same millisecond by their id's number.
bool newerFirst(const RunHistory::Entry &a, const RunHistory::Entry &b)
{
    if (a.run.started != b.run.started)
        return a.run.started > b.run.started;
    // The longer id wins because the numbers have no leading zeros: "-10" must rank as newer than
    // "-9", which plain text order would turn round.
    if (a.run.id.size() != b.run.id.size())
        return a.run.id.size() > b.run.id.size();
    return a.run.id > b.run.id;
}

} // namespace

JournalFile::JournalFile(int fd, RunRecord run)
    : m_fd(fd)
    , m_run(std::move(run))
{ }

JournalFile::JournalFile(JournalFile &&other) noexcept
{
    *this = std::move(other);
}

JournalFile &JournalFile::operator=(JournalFile &&other) noexcept
{
    // Swapping keeps one owner per descriptor: the one this object held passes to other, whose
    // destructor closes it.
    std::swap(m_fd, other.m_fd);
    std::swap(m_run, other.m_run);
    return *this;
}

// Closing the descriptor also drops the lock taken in record() or open(); from then on other
// programs may undo or remove the run.
JournalFile::~JournalFile()
{
    if (m_fd >= 0)
        close(m_fd);
}

std::optional<QString> JournalFile::append(const QByteArray &marker, bool flush)
{
    // A journal from open() stands at offset 0, so without the seek a marker would overwrite its
    // first line. The chain stops at the first step that fails, which leaves that step's errno for
    // the message.
    if (lseek(m_fd, 0, SEEK_END) < 0 || !writeAll(m_fd, marker) || (flush && fdatasync(m_fd) != 0))
        return errorText(errno);
    return std::nullopt;
}

std::optional<QString> JournalFile::markFinished()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Not flushed: the plan is already on disk, and the journal stays readable if this marker is
    // lost. The state in memory changes only once the append has succeeded.
    if (std::optional<QString> problem = append(RunJournalFormat::finishedMarker(now), false))
        return problem;
    m_run.state = RunState::Finished;
    m_run.ended = now;
    return std::nullopt;
}

std::optional<QString> JournalFile::markUndone(qsizetype left)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Flushed, unlike the finished marker: if it were lost in a crash, a run already undone would
    // be listed as if it were not.
    if (std::optional<QString> problem = append(RunJournalFormat::undoneMarker(now, left), true))
        return problem;
    m_run.state = RunState::Undone;
    m_run.ended = now;
    m_run.leftAfterUndo = left;
    return std::nullopt;
}

RunHistory::RunHistory(QString folder)
    : m_folder(std::move(folder))
{ }

QString RunHistory::folderFor(const QString &productName)
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset or relative variable is ignored, as the XDG base directory rules ask.
    if (!stateHome.startsWith(u'/'))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return stateHome + u'/' + ProductFolderName(productName) + QStringLiteral("/runs");
}

QList<RunHistory::Entry> RunHistory::list() const
{
    QList<Entry> entries;
    const QByteArray folder = QFile::encodeName(m_folder);
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return entries;
    while (const dirent *d = readdir(dir)) {
        const QString name = QFile::decodeName(d->d_name);
        if (!name.endsWith(kSuffix) || name.startsWith(u'.'))
            continue;
        Entry entry;
        entry.fileName = name;
        entry.run.id = name.chopped(kSuffix.size());
        const int fd = openat(dirfd(dir), d->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat st;
        // A journal that can't be opened is still listed, as Damaged with its reason. Symbolic
        // links end up here as well, since O_NOFOLLOW makes openat fail on them.
        if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            entry.run.state = RunState::Damaged;
            entry.problem = fd < 0 ? errorText(errno) : tr("The journal is not a plain file.");
        } else {
            // The shared lock is refused while a JournalFile holds the exclusive one, even in this
            // same process, because flock locks belong to the open file. LOCK_NB keeps the listing
            // from waiting for a run to end.
            const bool running = flock(fd, LOCK_SH | LOCK_NB) != 0;
            const QByteArray head = readAt(fd, 0, RunJournalFormat::kHeadBytes);
            // For a journal shorter than the tail size this is 0, and head and tail overlap.
            // However long the plan is, just these two pieces are read.
            const qint64 tailStart = std::max<qint64>(0, st.st_size - RunJournalFormat::kTailBytes);
            const QByteArray tail = readAt(fd, tailStart, qsizetype(st.st_size - tailStart));
            auto summary = RunJournalFormat::decodeSummary(head, tail);
            if (RunRecord *run = std::get_if<RunRecord>(&summary)) {
                run->id = entry.run.id;
                entry.run = std::move(*run);
                // A finished run whose journal an undo holds keeps its Finished state; the lock
                // decides only where no marker did.
                if (running && entry.run.state == RunState::Interrupted)
                    entry.run.state = RunState::Running;
            } else {
                entry.run.state = RunState::Damaged;
                entry.problem = std::get<QString>(summary);
            }
        }
        if (fd >= 0)
            close(fd);
        entries.append(std::move(entry));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), newerFirst);
    return entries;
}

std::variant<JournalFile, QString> RunHistory::record(RunRecord run) const
{
    // Taken out of run before run is moved on. The lambda refers to this list, which outlives the
    // call.
    const QList<JournalChange> changes = std::exchange(run.changes, {});
    return record(std::move(run), changes.size(), [&changes](RunJournalFormat::PlanWriter &writer) {
        for (const JournalChange &change : changes)
            writer.add(change);
    });
}

std::variant<JournalFile, QString>
RunHistory::record(RunRecord run, qsizetype count,
                   const std::function<void(RunJournalFormat::PlanWriter &writer)> &writeChanges) const
{
    const QByteArray folder = QFile::encodeName(m_folder);
    if (!MakePrivateFolders(folder)) {
        // Taken at once, as the calls that build the message could change errno.
        const QString why = errorText(errno);
        return tr("the folder %1 could not be made: %2").arg(m_folder, why);
    }
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        const QString why = errorText(errno);
        return tr("the folder %1 could not be opened: %2").arg(m_folder, why);
    }

    // 1. Write the journal under a hidden name and flush it, so that a
    //    journal under its own name is always whole.
    const QByteArray partial = kPartialPrefix + QByteArray::number(getpid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    // O_EXCL turns a name clash into an error instead of an overwrite, and mode 0600 keeps the
    // file names in the plan to the user.
    const int fd = openat(dirFd, partial.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        close(dirFd);
        return tr("the journal could not be made in %1: %2").arg(m_folder, errorText(error));
    }
    // Locked before it gets its real name, so another program's list() can't find it unlocked and
    // take the run for interrupted. The lock stays with the open file through the rename.
    flock(fd, LOCK_EX);
    int error = 0;
    {
        // Written as it is made: the text of a large plan is never held whole.
        RunJournalFormat::PlanWriter writer(run, count, [fd, &error](QByteArrayView piece) {
            if (writeAll(fd, piece))
                return true;
            // PlanWriter calls this no more after a false, so error keeps the first cause.
            error = errno;
            return false;
        });
        writeChanges(writer);
        if (!writer.finish() && error == 0)
            error = EIO; // fewer or more changes than announced: the journal would not load
        if (error == 0 && fsync(fd) != 0)
            error = errno;
    }
    // The returned record keeps the number of files but not the plan, which the caller already
    // has.
    run.changes = QList<JournalChange>();
    run.fileCount = count;

    // 2. Give it its name, a new one: two runs in one second get -2, -3...
    const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Ends by the break or with error set; only a name already taken leads to another round. With
    // stem and stem-2 taken, n = 3 gives stem-3.
    for (int n = 1; error == 0; ++n) {
        run.id = n == 1 ? stem : stem + u'-' + QString::number(n);
        const QByteArray name = QFile::encodeName(run.id + kSuffix);
        // RENAME_NOREPLACE makes the check and the rename one step, so two programs can't take the
        // same name and an older journal is not overwritten.
        if (renameat2(dirFd, partial.constData(), dirFd, name.constData(), RENAME_NOREPLACE) == 0)
            break;
        if (errno != EEXIST)
            error = errno;
    }

    // 3. Flush the folder, so the name itself is on disk.
    if (error == 0 && fsync(dirFd) != 0)
        error = errno;
    if (error != 0) {
        unlinkat(dirFd, partial.constData(), 0);
        close(fd);
        close(dirFd);
        return tr("the journal could not be written in %1: %2").arg(m_folder, errorText(error));
    }
    close(dirFd);
    run.state = RunState::Running;
    // From here on file owns fd and closes it; the failure paths above had to do so themselves.
    JournalFile file(fd, std::move(run));
    // Runs while file holds its lock, so the new journal counts as Running and prune() leaves it
    // alone.
    prune();
    return file;
}

std::variant<JournalFile, QString> RunHistory::open(const QString &id) const
{
    if (!isRunId(id))
        return tr("There is no run %1.").arg(id);
    const QByteArray path = QFile::encodeName(m_folder + u'/' + id + kSuffix);
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        return error == ENOENT ? tr("There is no run %1.").arg(id)
                               : tr("The journal of run %1 can't be opened: %2").arg(id, errorText(error));
    }
    // Locked before it is read, so no other holder of the lock can add a marker between the
    // decoding and the caller's use of the run. The lock goes on to the returned JournalFile.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return tr("Run %1 is in the hands of another program just now.").arg(id);
    }
    struct stat st;
    // Stays empty when the file is not a plain one; decode() then refuses it for lack of the first
    // line.
    QByteArray bytes;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        bytes = readAt(fd, 0, qsizetype(st.st_size));
    auto decoded = RunJournalFormat::decode(bytes);
    if (QString *problem = std::get_if<QString>(&decoded)) {
        close(fd);
        return tr("Run %1 can't be used, so it was left as it is. %2").arg(id, *problem);
    }
    RunRecord run = std::move(std::get<RunRecord>(decoded));
    // The journal's text doesn't hold its id, so it is set from the file name here as in list().
    run.id = id;
    return JournalFile(fd, std::move(run));
}

void RunHistory::prune() const
{
    const QByteArray folder = QFile::encodeName(m_folder);
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    // The names alone tell whether there is anything to remove: journals are
    // opened only when there are more than are kept.
    int journals = 0;
    while (const dirent *d = readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name.startsWith(kPartialPrefix)) {
            // Journals a crash left unnamed were never acted on; no one holds them.
            const int fd = openat(dirfd(dir), d->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0)
                unlinkat(dirfd(dir), d->d_name, 0);
            if (fd >= 0)
                close(fd);
        } else if (!name.startsWith('.') && QFile::decodeName(name).endsWith(kSuffix)) {
            // Damaged journals count here, by name, but not in the loop below, so list() may be
            // read and nothing removed.
            ++journals;
        }
    }
    closedir(dir);
    if (journals <= kKeptRuns)
        return;

    // list() gives the newest first, so the runs past the limit are the oldest. Running and
    // interrupted runs use up a place but are not removed, as their plan may still be needed;
    // damaged ones neither count nor go.
    int kept = 0;
    for (const Entry &entry : list()) {
        if (entry.run.state == RunState::Damaged)
            continue;
        if (++kept <= kKeptRuns)
            continue;
        if (entry.run.state != RunState::Finished && entry.run.state != RunState::Undone)
            continue;
        // Only a journal no program holds: an undo may be reading it.
        const QByteArray path = folder + '/' + QFile::encodeName(entry.fileName);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.constData());
        if (fd >= 0)
            close(fd);
    }
}
