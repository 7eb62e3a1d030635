// The run journal on real folders: runs killed part-way and recovered both
// ways, undo after chains, swaps and replacements, files changed since, damaged
// journals, and the refusals that keep every file safe.
#include "core/filesystem/folderlisting.h"
#include "core/planning/changestatus.h"
#include "core/planning/renameplan.h"
#include "core/records/runhistory.h"
#include "core/records/runrecovery.h"
#include "core/running/renamerun.h"
#include "support/realfiles.h"
#include "support/tempfolder.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Names = QList<QByteArray>;

class RecordingObserver : public RenameObserver
{
public:
    void refused(const QString &message) override { refusals.append(message); }
    void progressChanged(float) override { }
    QStringList refusals;
};

// Each test gets its own journals and Trash.
class RunJournalTest : public testing::Test
{
protected:
    void SetUp() override { useFreshState(); }

    // New, empty journals and Trash, also for each case of a table.
    void useFreshState()
    {
        m_state = m_home.path() + u'/' + QString::number(++m_uses);
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state + QStringLiteral("/state")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_state + QStringLiteral("/data")));
    }

    RunHistory history() const { return RunHistory(RunHistory::folderFor(QStringLiteral("Renamer")), RealFiles()); }
    QString trashFiles() const { return m_state + QStringLiteral("/data/Trash/files"); }
    Names trashNames() const
    {
        Names names;
        for (const QString &name : QDir(trashFiles()).entryList(QDir::Files | QDir::Hidden))
            names.append(QFile::encodeName(name));
        return names;
    }
    QByteArray trashContent(const QByteArray &name) const
    {
        QFile file(trashFiles() + u'/' + QFile::decodeName(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The job that renames every file of the folder but `keep` to Trip + counter.
    static RenameJob tripJob(const TempFolder &folder, bool overwrite = false, const QString &keep = QString())
    {
        RenameJob job;
        job.firstStep().type = RenamingType::NameOnly;
        job.firstStep().newName = QStringLiteral("Trip");
        job.startNumber = QStringLiteral("1");
        job.padNumbers = false;
        job.dontOverwrite = !overwrite;
        job.folder = folder.path();
        for (ListedFile &file : ListFolder(folder.path(), QStringLiteral("*.*"), RealFiles()).files)
            job.entries.append(FileEntry{file.displayName, file.displayName != keep, file.nativeName});
        return job;
    }

    // Renames every file but `keep` to Trip + counter, in this process.
    std::optional<RenameOutcome> renameAll(const TempFolder &folder, bool overwrite = false,
                                           const QString &keep = QString(), QStringList *refusals = nullptr)
    {
        const RenameJob job = tripJob(folder, overwrite, keep);
        RecordingObserver observer;
        const RunHistory runs = history();
        std::optional<RenameOutcome> outcome
            = RenameNow(job, observer, RealFiles(), RunSettings{RunMode::Apply, kRunLockWaitMs, &runs});
        if (refusals)
            *refusals = observer.refusals;
        return outcome;
    }

    JournalFile openRun(const QString &id) const
    {
        auto opened = history().open(id);
        if (const QString *problem = std::get_if<QString>(&opened))
            ADD_FAILURE() << problem->toStdString();
        return std::move(std::get<JournalFile>(opened));
    }

    QString newestId() const
    {
        const QList<RunHistory::Entry> runs = history().list();
        return runs.isEmpty() ? QString() : runs.first().run.id;
    }

    QTemporaryDir m_home;
    QString m_state;
    int m_uses = 0;
};

// The killed run's folder: a chain (Trip2 -> Trip1, Trip3 -> Trip2, u1 ->
// Trip3) and, with overwrite on, u3 replacing the listed Trip5 that is not renamed.
const Names kBefore = {"Trip2.jpg", "Trip3.jpg", "Trip5.jpg", "u1.jpg", "u2.jpg", "u3.jpg", "u4.jpg"};
const QList<std::pair<QByteArray, QByteArray>> kAfter = {
    {"Trip1.jpg", "Trip2.jpg"}, {"Trip2.jpg", "Trip3.jpg"}, {"Trip3.jpg", "u1.jpg"},
    {"Trip4.jpg", "u2.jpg"},    {"Trip5.jpg", "u3.jpg"},    {"Trip6.jpg", "u4.jpg"},
};

void expectOldNames(const TempFolder &folder)
{
    EXPECT_EQ(folder.names(), kBefore);
    for (const QByteArray &name : kBefore)
        EXPECT_EQ(folder.content(name), name);
}

void expectNewNames(const TempFolder &folder)
{
    Names names;
    for (const auto &[name, content] : kAfter) {
        names.append(name);
        EXPECT_EQ(folder.content(name), content) << name.constData();
    }
    EXPECT_EQ(folder.names(), names);
}

int runKilledChild(const TempFolder &folder, int renamesBeforeKill)
{
    QProcess child;
    child.start(QStringLiteral(KILLED_RUN_CHILD),
                {folder.path(), QString::number(renamesBeforeKill), QStringLiteral("--overwrite"),
                 QStringLiteral("--keep"), QStringLiteral("Trip5.jpg")});
    child.waitForFinished(30000);
    return child.exitStatus() == QProcess::CrashExit ? -1 : child.exitCode();
}

} // namespace

// Killed before each of its six renames, the run is finished or undone on the
// word of the user: every file ends under exactly one name, old or new, and
// the replaced Trip5.jpg is in the Trash or back in its place.
TEST_F(RunJournalTest, KilledRunIsFinishedOrUndone)
{
    for (int killedBefore = 0; killedBefore < 6; ++killedBefore) {
        for (const bool finish : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "killed before rename " << killedBefore + 1 << (finish ? ", finished" : ", undone"));
            useFreshState();
            TempFolder folder;
            folder.addFiles(kBefore);
            ASSERT_EQ(runKilledChild(folder, killedBefore), -1);

            const QList<RunHistory::Entry> interrupted = InterruptedRuns(history());
            ASSERT_EQ(interrupted.size(), 1);
            const auto examined = ExamineRun(RealFiles(), openRun(interrupted.first().run.id).run());
            ASSERT_TRUE(std::holds_alternative<RunExamination>(examined));
            EXPECT_EQ(std::get<RunExamination>(examined).renamed, killedBefore);

            {
                JournalFile journal = openRun(interrupted.first().run.id);
                const RecoveryResult result = finish ? FinishRun(journal) : UndoRun(journal);
                EXPECT_FALSE(result.refused()) << result.refusal.toStdString();
                EXPECT_TRUE(result.problems.isEmpty());
            }
            if (finish) {
                expectNewNames(folder);
                EXPECT_EQ(trashNames(), Names{"Trip5.jpg"});
                EXPECT_EQ(trashContent("Trip5.jpg"), "Trip5.jpg");
                EXPECT_EQ(history().list().first().run.state, RunState::Finished);

                // A finished run can be undone like any other.
                JournalFile again = openRun(interrupted.first().run.id);
                EXPECT_TRUE(UndoRun(again).problems.isEmpty());
            }
            expectOldNames(folder);
            EXPECT_TRUE(trashNames().isEmpty());
            EXPECT_EQ(history().list().first().run.state, RunState::Undone);
            EXPECT_TRUE(InterruptedRuns(history()).isEmpty());
        }
    }
}

