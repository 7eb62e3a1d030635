/*
 * Keeps each run's journal as a file in one folder, and creates, lists, opens and prunes these
 * files. A new journal is written under a hidden name, flushed, renamed to its run id and handed
 * out as a JournalFile, which holds the descriptor and the exclusive lock on it. Markers appended
 * through that object record how the run or its undo ended. Other calls try the lock to tell a run
 * still going from one that was interrupted, and to leave journals in use alone.
 */
#include "core/records/runhistory.h"

#include "core/filesystem/coretext.h"

#include "core/filesystem/privatefolders.h"
#include "core/records/productfoldername.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSuffix = QStringLiteral(".journal");
// The leading dot keeps these files out of list() and out of the count in prune().
const QByteArray kPartialPrefix = ".partial-";
constexpr time_t kPartialJournalAgeSeconds = 60;

// Run ids are the journal's file name, made by this program: date, time and
// a number when two runs start in the same second. Anything else (a copy of
// a journal, an id from the command line) names no run, so it can't point
// outside the folder.
bool isRunId(const QString &id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) { return c.isDigit() || c == u'-'; });
}

// Newest first; runs started in the same millisecond by their id's number.
bool newerFirst(const RunHistory::Entry &a, const RunHistory::Entry &b)
{
    if (a.run.started != b.run.started)
        return a.run.started > b.run.started;
    // The longer id is the later one: compared as text alone, "-10" would sort before "-2" and the
    // tenth run of a second would pass for older than the second.
    if (a.run.id.size() != b.run.id.size())
        return a.run.id.size() > b.run.id.size();
    return a.run.id > b.run.id;
}

// One journal of the listing, read as far as `check` asks.
RunHistory::Entry listEntry(FileOperations &operations, int dirFd, const char *fileName, RunHistory::Check check)
{
    RunHistory::Entry entry;
    entry.fileName = QFile::decodeName(fileName);
    entry.run.id = entry.fileName.chopped(kSuffix.size());
    // Holds for every early return below, each of which adds its reason in `problem`; only a
    // journal that decodes replaces it.
    entry.run.state = RunState::Damaged;
    if (!isRunId(entry.run.id)) {
        entry.problem = CoreText::tr("Its name is not one this program gives a journal, so it is not used.");
        return entry;
    }
    UniqueFd fd;
    struct stat st;
    if (const int error = operations.openPlainFile(dirFd, fileName, O_RDONLY, fd, st)) {
        entry.problem = error == kNotAPlainFile ? CoreText::tr("The journal is not a plain file.") : ErrorText(error);
        return entry;
    }
    // A run or an undo holds the exclusive lock, so a shared one is refused while either is at
    // work. Shared, so that two listings don't take each other for a run, and without waiting, so
    // that a long run doesn't hold up the list.
    const bool running = operations.lockFile(fd.get(), LOCK_SH | LOCK_NB) != 0;
    std::variant<RunRecord, QString> read;
    if (check == RunHistory::Check::Whole || st.st_size > RunJournalFormat::kMaxJournalBytes) {
        read = RunJournalFormat::decodeFile(operations, fd.get(), st.st_size, false);
    } else {
        QByteArray head, tail;
        // Clamped for a journal shorter than kTailBytes, whose tail is then the whole file and
        // overlaps the head.
        const qint64 tailStart = std::max<qint64>(0, st.st_size - RunJournalFormat::kTailBytes);
        int error = operations.readAt(fd.get(), 0, RunJournalFormat::kHeadBytes, head);
        if (error == 0)
            error = operations.readAt(fd.get(), tailStart, qsizetype(st.st_size - tailStart), tail);
        read = error ? std::variant<RunRecord, QString>(ErrorText(error)) : RunJournalFormat::decodeSummary(head, tail);
    }
    if (RunRecord *run = std::get_if<RunRecord>(&read)) {
        // The id comes from the file's name and must be set before the move, which overwrites
        // entry.run and the id in it.
        run->id = entry.run.id;
        entry.run = std::move(*run);
        // Only the lock tells these two apart. A journal in any other state keeps it even when
        // locked, as a finished run is while it is being undone.
        if (running && entry.run.state == RunState::Interrupted)
            entry.run.state = RunState::Running;
    } else {
        entry.problem = std::get<QString>(read);
    }
    return entry;
}

