// Each system call of a run, an undo and a recovery made to fail in turn (a
// full disk, an I/O error, a refusal, another volume): no file is ever lost,
// the journal tells the truth, and the run can always be brought back to its
// old names.
#include "core/filesystem/folderlisting.h"
#include "core/records/runhistory.h"
#include "core/records/runrecovery.h"
#include "core/running/renamerun.h"
#include "support/mountedvolume.h"
#include "support/realfiles.h"
#include "support/tempfolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Names = QList<QByteArray>;

// The real operations, but call number `failing` (counting every call) fails
// with `error`.
class FailingCall : public FileOperations
{
public:
    FailingCall(qsizetype failing, int error)
        : m_failing(failing)
        , m_error(error)
    { }

    bool failed() const { return m_calls > m_failing; }

    int openAt(int dirFd, const QByteArray &name, int flags, mode_t mode, UniqueFd &fd) override
    {
        return hit() ? m_error : FileOperations::openAt(dirFd, name, flags, mode, fd);
    }
    int statOpen(int fd, struct stat &st) override { return hit() ? m_error : FileOperations::statOpen(fd, st); }
    int stampAt(int dirFd, const QByteArray &name, EntryStamp &stamp) override
    {
        return hit() ? m_error : FileOperations::stampAt(dirFd, name, stamp);
    }
    int statAt(int dirFd, const QByteArray &name, bool followLinks, struct stat &st) override
    {
        return hit() ? m_error : FileOperations::statAt(dirFd, name, followLinks, st);
    }
    int mountAt(int dirFd, const QByteArray &name, MountIdentity &mount) override
    {
        return hit() ? m_error : FileOperations::mountAt(dirFd, name, mount);
    }
    int lockFile(int fd, int operation) override { return hit() ? m_error : FileOperations::lockFile(fd, operation); }
    int renameBetween(int fromDirFd, const QByteArray &from, int toDirFd, const QByteArray &to) override
    {
        return hit() ? m_error : FileOperations::renameBetween(fromDirFd, from, toDirFd, to);
    }
    int removeAt(int dirFd, const QByteArray &name) override
    {
        return hit() ? m_error : FileOperations::removeAt(dirFd, name);
    }
    int makeFolder(const QByteArray &path, mode_t mode) override
    {
        return hit() ? m_error : FileOperations::makeFolder(path, mode);
    }
    int readAt(int fd, qint64 offset, qsizetype size, QByteArray &bytes) override
    {
        return hit() ? m_error : FileOperations::readAt(fd, offset, size, bytes);
    }
    int writeAll(int fd, QByteArrayView bytes) override
    {
        return hit() ? m_error : FileOperations::writeAll(fd, bytes);
    }
    int sync(int fd) override { return hit() ? m_error : FileOperations::sync(fd); }
    int closeWritten(UniqueFd &fd) override
    {
        const int closing = FileOperations::closeWritten(fd);
        return hit() ? m_error : closing;
    }
    int listNames(int dirFd, QList<QByteArray> &names) override
    {
        return hit() ? m_error : FileOperations::listNames(dirFd, names);
    }
    int readFolder(int folderFd, QList<FolderEntry> &entries) override
    {
        return hit() ? m_error : FileOperations::readFolder(folderFd, entries);
    }
    int folderIdentity(int folderFd, FileIdentity &identity) override
    {
        return hit() ? m_error : FileOperations::folderIdentity(folderFd, identity);
    }
    int fileIdentity(int folderFd, const QByteArray &name, bool followLinks, FileIdentity &identity) override
    {
        return hit() ? m_error : FileOperations::fileIdentity(folderFd, name, followLinks, identity);
    }

private:
    bool hit() { return m_calls++ == m_failing; }

    qsizetype m_failing;
    int m_error;
    qsizetype m_calls = 0;
};

// Stops a run for good after its first rename, as a crash would: the journal
// is left without its end.
class StopsAfterFirstRename : public FileOperations
{
public:
    struct Stopped
    {
    };
    int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to) override
    {
        if (m_renamed)
            throw Stopped();
        m_renamed = true;
        return FileOperations::renameNoReplace(folderFd, from, to);
    }