// Where the drive can't rename without replacing, a move into the Trash is a
// link, then an unlink. A run killed between the two leaves the replaced file
// under both names; finishing it ends that move, and the run undoes whole.
TEST_F(RunJournalTest, MoveIntoTheTrashStoppedBetweenLinkAndUnlinkIsEnded)
{
    TempFolder folder;
    folder.addFiles(kBefore);
    ASSERT_EQ(runKilledChild(folder, 0), -1);
    const QList<RunHistory::Entry> interrupted = InterruptedRuns(history());
    ASSERT_EQ(interrupted.size(), 1);
    // What the killed move left: the .trashinfo and the second name.
    ASSERT_TRUE(QDir().mkpath(trashFiles()));
    ASSERT_TRUE(QDir().mkpath(m_state + QStringLiteral("/data/Trash/info")));
    QFile info(m_state + QStringLiteral("/data/Trash/info/Trip5.jpg.trashinfo"));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.write("[Trash Info]\nPath=" + QFile::encodeName(folder.path())
               + "/Trip5.jpg\nDeletionDate=2027-01-04T06:00:00\n");
    info.close();
    ASSERT_EQ(::link(QFile::encodeName(folder.path() + QStringLiteral("/Trip5.jpg")).constData(),
                     QFile::encodeName(trashFiles() + QStringLiteral("/Trip5.jpg")).constData()),
              0);

    {
        JournalFile journal = openRun(interrupted.first().run.id);
        const RecoveryResult result = FinishRun(journal);
        EXPECT_FALSE(result.refused()) << result.refusal.toStdString();
        EXPECT_TRUE(result.problems.isEmpty()) << result.problems.value(0).reason.toStdString();
    }
    expectNewNames(folder);
    EXPECT_EQ(trashNames(), Names{"Trip5.jpg"});
    EXPECT_EQ(trashContent("Trip5.jpg"), "Trip5.jpg");

    JournalFile again = openRun(interrupted.first().run.id);
    EXPECT_TRUE(UndoRun(again).problems.isEmpty());
    expectOldNames(folder);
    EXPECT_TRUE(trashNames().isEmpty());
}

// A run that ends normally is recorded finished and undone in full, chain and
// replacement included; a second undo of the same run is turned down.
TEST_F(RunJournalTest, FinishedRunIsUndone)
{
    TempFolder folder;
    folder.addFiles(kBefore);
    const std::optional<RenameOutcome> outcome = renameAll(folder, true, QStringLiteral("Trip5.jpg"));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->anyFailed());
    expectNewNames(folder);
    ASSERT_EQ(history().list().size(), 1);
    EXPECT_EQ(history().list().first().run.state, RunState::Finished);
    EXPECT_EQ(history().list().first().run.fileCount, 6);

    JournalFile journal = openRun(newestId());
    const RecoveryResult result = UndoRun(journal);
    EXPECT_TRUE(result.problems.isEmpty());
    EXPECT_EQ(result.moved, 7); // six renamed files and the replaced one
    expectOldNames(folder);
    EXPECT_EQ(journal.run().state, RunState::Undone);
}

// Names with spaces, newlines, "%" and bytes that are not UTF-8 come back exactly.
TEST_F(RunJournalTest, OddNamesComeBackExactly)
{
    TempFolder folder;
    const Names odd = {"a b%20.jpg", QByteArray("caf\xe9\n.jpg"), "%.jpg"};
    folder.addFiles(odd);
    ASSERT_TRUE(renameAll(folder));
    EXPECT_EQ(folder.names(), (Names{"Trip1.jpg", "Trip2.jpg", "Trip3.jpg"}));
    JournalFile journal = openRun(newestId());
    EXPECT_TRUE(UndoRun(journal).problems.isEmpty());
    Names sorted = odd;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(folder.names(), sorted);
}

// Opened beside the folder's list, the run's new names share the list's
// bytes; the run reads as it does alone, and is undone the same.
TEST_F(RunJournalTest, NewNamesShareTheListsBytes)
{
    TempFolder folder;
    folder.addFiles({"a.jpg", "b.jpg", "c.jpg"});
    ASSERT_TRUE(renameAll(folder));
    const Names listed = {"Trip3.jpg", "other.jpg", "Trip1.jpg"}; // Trip2.jpg not among them
    const RunRecord alone = openRun(newestId()).run();
    auto opened = history().open(newestId(), &listed);
    ASSERT_TRUE(std::holds_alternative<JournalFile>(opened));
    JournalFile &journal = std::get<JournalFile>(opened);
    const QList<JournalChange> &changes = journal.run().changes;
    ASSERT_EQ(changes.size(), alone.changes.size());
    for (qsizetype i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].from, alone.changes[i].from);
        EXPECT_EQ(changes[i].to, alone.changes[i].to);
        const qsizetype at = listed.indexOf(changes[i].to);
        EXPECT_EQ(changes[i].to.constData() == (at >= 0 ? listed[at].constData() : nullptr), at >= 0)
            << changes[i].to.constData();
    }
    EXPECT_TRUE(UndoRun(journal).problems.isEmpty());
    EXPECT_EQ(folder.names(), (Names{"a.jpg", "b.jpg", "c.jpg"}));
}