// The names in the journals' folder; none when there is no such folder.
std::optional<QString> readFolder(FileOperations &operations, const QString &folder, UniqueFd &fd,
                                  QList<QByteArray> &names)
{
    int error = operations.openFolderAt(QFile::encodeName(folder), fd);
    if (error == 0)
        error = operations.listNames(fd.get(), names);
    // A missing folder is no problem, only a history without runs. `fd` then stays closed and
    // `names` empty, so a caller that goes on to use the folder must test `fd` as well.
    if (error == 0 || error == ENOENT)
        return std::nullopt;
    return CoreText::tr("The folder of kept runs %1 can't be read: %2").arg(folder, ErrorText(error));
}

} // namespace

// Takes over the descriptor, and with it the lock its opener took. `operations` is kept by pointer
// and must outlive this object.
JournalFile::JournalFile(FileOperations &operations, UniqueFd fd, RunRecord run)
    : m_operations(&operations)
    , m_fd(std::move(fd))
    , m_run(std::move(run))
{ }

std::optional<QString> JournalFile::append(const QByteArray &marker, bool flush)
{
    // The seek is needed because reading the journal leaves the position wherever the decoder
    // stopped, and a marker written there would overwrite the plan. errno is taken at once, before
    // another call can change it.
    int error = lseek(m_fd.get(), 0, SEEK_END) < 0 ? errno : m_operations->writeAll(m_fd.get(), marker);
    if (error == 0 && flush)
        error = m_operations->sync(m_fd.get());
    if (error != 0)
        return ErrorText(error);
    return std::nullopt;
}

std::optional<QString> JournalFile::mark(const QByteArray &marker, bool flush, RunState state, const QDateTime &when)
{
    if (std::optional<QString> problem = append(marker, flush))
        return problem;
    // Changed only once the marker is written, so that a failed append leaves the record in its
    // former state.
    m_run.state = state;
    m_run.ended = when;
    return std::nullopt;
}

std::optional<QString> JournalFile::markFinished(qsizetype failed)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Both markers go out in one append, the count of failures ahead of the end: 3 failures give
    // failedMarker(3) and then finishedMarker(now), none give the second alone.
    const QByteArray marker = (failed > 0 ? RunJournalFormat::failedMarker(failed) : QByteArray())
        + RunJournalFormat::finishedMarker(now);
    std::optional<QString> problem = mark(marker, false, RunState::Finished, now);
    if (!problem)
        m_run.failedFiles = failed;
    return problem;
}

std::optional<QString> JournalFile::markNothingRenamed()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return mark(RunJournalFormat::nothingRenamedMarker(now), false, RunState::NothingRenamed, now);
}

std::optional<QString> JournalFile::markNothingReplaced(qsizetype change)
{
    // Uses append() and not mark(): this notes one change only, and the run's state and end time
    // stay as they are.
    if (std::optional<QString> problem = append(RunJournalFormat::nothingReplacedMarker(change), false))
        return problem;
    m_run.nothingReplaced.insert(change);
    return std::nullopt;
}

std::optional<QString> JournalFile::markUndone(qsizetype left)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // With 2 files left the run is PartlyUndone, with 0 it is Undone. The marker is flushed,
    // unlike the one of a finished run.
    const RunState state = left > 0 ? RunState::PartlyUndone : RunState::Undone;
    std::optional<QString> problem = mark(RunJournalFormat::undoneMarker(now, left), true, state, now);
    if (!problem)
        m_run.leftAfterUndo = left;
    return problem;
}

// Only marks the journal: the file stays until prune() finds it beyond the number of runs kept.
std::optional<QString> JournalFile::markForgotten()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return mark(RunJournalFormat::forgottenMarker(now), true, RunState::Forgotten, now);
}