private:
    bool m_renamed = false;
};

// Another program deletes the file in the way just as the run moves it to
// the Trash.
class DeletesTheFileInTheWay : public FileOperations
{
public:
    int renameBetween(int fromDirFd, const QByteArray &from, int toDirFd, const QByteArray &to) override
    {
        if (fromDirFd != toDirFd && from == "Trip2.jpg")
            FileOperations::removeAt(fromDirFd, from);
        return FileOperations::renameBetween(fromDirFd, from, toDirFd, to);
    }
};

// a, b and c become Trip1, Trip2 and Trip3; Trip2.jpg, not renamed, is
// replaced and goes to the Trash.
const Names kBefore = {"Trip2.jpg", "a.jpg", "b.jpg", "c.jpg"};

// A driver that drops a file's old entry and then refuses the new one, as
// fusefat does on a full card: the second file renamed is lost.
class LosesTheSecondFile : public FileOperations
{
public:
    int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to) override
    {
        if (kBefore.contains(from) && ++m_renames == 2) {
            lost = from;
            FileOperations::removeFile(folderFd, from);
            return EPERM;
        }
        return FileOperations::renameNoReplace(folderFd, from, to);
    }
    QByteArray lost;

private:
    int m_renames = 0;
};

// A card taken out between the two steps of a change of letter case: the
// file went to its temporary name, and nothing comes back from there.
class PulledWhileParked : public FileOperations
{
public:
    int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to) override
    {
        if (from.startsWith(".renamer-") && from.endsWith("-1"))
            return EIO;
        return FileOperations::renameNoReplace(folderFd, from, to);
    }
};

// A drive mounted again after the first rename (read-only after an error, or
// remount,rw): exfat-fuse numbers every file anew, and read-only it refuses
// every rename.
class RemountedAfterFirstRename : public FileOperations
{
public:
    explicit RemountedAfterFirstRename(bool readOnly)
        : m_readOnly(readOnly)
    { }
    int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to) override
    {
        if (m_remounted && m_readOnly)
            return EROFS;
        const int error = FileOperations::renameNoReplace(folderFd, from, to);
        m_remounted = true;
        return error;
    }
    int fileIdentity(int folderFd, const QByteArray &name, bool followLinks, FileIdentity &identity) override
    {
        const int error = FileOperations::fileIdentity(folderFd, name, followLinks, identity);
        if (m_remounted)
            identity.inode += 1000;
        return error;
    }

private:
    bool m_readOnly;
    bool m_remounted = false;
};

class SilentObserver : public RenameObserver
{
public:
    void refused(const QString &) override { }
    void progressChanged(float) override { }
};