// The journal's text byte for byte, so journals already on disk keep loading;
// a long plan, written in pieces, reads back whole.
TEST_F(RunJournalTest, JournalKeepsItsFormat)
{
    const auto recordedText = [&](const RunRecord &run) {
        auto recorded = history().record(run);
        if (const QString *problem = std::get_if<QString>(&recorded)) {
            ADD_FAILURE() << problem->toStdString();
            return QByteArray();
        }
        QFile file(history().folder() + u'/' + std::get<JournalFile>(recorded).run().id + QStringLiteral(".journal"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto expectReadBack = [](const QByteArray &text, const RunRecord &run) {
        const auto decoded = RunJournalFormat::decode(text);
        ASSERT_TRUE(std::holds_alternative<RunRecord>(decoded)) << std::get<QString>(decoded).toStdString();
        const RunRecord &back = std::get<RunRecord>(decoded);
        EXPECT_EQ(back.started, run.started);
        EXPECT_EQ(back.folder, run.folder);
        EXPECT_EQ(back.folderDevice, run.folderDevice);
        EXPECT_EQ(back.folderInode, run.folderInode);
        EXPECT_EQ(back.trashRoot, run.trashRoot);
        ASSERT_EQ(back.changes.size(), run.changes.size());
        for (qsizetype i = 0; i < run.changes.size(); ++i) {
            const JournalChange &a = back.changes[i], &b = run.changes[i];
            EXPECT_TRUE(a.from == b.from && a.to == b.to && a.inode == b.inode && a.replaced() == b.replaced()
                        && a.replacedInode() == b.replacedInode() && a.trashName() == b.trashName() && a.born == b.born
                        && a.replacedBorn() == b.replacedBorn())
                << "change " << i;
        }
    };

    RunRecord run;
    run.started = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    run.folder = "/home/u/My Photos%";
    run.folderDevice = 2049;
    run.folderInode = 77;
    run.folderBorn = 1767322000123456789;
    run.trashRoot = "/home/u/.local/share/Trash";
    run.changes
        = {{"a b%20.jpg", "Trip1.jpg", 11, 1767322001000000001, {}},
           {QByteArray("caf\xe9\n.jpg"), "Trip2.jpg", 12, 0, {}},
           {"u3.jpg", "Trip5.jpg", 13, 1767322002000000002, JournalReplacement{"Trip5.jpg", 14, "Trip5.2.jpg", 3}}};
    const QByteArray text = recordedText(run);
    const QByteArray plan("started 2026-01-02T03:04:05.678Z\n"
                          "folder /home/u/My%20Photos%25\n"
                          "folder-id 2049 77\n"
                          "folder-born 1767322000123456789\n"
                          "trash /home/u/.local/share/Trash\n"
                          "count 3\n"
                          "c a%20b%2520.jpg Trip1.jpg 11 1767322001000000001\n"
                          "c caf\xe9%0A.jpg Trip2.jpg 12 0\n"
                          "r u3.jpg Trip5.jpg 13 1767322002000000002 Trip5.jpg 14 3 Trip5.2.jpg\n");
    EXPECT_EQ(text, "renamer run journal 3\n" + plan + "end 2b59c9dc\n"); // a CRC-32 of all before "end"
    expectReadBack(text, run);
    // Journals closed with a SHA-256 still load.
    expectReadBack("renamer run journal 2\n" + plan
                       + "end b4d07a4f3713d925484a34321d06f31cd4719c3e28e208cada5e23f75e2bea2c\n",
                   run);

    // Journals written before birth times were kept still load, without them.
    RunRecord old = run;
    old.folderBorn = 0;
    for (JournalChange &c : old.changes) {
        c.born = 0;
        if (c.replacement)
            c.replacement.make().born = 0;
    }
    expectReadBack(QByteArray("renamer run journal 1\n"
                              "started 2026-01-02T03:04:05.678Z\n"
                              "folder /home/u/My%20Photos%25\n"
                              "folder-id 2049 77\n"
                              "trash /home/u/.local/share/Trash\n"
                              "count 3\n"
                              "c a%20b%2520.jpg Trip1.jpg 11\n"
                              "c caf\xe9%0A.jpg Trip2.jpg 12\n"
                              "r u3.jpg Trip5.jpg 13 Trip5.jpg 14 Trip5.2.jpg\n"
                              "end 1952df1245b95e9a0cdf591ffa8a07b415a7bd839c292d5d6917b129344cc11f\n"),
                   old);

    RunRecord large = run;
    large.changes.clear();
    for (int i = 0; i < 5000; ++i) {
        const bool replaces = i % 7 == 0;
        JournalChange c{"IMG " + QByteArray(i % 40, '%') + QByteArray::number(i),
                        "Trip" + QByteArray::number(i),
                        quint64(i + 1),
                        0,
                        {}};
        if (replaces)
            c.replacement
                = JournalReplacement{"x" + QByteArray::number(i), quint64(i + 2), "t" + QByteArray::number(i), 0};
        large.changes.append(std::move(c));
    }
    expectReadBack(recordedText(large), large);
}

// Two files that swapped names (a ring) are undone through a temporary name.
TEST_F(RunJournalTest, SwapIsUndoneThroughATemporaryName)
{
    TempFolder folder;
    folder.addFiles({"a", "b", "c"});
    const auto inode = [&](const QByteArray &name) {
        struct stat st;
        stat((folder.nativePath() + '/' + name).constData(), &st);
        return quint64(st.st_ino);
    };
    struct stat st;
    stat(folder.nativePath().constData(), &st);
    RunRecord run;
    run.started = QDateTime::currentDateTimeUtc();
    run.folder = folder.nativePath();
    run.folderDevice = st.st_dev;
    run.folderInode = st.st_ino;
    run.changes = {{"a", "b", inode("a"), 0, {}}, {"b", "c", inode("b"), 0, {}}, {"c", "a", inode("c"), 0, {}}};
    {
        auto recorded = history().record(run);
        ASSERT_TRUE(std::holds_alternative<JournalFile>(recorded));
        // What the run did: a -> b -> c -> a, by way of a spare name.
        const QString p = folder.path() + u'/';
        ASSERT_TRUE(QFile::rename(p + "c", p + "spare") && QFile::rename(p + "b", p + "c")
                    && QFile::rename(p + "a", p + "b") && QFile::rename(p + "spare", p + "a"));
        std::get<JournalFile>(recorded).markFinished();
    }
    JournalFile journal = openRun(newestId());
    const RecoveryResult result = UndoRun(journal);
    EXPECT_TRUE(result.problems.isEmpty());
    EXPECT_EQ(result.moved, 3);
    EXPECT_EQ(folder.names(), (Names{"a", "b", "c"}));
    for (const char *name : {"a", "b", "c"})
        EXPECT_EQ(folder.content(name), name);
}

// Undo leaves alone what changed since the run, says why, and restores the rest.
TEST_F(RunJournalTest, FileChangedSinceIsLeftAndReported)
{
    TempFolder folder;
    folder.addFiles({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    ASSERT_TRUE(renameAll(folder));
    folder.addFile("new", "a new file"); // another file under the new name, saved over it
    ASSERT_TRUE(
        std::rename((folder.nativePath() + "/new").constData(), (folder.nativePath() + "/Trip1.jpg").constData()) == 0);
    folder.addFile("b.jpg", "the old name taken"); // Trip2.jpg can't go back
    QFile::remove(folder.path() + QStringLiteral("/Trip3.jpg")); // gone

    JournalFile journal = openRun(newestId());
    const RecoveryResult result = UndoRun(journal);
    ASSERT_EQ(result.problems.size(), 3);
    EXPECT_EQ(result.problems[0].name, "Trip1.jpg");
    EXPECT_EQ(result.problems[0].reason,
              QStringLiteral("The file was changed after the run: another file has its name now."));
    EXPECT_EQ(result.problems[1].name, "Trip3.jpg");
    EXPECT_EQ(result.problems[1].reason, QStringLiteral("The file no longer exists."));
    EXPECT_EQ(result.problems[2].name, "Trip2.jpg");
    EXPECT_EQ(result.problems[2].reason, QStringLiteral("Its old name b.jpg is taken by another file now."));
    EXPECT_EQ(folder.names(), (Names{"Trip1.jpg", "Trip2.jpg", "b.jpg", "d.jpg"}));
    EXPECT_EQ(folder.content("Trip1.jpg"), "a new file");
    EXPECT_EQ(folder.content("Trip2.jpg"), "b.jpg");
    EXPECT_EQ(folder.content("b.jpg"), "the old name taken");
    EXPECT_EQ(folder.content("d.jpg"), "d.jpg");
    EXPECT_EQ(journal.run().state, RunState::PartlyUndone);
}

// The run's file deleted, and a new file under its name that was given the
// same inode number back: the new file is not the run's and keeps its name.
TEST_F(RunJournalTest, NewFileWithTheRunsInodeNumberIsNotTheRunsFile)
{
    TempFolder folder;
    folder.addFiles({"a.jpg"});
    ASSERT_TRUE(renameAll(folder));
    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // born after the run started
    ASSERT_TRUE(QFile::remove(folder.path() + QStringLiteral("/Trip1.jpg")));
    folder.addFile("Trip1.jpg", "a new file");
    struct statx born;
    ASSERT_EQ(statx(AT_FDCWD, (folder.nativePath() + "/Trip1.jpg").constData(), 0, STATX_INO | STATX_BTIME, &born), 0);
    const int folderFd = ::open(folder.nativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool comparable = StampsFromThisClock(folderFd);
    ::close(folderFd);
    if (!(born.stx_mask & STATX_BTIME) || !comparable)
        GTEST_SKIP() << "this file system keeps no birth times that can be compared";

    // The file system may hand the inode number out again; here the journal is made to say it did.
    const QString path = history().folder() + u'/' + newestId() + QStringLiteral(".journal");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    auto run = std::get<RunRecord>(RunJournalFormat::decode(file.readAll()));
    run.changes.first().inode = born.stx_ino;
    file.resize(0);
    file.write(RunJournalFormat::encodePlan(run) + RunJournalFormat::finishedMarker(run.started));
    file.close();

    JournalFile journal = openRun(newestId());
    const RecoveryResult result = UndoRun(journal);
    ASSERT_EQ(result.problems.size(), 1);
    EXPECT_EQ(result.problems[0].reason,
              QStringLiteral("The file was changed after the run: another file has its name now."));
    EXPECT_EQ(folder.names(), Names{"Trip1.jpg"});
    EXPECT_EQ(folder.content("Trip1.jpg"), "a new file");
}

// A journal that is cut short, altered, foreign or of another version is
// reported and left in place, and nothing is renamed.
TEST_F(RunJournalTest, DamagedJournalIsReportedAndLeftAlone)
{
    struct Case
    {
        const char *name;
        std::function<QByteArray(const QByteArray &)> damage;
        const char *message;
        bool seenInListing = true; // the listing reads only a journal's head and tail
    };
    const QList<Case> cases = {
        {"cut short", [](const QByteArray &j) { return j.left(j.size() * 2 / 3); }, "The journal is damaged"},
        {"a name altered", [](QByteArray j) { return j.replace("c.jpg", "x.jpg"); }, "checksum does not match", false},
        {"not a journal", [](const QByteArray &) { return QByteArray("hello\n"); }, "not a run journal"},
        {"another version", [](QByteArray j) { return j.replace("renamer run journal 3", "renamer run journal 9"); },
         "another version"},
        {"a name outside the folder",
         [](const QByteArray &j) {
             auto run = std::get<RunRecord>(RunJournalFormat::decode(j));
             run.changes.first().from = "../outside.jpg";
             return RunJournalFormat::encodePlan(run) + RunJournalFormat::finishedMarker(run.started);
         },
         "names no file of its folder", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        useFreshState();
        TempFolder folder;
        folder.addFiles({"a.jpg", "b.jpg", "c.jpg"});
        ASSERT_TRUE(renameAll(folder));
        const QString path = history().folder() + u'/' + newestId() + QStringLiteral(".journal");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray damaged = c.damage(file.readAll());
        file.resize(0);
        file.write(damaged);
        file.close();

        auto opened = history().open(newestId());
        ASSERT_TRUE(std::holds_alternative<QString>(opened));
        EXPECT_TRUE(std::get<QString>(opened).contains(QLatin1String(c.message)))
            << std::get<QString>(opened).toStdString();
        if (c.seenInListing) {
            EXPECT_EQ(history().list().first().run.state, RunState::Damaged);
        }
        EXPECT_TRUE(InterruptedRuns(history()).isEmpty());
        EXPECT_EQ(folder.names(), (Names{"Trip1.jpg", "Trip2.jpg", "Trip3.jpg"}));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), damaged);
    }
}

// A journal that can't be written refuses the run before any file is touched.
TEST_F(RunJournalTest, UnrecordableRunIsRefused)
{
    TempFolder folder;
    folder.addFiles({"a.jpg", "b.jpg"});
    QDir().mkpath(m_state);
    QFile blocker(m_state + QStringLiteral("/state"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    QStringList refusals;
    EXPECT_FALSE(renameAll(folder, false, QString(), &refusals));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.first().startsWith(QLatin1String("The run could not be recorded, so nothing was renamed: ")))
        << refusals.first().toStdString();
    EXPECT_EQ(folder.names(), (Names{"a.jpg", "b.jpg"}));
}

// Where no Trash can take the file in the way, it is not replaced.
TEST_F(RunJournalTest, NoTrashMeansNoReplacement)
{
    TempFolder folder;
    folder.addFiles({"Trip1.jpg", "a.jpg"});
    QDir().mkpath(m_state + QStringLiteral("/data"));
    QFile blocker(m_state + QStringLiteral("/data/Trash"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::optional<RenameOutcome> outcome = renameAll(folder, true, QStringLiteral("Trip1.jpg"));
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->changes.size(), 1);
    EXPECT_EQ(outcome->changes.first().status, RenameChange::Status::Failed);
    EXPECT_TRUE(outcome->changes.first().reason().startsWith(
        QLatin1String("Trip1.jpg could not be moved to the Trash, so it was not replaced: ")))
        << outcome->changes.first().reason().toStdString();
    EXPECT_EQ(folder.names(), (Names{"Trip1.jpg", "a.jpg"}));
    EXPECT_EQ(folder.content("Trip1.jpg"), "Trip1.jpg");
}

// The newest runs are kept; an older interrupted one stays to be resolved.
TEST_F(RunJournalTest, KeepsTheNewestRuns)
{
    TempFolder folder;
    folder.addFile("a.jpg");
    struct stat st;
    stat(folder.nativePath().constData(), &st);
    RunRecord run;
    run.folder = folder.nativePath();
    run.folderDevice = st.st_dev;
    run.folderInode = st.st_ino;
    run.changes = {{"a.jpg", "b.jpg", 1, 0, {}}};
    QStringList ids;
    for (int i = 0; i < RunHistory::kKeptRuns + 3; ++i) {
        run.started = QDateTime::currentDateTimeUtc().addSecs(i - 100);
        auto recorded = history().record(run);
        ASSERT_TRUE(std::holds_alternative<JournalFile>(recorded));
        if (i != 1)
            std::get<JournalFile>(recorded).markFinished();
        ids.append(std::get<JournalFile>(recorded).run().id);
    }
    QStringList kept;
    for (const RunHistory::Entry &e : history().list())
        kept.append(e.run.id);
    QStringList expected = ids.mid(3);
    expected.append(ids[1]); // interrupted
    std::reverse(expected.begin(), expected.end() - 1);
    EXPECT_EQ(kept, expected);
}

// A journal that a crash left under its hidden name is cleared away when the
// next run is recorded; one that its program is still writing stays, and so
// does one made just now, which its program may not have locked yet.
TEST_F(RunJournalTest, ClearsJournalsACrashLeftUnnamed)
{
    TempFolder folder;
    folder.addFile("a.jpg");
    RunRecord run;
    run.folder = folder.nativePath();
    run.changes = {{"a.jpg", "b.jpg", 1, 0, {}}};
    ASSERT_TRUE(std::holds_alternative<JournalFile>(history().record(run)));

    QFile left(history().folder() + QStringLiteral("/.partial-1-5eed"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("renamer run journal 1\n");
    left.close();
    // Left by a crash a while ago; one made just now may be another program's, not yet locked.
    QFile fresh(history().folder() + QStringLiteral("/.partial-3-5eed"));
    ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
    fresh.close();
    ASSERT_TRUE(left.open(QIODevice::ReadWrite));
    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    left.close();
    QFile busy(history().folder() + QStringLiteral("/.partial-2-5eed"));
    ASSERT_TRUE(busy.open(QIODevice::WriteOnly));
    ASSERT_EQ(flock(busy.handle(), LOCK_EX), 0);

    ASSERT_TRUE(std::holds_alternative<JournalFile>(history().record(run)));
    EXPECT_FALSE(left.exists());
    EXPECT_TRUE(busy.exists());
    EXPECT_TRUE(fresh.exists());
    EXPECT_EQ(history().list().size(), 2);
}

namespace {

// Rewrites a kept journal through `change`, with a checksum that holds.
void rewriteJournal(const QString &path, const std::function<void(RunRecord &)> &change)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    auto decoded = RunJournalFormat::decode(file.readAll());
    ASSERT_TRUE(std::holds_alternative<RunRecord>(decoded));
    RunRecord run = std::get<RunRecord>(decoded);
    change(run);
    file.resize(0);
    file.write(RunJournalFormat::encodePlan(run) + RunJournalFormat::finishedMarker(run.started));
}

} // namespace

// Undo gives back what it can and keeps the run undoable for the rest: a
// file whose old name is taken leaves it partly undone, and a later run that
// renamed the files again is named, to be undone first.
TEST_F(RunJournalTest, RunStaysUndoableUntilItsFilesAreBack)
{
    TempFolder folder;
    folder.addFiles({"a.jpg", "b.jpg"});
    ASSERT_TRUE(renameAll(folder));
    const QString first = newestId();
    folder.addFile("a.jpg", "in the way");
    {
        JournalFile journal = openRun(first);
        const RecoveryResult result = UndoRun(journal);
        EXPECT_EQ(result.moved, 1);
        ASSERT_EQ(result.problems.size(), 1);
        EXPECT_EQ(journal.run().state, RunState::PartlyUndone);
    }
    EXPECT_EQ(history().list().first().run.state, RunState::PartlyUndone);
    ASSERT_TRUE(QFile::remove(folder.path() + QStringLiteral("/a.jpg")));
    {
        JournalFile journal = openRun(first);
        const RecoveryResult result = UndoRun(journal);
        EXPECT_TRUE(result.problems.isEmpty());
        EXPECT_EQ(journal.run().state, RunState::Undone);
    }
    EXPECT_EQ(folder.names(), (Names{"a.jpg", "b.jpg"}));
    EXPECT_EQ(folder.content("a.jpg"), "a.jpg");

    // A file not found may come back (a card taken out): it keeps the run
    // partly undone, until the user lets the run go.
    ASSERT_TRUE(renameAll(folder));
    ASSERT_TRUE(QFile::remove(folder.path() + QStringLiteral("/Trip1.jpg")));
    {
        JournalFile journal = openRun(newestId());
        const RecoveryResult result = UndoRun(journal);
        EXPECT_EQ(result.problems.size(), 1);
        EXPECT_EQ(result.left, 1);
        EXPECT_EQ(journal.run().state, RunState::PartlyUndone);
        EXPECT_TRUE(ForgetRun(journal).refusal.isEmpty());
    }
    EXPECT_EQ(history().list().first().run.state, RunState::Forgotten);
    EXPECT_NE(history().newestUndoable(), newestId());
    folder.addFile("a.jpg");

    // Run A, then run B over the same files: A waits for B.
    useFreshState();
    ASSERT_TRUE(renameAll(folder)); // a, b -> Trip1, Trip2
    const QString runA = newestId();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    {
        RenameJob job;
        job.firstStep().type = RenamingType::Prefix;
        job.firstStep().newName = QStringLiteral("p-");
        job.folder = folder.path();
        for (ListedFile &file : ListFolder(folder.path(), QStringLiteral("*.*"), RealFiles()).files)
            job.entries.append(FileEntry{file.displayName, true, file.nativeName});
        RecordingObserver observer;
        const RunHistory runs = history();
        ASSERT_TRUE(RenameNow(job, observer, RealFiles(), RunSettings{RunMode::Apply, kRunLockWaitMs, &runs}));
    }
    const QString runB = newestId();
    ASSERT_NE(runA, runB);
    const RunHistory runs = history();
    {
        JournalFile journal = openRun(runA);
        const RecoveryResult result = UndoRun(journal, &runs);
        EXPECT_EQ(result.moved, 0);
        ASSERT_EQ(result.problems.size(), 2);
        EXPECT_EQ(result.problems[0].reason,
                  QStringLiteral("Undo run %1 first: it renamed these files since.").arg(runB));
        EXPECT_EQ(journal.run().state, RunState::Finished); // nothing came back: still to be undone
    }
    for (const QString &id : {runB, runA}) {
        JournalFile journal = openRun(id);
        EXPECT_TRUE(UndoRun(journal, &runs).problems.isEmpty()) << id.toStdString();
    }
    EXPECT_EQ(folder.names(), (Names{"a.jpg", "b.jpg"}));
}

// A clock that was behind when the run was made (an NTP step, a drive from a
// computer whose clock runs ahead) refuses no file: each is known by the
// birth time the run read, not by the clock.
TEST_F(RunJournalTest, ClockStepDoesNotRefuseUndo)
{
    TempFolder folder;
    folder.addFiles({"a.jpg", "b.jpg"});
    ASSERT_TRUE(renameAll(folder));
    rewriteJournal(history().folder() + u'/' + newestId() + QStringLiteral(".journal"),
                   [](RunRecord &run) { run.started = run.started.addSecs(-120); });
    JournalFile journal = openRun(newestId());
    const RecoveryResult result = UndoRun(journal);
    EXPECT_TRUE(result.problems.isEmpty()) << result.problems.value(0).reason.toStdString();
    EXPECT_EQ(folder.names(), (Names{"a.jpg", "b.jpg"}));
}

// Only the file the run put in the Trash comes back from it: not a later file
// trashed under the same name that got the same inode number once the Trash
// was emptied, nor a file whose .trashinfo names another place.
TEST_F(RunJournalTest, TrashGivesBackOnlyTheRunsOwnFile)
{
    struct Case
    {
        const char *name;
        bool laterFile; // the Trash emptied, a new file trashed under the name
        QByteArray info; // what the .trashinfo is made to say, if anything
    };
    const Case cases[] = {
        {"a later file with the inode number", true, {}},
        {"an entry that names another place", false, "[Trash Info]\nPath=/elsewhere/Trip1.jpg\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        useFreshState();
        TempFolder folder;
        folder.addFiles({"Trip1.jpg", "a.jpg"});
        ASSERT_TRUE(renameAll(folder, true, QStringLiteral("Trip1.jpg")));
        ASSERT_EQ(trashNames(), Names{"Trip1.jpg"});
        const QString info = m_state + QStringLiteral("/data/Trash/info/Trip1.jpg.trashinfo");
        if (c.laterFile) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_TRUE(QFile::remove(trashFiles() + QStringLiteral("/Trip1.jpg")));
            QFile later(trashFiles() + QStringLiteral("/Trip1.jpg"));
            ASSERT_TRUE(later.open(QIODevice::WriteOnly));
            later.write("a later file");
            later.close();
            struct statx born;
            ASSERT_EQ(
                statx(AT_FDCWD, QFile::encodeName(later.fileName()).constData(), 0, STATX_INO | STATX_BTIME, &born), 0);
            if (!(born.stx_mask & STATX_BTIME))
                GTEST_SKIP() << "this file system keeps no birth times";
            // The file system may hand the number out again; the journal is made to say it did.
            rewriteJournal(history().folder() + u'/' + newestId() + QStringLiteral(".journal"),
                           [&](RunRecord &run) { run.changes.first().replacement.make().inode = born.stx_ino; });
        } else {
            QFile file(info);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.info);
        }
        JournalFile journal = openRun(newestId());
        const RecoveryResult result = UndoRun(journal);
        ASSERT_EQ(result.problems.size(), 1);
        EXPECT_EQ(result.problems[0].reason, QStringLiteral("The replaced file is no longer in the Trash."));
        EXPECT_EQ(folder.names(), Names{"a.jpg"});
        EXPECT_EQ(trashNames(), Names{"Trip1.jpg"});
    }
}

namespace {

// Lets a run's journal grow by nothing once its first file is renamed, as a
// full disk would, so that its end can't be recorded.
class FullDiskAfterFirstRename : public FileOperations
{
public:
    int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to) override
    {
        if (!m_full) {
            m_full = true;
            getrlimit(RLIMIT_FSIZE, &m_before);
            const struct rlimit full = {1, m_before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
        }
        return FileOperations::renameNoReplace(folderFd, from, to);
    }
    ~FullDiskAfterFirstRename() override
    {
        if (m_full)
            setrlimit(RLIMIT_FSIZE, &m_before);
    }

private:
    bool m_full = false;
    struct rlimit m_before = {};
};

// Puts another file under a planned name once the run has begun.
class SwapsAFileMidRun : public FileOperations
{
public:
    explicit SwapsAFileMidRun(QByteArray folder)
        : m_folder(std::move(folder))
    { }
    // The check of the first file, right before its rename, whichever the run renames first.
    int fileIdentity(int folderFd, const QByteArray &name, bool followLinks, FileIdentity &identity) override
    {
        if (!m_swapped) {
            m_swapped = true;
            std::rename((m_folder + "/.other").constData(), (m_folder + "/b.jpg").constData());
        }
        return FileOperations::fileIdentity(folderFd, name, followLinks, identity);
    }

private:
    QByteArray m_folder;
    bool m_swapped = false;
};

} // namespace

// What the run can't record or can't trust is said: a run whose end could not
// be recorded tells so (and blocks nothing, as all its files reached their
// names), and a file put under a planned name since is left as it is.
TEST_F(RunJournalTest, RunTellsWhatItCouldNotRecordOrTrust)
{
    std::signal(SIGXFSZ, SIG_IGN);
    TempFolder folder;
    folder.addFiles({"a.jpg", "b.jpg"});
    RenameJob job = tripJob(folder);
    const RunHistory runs = history();
    RecordingObserver observer;
    std::optional<RenameOutcome> outcome;
    {
        FullDiskAfterFirstRename operations;
        outcome = RenameNow(job, observer, operations, RunSettings{RunMode::Apply, kRunLockWaitMs, &runs});
    }
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->anyFailed());
    EXPECT_FALSE(outcome->recordProblem.isEmpty());
    EXPECT_EQ(folder.names(), (Names{"Trip1.jpg", "Trip2.jpg"}));
    const int folderFd = ::open(folder.nativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_TRUE(InterruptedRuns(runs, folderFd).isEmpty());
    ::close(folderFd);
    EXPECT_EQ(runs.list().first().run.state, RunState::Finished);

    useFreshState();
    TempFolder second;
    second.addFiles({"a.jpg", "b.jpg", ".other"});
    job.folder = second.path();
    job.entries.clear();
    for (ListedFile &file : ListFolder(second.path(), QStringLiteral("*.*"), RealFiles()).files)
        job.entries.append(FileEntry{file.displayName, true, file.nativeName});
    const RunHistory secondRuns = history();
    SwapsAFileMidRun swapping(second.nativePath());
    outcome = RenameNow(job, observer, swapping, RunSettings{RunMode::Apply, kRunLockWaitMs, &secondRuns});
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->changes.size(), 2);
    EXPECT_EQ(outcome->changes[1].status, RenameChange::Status::Failed);
    EXPECT_EQ(outcome->changes[1].reason(), FailureReason::kReplacedMeanwhile);
    EXPECT_EQ(second.names(), (Names{"Trip1.jpg", "b.jpg"}));
    EXPECT_EQ(second.content("b.jpg"), ".other");
    // Undo brings a.jpg back and leaves the other b.jpg alone, saying why.
    JournalFile journal = openRun(newestId());
    const RecoveryResult result = UndoRun(journal);
    ASSERT_EQ(result.problems.size(), 1);
    EXPECT_EQ(result.problems[0].name, "Trip2.jpg"); // under neither of its names
    EXPECT_EQ(second.names(), (Names{"a.jpg", "b.jpg"}));
    EXPECT_EQ(second.content("b.jpg"), ".other");
}

namespace {

// Stops a run for good before its rename number N+1 (parking a file counts),
// as a crash would: the journal is left without its end.
class StopsBeforeRename : public FileOperations
{
public:
    struct Stopped
    {
    };
    explicit StopsBeforeRename(int renames)
        : m_left(renames)
    { }
    int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to) override
    {
        if (m_left-- == 0)
            throw Stopped();
        return FileOperations::renameNoReplace(folderFd, from, to);
    }

private:
    int m_left;
};

struct Renumbering
{
    const char *name;
    Names files; // every file of the folder; its content is its name
    Names list; // the run's list in its order (the window's is name order)
    Names unselected;
    QString newName;
    int start;
    bool overwrite;
    QList<std::pair<QByteArray, QByteArray>> after; // name -> content, the whole folder
    Names trashed; // contents that went to the Trash
};

} // namespace

// Renumbering a series in place gives every file exactly the name its place
// in the list asks for: chains are carried out from their free end, rings
// through one temporary name that never outlives the run, and only a name
// held by something that stays is avoided (or, in overwrite mode, its plain
// file goes to the Trash). Each run comes back whole on undo, and a run
// stopped before any of its renames is finished or undone exactly.
TEST_F(RunJournalTest, RenumberInPlace)
{
    const QByteArray e("\xe9");
    const QList<Renumbering> cases = {
        {"a shift up",
         {"a1.txt", "a2.txt", "a3.txt", "a4.txt", "a5.txt"},
         {},
         {},
         "a",
         2,
         false,
         {{"a2.txt", "a1.txt"}, {"a3.txt", "a2.txt"}, {"a4.txt", "a3.txt"}, {"a5.txt", "a4.txt"}, {"a6.txt", "a5.txt"}},
         {}},
        {"a shift down",
         {"a2.txt", "a3.txt", "a4.txt"},
         {},
         {},
         "a",
         1,
         false,
         {{"a1.txt", "a2.txt"}, {"a2.txt", "a3.txt"}, {"a3.txt", "a4.txt"}},
         {}},
        {"the ring of renumbering 2 to 10 in byte order",
         {"a10.txt", "a2.txt", "a3.txt", "a4.txt", "a5.txt", "a6.txt", "a7.txt", "a8.txt", "a9.txt"},
         {"a10.txt", "a2.txt", "a3.txt", "a4.txt", "a5.txt", "a6.txt", "a7.txt", "a8.txt", "a9.txt"},
         {},
         "a",
         2,
         false,
         {{"a10.txt", "a9.txt"},
          {"a2.txt", "a10.txt"},
          {"a3.txt", "a2.txt"},
          {"a4.txt", "a3.txt"},
          {"a5.txt", "a4.txt"},
          {"a6.txt", "a5.txt"},
          {"a7.txt", "a6.txt"},
          {"a8.txt", "a7.txt"},
          {"a9.txt", "a8.txt"}},
         {}},
        {"two rings in one run",
         {"x1.txt", "x2.txt", "x3.txt", "x4.txt"},
         {"x2.txt", "x1.txt", "x4.txt", "x3.txt"},
         {},
         "x",
         1,
         false,
         {{"x1.txt", "x2.txt"}, {"x2.txt", "x1.txt"}, {"x3.txt", "x4.txt"}, {"x4.txt", "x3.txt"}},
         {}},
        {"a chain whose end an unselected file holds",
         {"a1.txt", "a2.txt", "a3.txt"},
         {},
         {"a3.txt"},
         "a",
         2,
         false,
         {{"a2.txt", "a1.txt"}, {"a3.txt", "a3.txt"}, {"a3_.txt", "a2.txt"}},
         {}},
        {"overwrite mode: only the file outside the run goes to the Trash",
         {"a1.txt", "a2.txt", "a3.txt"},
         {},
         {"a3.txt"},
         "a",
         2,
         true,
         {{"a2.txt", "a1.txt"}, {"a3.txt", "a2.txt"}},
         {"a3.txt"}},
        {"a chain through a difference of letter case",
         {"A1.txt", "b.txt"},
         {},
         {},
         "a",
         0,
         false,
         {{"a0.txt", "A1.txt"}, {"a1.txt", "b.txt"}},
         {}},
        {"a ring of names that are not UTF-8",
         {"x1." + e, "x2." + e},
         {"x2." + e, "x1." + e},
         {},
         "x",
         1,
         false,
         {{"x1." + e, "x2." + e}, {"x2." + e, "x1." + e}},
         {}},
    };
    for (const Renumbering &c : cases) {
        SCOPED_TRACE(c.name);
        // Carried out whole, then stopped before each of its renames in turn.
        for (int stopBefore = -1; stopBefore < 12; ++stopBefore) {
            SCOPED_TRACE(testing::Message() << "stopped before rename " << stopBefore);
            useFreshState();
            TempFolder folder;
            folder.addFiles(c.files);
            RenameJob job;
            job.firstStep().type = RenamingType::NameOnly;
            job.firstStep().newName = c.newName;
            job.startNumber = QString::number(c.start);
            job.padNumbers = false;
            job.dontOverwrite = !c.overwrite;
            job.folder = folder.path();
            Names list = c.list;
            if (list.isEmpty())
                for (const ListedFile &file : ListFolder(folder.path(), QStringLiteral("*.*"), RealFiles()).files)
                    list.append(file.nativeName);
            for (const QByteArray &name : std::as_const(list))
                job.entries.append(FileEntry{QString(), !c.unselected.contains(name), name});

            const RunHistory runs = history();
            RecordingObserver observer;
            StopsBeforeRename stopping(stopBefore);
            std::optional<RenameOutcome> outcome;
            bool stopped = false;
            try {
                outcome = RenameNow(job, observer, stopping, RunSettings{RunMode::Apply, kRunLockWaitMs, &runs});
            } catch (const StopsBeforeRename::Stopped &) {
                stopped = true;
            }
            Names before = c.files;
            std::sort(before.begin(), before.end());
            if (stopped) {
                // Stopped before its journal had its name: nothing happened.
                const QList<RunHistory::Entry> interrupted = InterruptedRuns(runs);
                if (interrupted.isEmpty()) {
                    EXPECT_EQ(folder.names(), before);
                    continue;
                }
                // Finished or undone on the user's word, alternately.
                const bool finish = stopBefore % 2 == 0;
                ASSERT_EQ(interrupted.size(), 1);
                JournalFile journal = openRun(interrupted.first().run.id);
                const RecoveryResult result = finish ? FinishRun(journal) : UndoRun(journal);
                EXPECT_TRUE(result.problems.isEmpty()) << result.problems.value(0).reason.toStdString();
                if (!finish) {
                    EXPECT_EQ(folder.names(), before);
                    continue;
                }
            } else if (stopBefore >= 0) {
                break; // fewer renames than that: every point was tried
            }
            ASSERT_TRUE(stopped || outcome);
            // Chain and ring members are plainly renamed; only a name held
            // by what stays gets underscores or is replaced.
            for (const RenameChange &change : outcome ? outcome->changes : QList<RenameChange>()) {
                const ChangeStatus expected = !change.replaces().isEmpty() ? ChangeStatus::Replaces
                    : change.to.contains("_.")                             ? ChangeStatus::GetsUnderscores
                                                                           : ChangeStatus::Renamed;
                EXPECT_EQ(StatusOf(change), expected) << change.from.constData();
                EXPECT_EQ(change.status, RenameChange::Status::Renamed) << change.reason().toStdString();
            }
            Names names;
            for (const auto &[name, content] : c.after) {
                names.append(name);
                EXPECT_EQ(folder.content(name), content) << name.constData();
            }
            std::sort(names.begin(), names.end());
            EXPECT_EQ(folder.names(), names); // no temporary name left over
            Names trashed;
            for (const QByteArray &name : trashNames())
                trashed.append(trashContent(name));
            EXPECT_EQ(trashed, c.trashed);

            JournalFile journal = openRun(newestId());
            const RecoveryResult undone = UndoRun(journal);
            EXPECT_TRUE(undone.problems.isEmpty()) << undone.problems.value(0).reason.toStdString();
            EXPECT_EQ(folder.names(), before);
            for (const QByteArray &name : before)
                EXPECT_EQ(folder.content(name), name);
        }
    }
}

// A 30,000-file shift killed at random points comes back exactly to the old
// names or exactly to the new ones, whichever the user picks.
TEST_F(RunJournalTest, ShiftKilledAtRandomPointsIsRecoveredExactly)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    constexpr int kFiles = 30000;
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finished" : "undone");
        useFreshState();
        TempFolder folder;
        Names before;
        for (int i = 1; i <= kFiles; ++i)
            before.append("Trip" + QByteArray::number(i) + ".jpg");
        folder.addFiles(before);
        const int killedBefore = int(random.bounded(1, kFiles));
        QProcess child;
        child.start(QStringLiteral(KILLED_RUN_CHILD),
                    {folder.path(), QString::number(killedBefore), QStringLiteral("--start"), QStringLiteral("2")});
        child.waitForFinished(120000);
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().constData();

        const QList<RunHistory::Entry> interrupted = InterruptedRuns(history());
        ASSERT_EQ(interrupted.size(), 1);
        {
            JournalFile journal = openRun(interrupted.first().run.id);
            const RecoveryResult result = finish ? FinishRun(journal) : UndoRun(journal);
            EXPECT_TRUE(result.problems.isEmpty()) << result.problems.value(0).reason.toStdString();
        }
        Names expected;
        for (int i = 1; i <= kFiles; ++i) {
            const QByteArray name = "Trip" + QByteArray::number(finish ? i + 1 : i) + ".jpg";
            expected.append(name);
            ASSERT_EQ(folder.content(name), "Trip" + QByteArray::number(i) + ".jpg") << name.constData();
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folder.names(), expected);
    }
}

namespace {

// Renames by link and unlink, as on a file system that refuses to rename
// without replacing (NTFS through ntfs-3g, sshfs), and is killed between the
// two at rename number `killedAt`: that file is left under two names.
class KilledBetweenLinkAndUnlink : public FileOperations
{
public:
    struct Killed
    {
    };
    explicit KilledBetweenLinkAndUnlink(int killedAt)
        : m_left(killedAt)
    { }
    int renameNoReplace(int folderFd, const QByteArray &from, const QByteArray &to) override
    {
        if (::linkat(folderFd, from.constData(), folderFd, to.constData(), 0) != 0)
            return errno;
        if (m_left-- == 0)
            throw Killed();
        return ::unlinkat(folderFd, from.constData(), 0) == 0 ? 0 : errno;
    }

private:
    int m_left;
};

} // namespace

// Finishing or undoing such a run ends with every file under exactly one
// name, the new one or the old one, and nothing lost.
TEST_F(RunJournalTest, AFileLeftUnderTwoNamesEndsWithOne)
{
    const Names before{"a.jpg", "b.jpg", "c.jpg"};
    for (int killedAt = 0; killedAt < 3; ++killedAt) {
        for (const bool finish : {true, false}) {
            SCOPED_TRACE(testing::Message() << "killed in rename " << killedAt + 1 << (finish ? ", finished" : ", undone"));
            useFreshState();
            TempFolder folder;
            folder.addFiles(before);
            const RenameJob job = tripJob(folder);
            KilledBetweenLinkAndUnlink killing(killedAt);
            RecordingObserver observer;
            const RunHistory runs = history();
            EXPECT_THROW(RenameNow(job, observer, killing, RunSettings{RunMode::Apply, kRunLockWaitMs, &runs}),
                         KilledBetweenLinkAndUnlink::Killed);
            ASSERT_EQ(folder.names().size(), 4); // one file under two names

            const QList<RunHistory::Entry> interrupted = InterruptedRuns(runs);
            ASSERT_EQ(interrupted.size(), 1);
            JournalFile journal = openRun(interrupted.first().run.id);
            const RecoveryResult result = finish ? FinishRun(journal) : UndoRun(journal);
            EXPECT_TRUE(result.problems.isEmpty()) << result.problems.value(0).reason.toStdString();
            const Names after = finish ? Names{"Trip1.jpg", "Trip2.jpg", "Trip3.jpg"} : before;
            EXPECT_EQ(folder.names(), after);
            for (qsizetype i = 0; i < after.size(); ++i)
                EXPECT_EQ(folder.content(after[i]), before[i]);
            EXPECT_EQ(history().list().first().run.state, finish ? RunState::Finished : RunState::Undone);
        }
    }
}