// Remembers journals already checked whole, by run id, so that newestUndoable() need not read a
// large one again while its file is unchanged. The mutex guards every access to the map.
struct RunHistory::CheckedJournals
{
    std::optional<RunRecord> find(const QString &id, const ContentStamp &stamp) const
    {
        const std::lock_guard lock(mutex);
        const auto it = byId.constFind(id);
        // A journal whose stamp differs has changed since it was checked and counts as unknown;
        // keep() then replaces the old entry.
        if (it == byId.cend() || it->first != stamp)
            return std::nullopt;
        // A copy, since the lock ends here and another thread may replace the entry.
        return it->second;
    }

    void keep(const RunRecord &run, const ContentStamp &stamp)
    {
        const std::lock_guard lock(mutex);
        byId.insert(run.id, {stamp, run});
    }

    mutable std::mutex mutex;
    QHash<QString, std::pair<ContentStamp, RunRecord>> byId; // runs without their changes
};

RunHistory::RunHistory(QString folder, FileOperations &operations)
    : m_operations(&operations)
    , m_folder(std::move(folder))
    , m_checked(std::make_shared<CheckedJournals>())
{ }

QString RunHistory::folderFor(const QString &productName)
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable reads as empty and fails this test like a relative path does, so both fall
    // back to ~/.local/state.
    if (!stateHome.startsWith(u'/'))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return stateHome + u'/' + ProductFolderName(productName) + QStringLiteral("/runs");
}

QList<RunHistory::Entry> RunHistory::list(Check check, QString *problem) const
{
    QList<Entry> entries;
    UniqueFd dirFd;
    QList<QByteArray> names;
    if (std::optional<QString> unreadable = readFolder(*m_operations, m_folder, dirFd, names)) {
        // An unreadable folder and one without runs both give an empty list; only `problem` tells
        // them apart, and it is left untouched when the folder could be read.
        if (problem)
            *problem = *unreadable;
        return entries;
    }
    for (const QByteArray &name : std::as_const(names)) {
        if (name.startsWith('.') || !QFile::decodeName(name).endsWith(kSuffix))
            continue;
        entries.append(listEntry(*m_operations, dirFd.get(), name.constData(), check));
    }
    std::sort(entries.begin(), entries.end(), newerFirst);
    return entries;
}

std::variant<JournalFile, QString> RunHistory::record(RunRecord run) const
{
    // Taken out before `run` is moved on. The callback may refer to this list because the other
    // overload has finished writing when it returns.
    const QList<JournalChange> changes = std::exchange(run.changes, {});
    return record(std::move(run), changes.size(), [&changes](RunJournalFormat::PlanWriter &writer) {
        for (const JournalChange &change : changes)
            writer.add(change);
    });
}