class FailureInjectionTest : public testing::Test
{
protected:
    void fresh()
    {
        m_state = m_home.path() + u'/' + QString::number(++m_uses);
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state + QStringLiteral("/state")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_state + QStringLiteral("/data")));
        m_folder = std::make_unique<TempFolder>();
        m_folder->addFiles(kBefore);
    }

    // The journals as the operations in use see them: a failing call fails
    // for the journal, the Trash and the files alike.
    RunHistory history() const { return RunHistory(RunHistory::folderFor(QStringLiteral("Renamer")), *m_operations); }

    std::optional<RenameOutcome> run()
    {
        RenameJob job;
        job.firstStep().type = RenamingType::NameOnly;
        job.firstStep().newName = QStringLiteral("Trip");
        job.startNumber = QStringLiteral("1");
        job.padNumbers = false;
        job.dontOverwrite = false;
        job.folder = m_folder->path();
        for (ListedFile &file : ListFolder(m_folder->path(), QStringLiteral("*.*"), RealFiles()).files)
            job.entries.append(
                FileEntry{file.displayName, file.displayName != QLatin1String("Trip2.jpg"), file.nativeName});
        SilentObserver observer;
        const RunHistory runs = history();
        return RenameNow(job, observer, *m_operations, RunSettings{RunMode::Apply, kRunLockWaitMs, &runs});
    }

    // Every file's content is somewhere: in the folder or in the Trash.
    void expectNothingLost() const
    {
        QList<QByteArray> contents;
        for (const QByteArray &name : m_folder->names())
            contents.append(m_folder->content(name));
        const QString trash = m_state + QStringLiteral("/data/Trash/files/");
        for (const QString &name : QDir(trash).entryList(QDir::Files)) {
            QFile file(trash + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            contents.append(file.readAll());
        }
        std::sort(contents.begin(), contents.end());
        EXPECT_EQ(contents, kBefore);
    }

    // Brings every kept run back to its old names, as a user would with the
    // failure gone: interrupted runs are resolved, then every run is undone.
    void undoEverything() const
    {
        const RunHistory runs = history();
        for (const RunHistory::Entry &entry : InterruptedRuns(runs)) {
            auto opened = runs.open(entry.run.id);
            ASSERT_TRUE(std::holds_alternative<JournalFile>(opened)) << std::get<QString>(opened).toStdString();
            const RecoveryResult result = UndoRun(std::get<JournalFile>(opened), &runs);
            EXPECT_TRUE(result.problems.isEmpty()) << result.problems.value(0).reason.toStdString();
        }
        for (const RunHistory::Entry &entry : runs.list(RunHistory::Check::Whole)) {
            EXPECT_NE(entry.run.state, RunState::Damaged) << entry.problem.toStdString();
            if (!canBeUndone(entry.run.state))
                continue;
            auto opened = runs.open(entry.run.id);
            ASSERT_TRUE(std::holds_alternative<JournalFile>(opened));
            const RecoveryResult result = UndoRun(std::get<JournalFile>(opened), &runs);
            EXPECT_FALSE(result.refused()) << result.refusal.toStdString();
            EXPECT_TRUE(result.problems.isEmpty()) << result.problems.value(0).reason.toStdString();
        }
        EXPECT_EQ(m_folder->names(), kBefore);
        for (const QByteArray &name : kBefore)
            EXPECT_EQ(m_folder->content(name), name);
    }

    // What a kept run's state says is so on disk.
    void expectTruthfulJournal() const
    {
        for (const RunHistory::Entry &entry : history().list(RunHistory::Check::Whole)) {
            if (entry.run.state == RunState::Undone) {
                EXPECT_EQ(m_folder->names(), kBefore) << "undone, yet not every file has its old name";
            }
        }
    }

    // For each call of `step` in turn, from a fresh folder made ready by
    // `prepare`: that call fails, and then nothing may be lost, the journal
    // must tell the truth, and every run must come back to its old names.
    // Returns how many calls `step` makes.
    qsizetype failEachCall(const std::function<void()> &prepare, const std::function<void()> &step)
    {
        static const int kErrors[] = {ENOSPC, EIO, EACCES, EXDEV};
        for (qsizetype call = 0;; ++call) {
            SCOPED_TRACE(testing::Message() << "call " << call << " fails");
            fresh();
            prepare();
            FailingCall operations(call, kErrors[call % 4]);
            m_operations = &operations;
            step();
            m_operations = &RealFiles();
            if (!operations.failed())
                return call;
            expectNothingLost();
            expectTruthfulJournal();
            undoEverything();
            expectNothingLost();
        }
    }

    QTemporaryDir m_home;
    QString m_state;
    int m_uses = 0;
    std::unique_ptr<TempFolder> m_folder;
    FileOperations *m_operations = &RealFiles(); // of every run, undo and recovery
};

} // namespace

TEST_F(FailureInjectionTest, EveryCallOfARunFails)
{
    EXPECT_GT(failEachCall([] {}, [&] { run(); }), 20);
}

TEST_F(FailureInjectionTest, EveryCallOfAnUndoFails)
{
    QString id;
    const auto runOnce = [&] {
        ASSERT_TRUE(run());
        id = history().list().first().run.id;
    };
    const auto undo = [&] {
        const RunHistory runs = history();
        auto opened = runs.open(id);
        if (JournalFile *journal = std::get_if<JournalFile>(&opened))
            UndoRun(*journal, &runs);
    };
    EXPECT_GT(failEachCall(runOnce, undo), 10);
}

TEST_F(FailureInjectionTest, EveryCallOfARecoveryFails)
{
    const auto interrupt = [&] {
        StopsAfterFirstRename stopping;
        m_operations = &stopping;
        EXPECT_THROW(run(), StopsAfterFirstRename::Stopped);
        m_operations = &RealFiles();
        ASSERT_EQ(InterruptedRuns(history()).size(), 1);
    };
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finishing" : "undoing");
        const auto resolve = [&] {
            const RunHistory runs = history();
            for (const RunHistory::Entry &entry : InterruptedRuns(runs)) {
                auto opened = runs.open(entry.run.id);
                if (JournalFile *journal = std::get_if<JournalFile>(&opened))
                    finish ? FinishRun(*journal) : UndoRun(*journal, &runs);
            }
        };
        EXPECT_GT(failEachCall(interrupt, resolve), 10);
    }
}

// The file in the way is gone when the run comes to it: the file is renamed,
// nothing is reported as moved to the Trash, and undo looks for nothing there.
TEST_F(FailureInjectionTest, AFileInTheWayThatVanishedIsNotReportedAsReplaced)
{
    fresh();
    DeletesTheFileInTheWay deleting;
    m_operations = &deleting;
    const std::optional<RenameOutcome> outcome = run();
    m_operations = &RealFiles();
    ASSERT_TRUE(outcome);
    for (const RenameChange &change : outcome->changes) {
        EXPECT_EQ(change.status, RenameChange::Status::Renamed) << change.from.constData();
        EXPECT_TRUE(change.replaces().isEmpty()) << change.from.constData();
    }
    EXPECT_EQ(m_folder->names(), (Names{"Trip1.jpg", "Trip2.jpg", "Trip3.jpg"}));

    const RunHistory runs = history();
    auto opened = runs.open(runs.list().first().run.id);
    ASSERT_TRUE(std::holds_alternative<JournalFile>(opened));
    const RecoveryResult undone = UndoRun(std::get<JournalFile>(opened), &runs);
    EXPECT_TRUE(undone.problems.isEmpty()) << undone.problems.value(0).reason.toStdString();
    EXPECT_EQ(std::get<JournalFile>(opened).run().state, RunState::Undone);
    EXPECT_EQ(m_folder->names(), (Names{"a.jpg", "b.jpg", "c.jpg"}));
}

// Once the drive lost a file, the run stops: that file is named, nothing
// more is renamed, and what was renamed before can be undone.
TEST_F(FailureInjectionTest, ARunStopsWhenTheDriveLosesAFile)
{
    fresh();
    LosesTheSecondFile losing;
    m_operations = &losing;
    const std::optional<RenameOutcome> outcome = run();
    m_operations = &RealFiles();
    ASSERT_TRUE(outcome);
    ASSERT_FALSE(losing.lost.isEmpty());
    int renamed = 0, stopped = 0;
    for (const RenameChange &change : outcome->changes) {
        if (change.from == losing.lost) {
            EXPECT_EQ(change.status, RenameChange::Status::Failed);
            EXPECT_TRUE(change.reason().startsWith(QStringLiteral("The drive lost this file"))) << change.reason().toStdString();
            EXPECT_TRUE(change.reason().contains(QStringLiteral("check the drive before writing to it")));
        } else if (change.status == RenameChange::Status::Renamed) {
            ++renamed;
        } else {
            EXPECT_EQ(change.reason(), FailureReason::kStoppedAfterLoss.text()) << change.from.constData();
            ++stopped;
        }
    }
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(stopped, 1);

    const RunHistory runs = history();
    auto opened = runs.open(runs.list().first().run.id);
    ASSERT_TRUE(std::holds_alternative<JournalFile>(opened));
    UndoRun(std::get<JournalFile>(opened), &runs);
    Names expected = kBefore;
    expected.removeOne(losing.lost);
    EXPECT_EQ(m_folder->names(), expected);
}