// `writeChanges` must add exactly `count` changes, or the journal is given up. On success the
// journal is on disk under its own name and still locked, so the caller may begin renaming; on
// failure it gets the reason and must rename nothing.
std::variant<JournalFile, QString>
RunHistory::record(RunRecord run, qsizetype count,
                   const std::function<void(RunJournalFormat::PlanWriter &writer)> &writeChanges) const
{
    const QByteArray folder = QFile::encodeName(m_folder);
    if (!MakePrivateFolders(*m_operations, folder)) {
        // Read before anything else runs, since building the message could change errno.
        const QString why = ErrorText(errno);
        return CoreText::tr("the folder %1 could not be made: %2").arg(m_folder, why);
    }
    FileOperations &operations = *m_operations;
    UniqueFd dirFd;
    if (const int error = operations.openFolderAt(folder, dirFd))
        return CoreText::tr("the folder %1 could not be opened: %2").arg(m_folder, ErrorText(error));

    // 1. Write the journal under a hidden name and flush it, so that a
    //    journal under its own name is always whole.
    const QByteArray partial = kPartialPrefix + QByteArray::number(getpid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    // O_EXCL makes a name already in use an error, so two runs can't write into one file. The mode
    // lets only the owner read which files were renamed.
    UniqueFd fd;
    if (const int error = operations.openAt(dirFd.get(), partial, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600, fd))
        return CoreText::tr("the journal could not be made in %1: %2").arg(m_folder, ErrorText(error));
    // Locked before the journal gets its name: whoever finds it under that name finds it locked
    // too, and so takes it for running, not interrupted. The lock belongs to the open file and
    // survives the rename.
    int error = operations.lockFile(fd.get(), LOCK_EX);
    if (error == 0) {
        // Written as it is made: the text of a large plan is never held whole.
        RunJournalFormat::PlanWriter writer(run, count, [&fd, &error, &operations](QByteArrayView piece) {
            // Kept outside the writer, so that the system's own reason, such as a full disk, is
            // what the user reads.
            error = operations.writeAll(fd.get(), piece);
            return error == 0;
        });
        writeChanges(writer);
        if (!writer.finish() && error == 0)
            error = EIO; // fewer or more changes than announced: the journal would not load
        if (error == 0)
            error = operations.sync(fd.get());
    }
    // From here on the record carries only the number of changes; the changes themselves are in
    // the file.
    run.changes = QList<JournalChange>();
    run.fileCount = count;

    // 2. Give it its name, a new one: two runs in one second get -2, -3...
    const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    bool named = false;
    for (int n = 1; error == 0 && !named; ++n) {
        run.id = n == 1 ? stem : stem + u'-' + QString::number(n);
        // The rename itself finds out whether the name is taken, so no other run can slip in
        // between a test and the rename. EEXIST leads to the next number; any other error ends the
        // loop through `error`.
        const int renamed = operations.renameNoReplace(dirFd.get(), partial, QFile::encodeName(run.id + kSuffix));
        named = renamed == 0;
        if (renamed != 0 && renamed != EEXIST)
            error = renamed;
    }

    // 3. Flush the folder, so the name itself is on disk.
    if (error == 0)
        error = operations.sync(dirFd.get());
    if (error != 0) {
        // Whichever name it has by now: a journal that is not on disk whole
        // records no run, and nothing is renamed.
        operations.removeAt(dirFd.get(), named ? QFile::encodeName(run.id + kSuffix) : partial);
        return CoreText::tr("the journal could not be written in %1: %2").arg(m_folder, ErrorText(error));
    }
    run.state = RunState::Running;
    JournalFile file(operations, std::move(fd), std::move(run));
    // Done last, so that the new run counts among those kept; the lock `file` holds keeps it from
    // being removed itself.
    prune();
    return file;
}

int RunHistory::openJournal(const QString &id, int flags, UniqueFd &fd, struct stat &st) const
{
    // Answers as for a missing file, so that a malformed id is reported as no such run and no path
    // is made from it.
    if (!isRunId(id))
        return ENOENT;
    return m_operations->openPlainFile(AT_FDCWD, QFile::encodeName(m_folder + u'/' + id + kSuffix).constData(), flags,
                                       fd, st);
}

std::variant<JournalFile, QString> RunHistory::open(const QString &id, const QList<QByteArray> *shareWith) const
{
    UniqueFd fd;
    struct stat st;
    if (const int error = openJournal(id, O_RDWR, fd, st))
        return error == ENOENT ? CoreText::tr("There is no run %1.").arg(id)
                               : CoreText::tr("The journal of run %1 can't be opened: %2").arg(id, ErrorText(error));
    // Refuses at once instead of waiting: a run in progress or an undo elsewhere may hold the lock
    // for long. The lock then stays with the JournalFile returned.
    if (m_operations->lockFile(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return CoreText::tr("Run %1 is in the hands of another program just now.").arg(id);
    auto decoded = RunJournalFormat::decodeFile(*m_operations, fd.get(), st.st_size, true, shareWith);
    if (QString *problem = std::get_if<QString>(&decoded))
        return CoreText::tr("Run %1 can't be used, so it was left as it is. %2").arg(id, *problem);
    RunRecord run = std::move(std::get<RunRecord>(decoded));
    run.id = id;
    return JournalFile(*m_operations, std::move(fd), std::move(run));
}

// Takes no lock and opens for reading only, so it also works on a run still in progress.
std::variant<RunRecord, QString> RunHistory::read(const QString &id) const
{
    UniqueFd fd;
    struct stat st;
    if (const int error = openJournal(id, O_RDONLY, fd, st))
        return error == ENOENT ? CoreText::tr("There is no run %1.").arg(id) : ErrorText(error);
    auto decoded = RunJournalFormat::decodeFile(*m_operations, fd.get(), st.st_size, true);
    if (RunRecord *run = std::get_if<RunRecord>(&decoded))
        run->id = id;
    return decoded;
}

// Goes from the newest run back and stops at the first that can be undone, decodes whole and suits
// `usable`; an empty id means there is none. If the newest journal has a damaged plan, the next
// older run is offered.
QString RunHistory::newestUndoable(QString *problem, const std::function<bool(const RunRecord &)> &usable) const
{
    for (const Entry &entry : list(Check::Summary, problem)) {
        if (!canBeUndone(entry.run.state))
            continue;
        // Checked whole but its changes dropped as they are read: the window
        // asks at every activation, and a run of a million files has a
        // journal of a hundred megabytes.
        UniqueFd fd;
        struct stat st;
        if (openJournal(entry.run.id, O_RDONLY, fd, st) != 0)
            continue;
        // Stamp and contents come from the same opening of the file, so a result is not kept under
        // the stamp of another journal.
        const ContentStamp stamp = ContentStamp::of(st);
        std::optional<RunRecord> run = m_checked->find(entry.run.id, stamp);
        // Only a journal that passes is remembered; one that fails is read again at the next call.
        if (!run) {
            auto checked = RunJournalFormat::decodeFile(*m_operations, fd.get(), st.st_size, false);
            if (RunRecord *whole = std::get_if<RunRecord>(&checked)) {
                whole->id = entry.run.id;
                m_checked->keep(*whole, stamp);
                run = std::move(*whole);
            }
        }
        // An empty `usable` accepts every run. The record it is given has no changes in it.
        if (run && (!usable || usable(*run)))
            return entry.run.id;
    }
    return QString();
}

void RunHistory::prune() const
{
    FileOperations &operations = *m_operations;
    UniqueFd dirFd;
    QList<QByteArray> names;
    // The second test is for a missing folder, for which readFolder() gives no reason but leaves
    // the descriptor closed.
    if (readFolder(*m_operations, m_folder, dirFd, names) || !dirFd.isOpen())
        return;
    // The names alone tell whether there is anything to remove: journals are
    // opened only when there are more than are kept.
    int journals = 0;
    for (const QByteArray &name : std::as_const(names)) {
        if (name.startsWith(kPartialPrefix)) {
            // Journals a crash left unnamed were never acted on; no one holds
            // them. One another program has only just made is not locked yet
            // either: only those older than a minute are taken.
            UniqueFd fd;
            struct stat st;
            if (operations.openPlainFile(dirFd.get(), name.constData(), O_RDONLY, fd, st) == 0
                && st.st_mtime < time(nullptr) - kPartialJournalAgeSeconds
                && operations.lockFile(fd.get(), LOCK_EX | LOCK_NB) == 0)
                operations.removeAt(dirFd.get(), name);
        } else if (!name.startsWith('.') && QFile::decodeName(name).endsWith(kSuffix)) {
            // Damaged journals count here, though not among the kept below: this number only
            // decides whether a closer look is worth it.
            ++journals;
        }
    }
    if (journals <= kKeptRuns)
        return;

    int kept = 0;
    for (const Entry &entry : list()) {
        // Neither removed nor counted, so that unreadable journals don't push out runs that can
        // still be undone.
        if (entry.run.state == RunState::Damaged)
            continue;
        if (++kept <= kKeptRuns)
            continue;
        // Only runs that came to an end are removed. One that was interrupted or is still running
        // stays however old it is, though it takes up a place in the count.
        if (entry.run.state != RunState::Finished && entry.run.state != RunState::Undone
            && entry.run.state != RunState::PartlyUndone && entry.run.state != RunState::Forgotten
            && entry.run.state != RunState::NothingRenamed)
            continue;
        // Only a journal no program holds: an undo may be reading it.
        const QByteArray name = QFile::encodeName(entry.fileName);
        // Opened anew, since list() let go of its descriptors. The exclusive lock is held until
        // the end of this turn, past the removal, so no one else can lock the journal in between.
        UniqueFd fd;
        struct stat st;
        if (operations.openPlainFile(dirFd.get(), name.constData(), O_RDONLY, fd, st) == 0
            && operations.lockFile(fd.get(), LOCK_EX | LOCK_NB) == 0)
            operations.removeAt(dirFd.get(), name);
    }
}