// No run is recorded finished while a file of it may be under its temporary
// name: it stays interrupted, and finishing it ends that name.
TEST_F(FailureInjectionTest, AFileLeftUnderItsTemporaryNameKeepsTheRunInterrupted)
{
    fresh();
    MountedVolume card(MountedVolume::Kind::ExFat);
    REQUIRE_MOUNTED(card);
    for (const char *name : {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"}) {
        QFile file(card.path() + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    RenameJob job;
    job.firstStep().type = RenamingType::ChangeCase;
    job.firstStep().edit.letterCase = LetterCase::Lower;
    job.firstStep().edit.part = NamePart::Whole;
    job.folder = card.path();
    for (ListedFile &file : ListFolder(card.path(), QStringLiteral("*.*"), RealFiles()).files)
        job.entries.append(FileEntry{file.displayName, true, file.nativeName});
    PulledWhileParked pulled;
    SilentObserver observer;
    const RunHistory runs = history();
    const std::optional<RenameOutcome> outcome
        = RenameNow(job, observer, pulled, RunSettings{RunMode::Apply, kRunLockWaitMs, &runs});
    ASSERT_TRUE(outcome);
    const QList<RunHistory::Entry> interrupted = InterruptedRuns(runs);
    ASSERT_EQ(interrupted.size(), 1);
    const QByteArray parking = RunJournalFormat::parkingName(interrupted.first().run.id, 1);
    EXPECT_EQ(outcome->changes[1].status, RenameChange::Status::Failed);
    EXPECT_TRUE(outcome->changes[1].reason().contains(QString::fromUtf8(parking))) << outcome->changes[1].reason().toStdString();
    EXPECT_TRUE(QFile::exists(card.path() + u'/' + QString::fromUtf8(parking)));

    auto opened = runs.open(interrupted.first().run.id);
    ASSERT_TRUE(std::holds_alternative<JournalFile>(opened));
    const RecoveryResult finished = FinishRun(std::get<JournalFile>(opened));
    EXPECT_TRUE(finished.problems.isEmpty()) << finished.problems.value(0).reason.toStdString();
    EXPECT_EQ(QDir(card.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"img_0001.jpg", "img_0002.jpg", "img_0003.jpg"}));
    QFile second(card.path() + QStringLiteral("/img_0002.jpg"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), "IMG_0002.JPG");
}

// A card mounted again mid-run numbers its files anew: each file is still
// known by its size and time, so the run goes on, and a read-only card gives
// its true reason.
TEST_F(FailureInjectionTest, ARemountMidRunKeepsTheFilesKnown)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "read-write");
        fresh();
        MountedVolume card(MountedVolume::Kind::ExFat);
        REQUIRE_MOUNTED(card);
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg"}) {
            QFile file(card.path() + u'/' + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        RenameJob job;
        job.firstStep().type = RenamingType::NameOnly;
        job.firstStep().newName = QStringLiteral("Trip");
        job.startNumber = QStringLiteral("1");
        job.padNumbers = false;
        job.folder = card.path();
        for (ListedFile &file : ListFolder(card.path(), QStringLiteral("*.*"), RealFiles()).files)
            job.entries.append(FileEntry{file.displayName, true, file.nativeName});
        RemountedAfterFirstRename remounted(readOnly);
        SilentObserver observer;
        const RunHistory runs = history();
        const std::optional<RenameOutcome> outcome
            = RenameNow(job, observer, remounted, RunSettings{RunMode::Apply, kRunLockWaitMs, &runs});
        ASSERT_TRUE(outcome);
        int renamed = 0;
        for (const RenameChange &change : outcome->changes) {
            if (change.status == RenameChange::Status::Renamed) {
                ++renamed;
                continue;
            }
            EXPECT_TRUE(readOnly) << change.from.constData() << ": " << change.reason().toStdString();
            EXPECT_EQ(change.reason(), ErrorText(EROFS)) << change.from.constData();
        }
        EXPECT_EQ(renamed, readOnly ? 1 : 3);
    }
}
