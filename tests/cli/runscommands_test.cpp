// "renamer history", "undo" and "recover" as real processes on real folders,
// including runs killed at random times and two programs at once.
#include "core/records/planchecksum.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = QList<QByteArray>;

ProcessOutput renamer(const QStringList &arguments)
{
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
}

QJsonArray historyJson()
{
    return QJsonDocument::fromJson(renamer({"history", "--json"}).out).array();
}

// Each test gets its own journals and Trash; the programs it starts inherit them.
class RunsCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/state")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/data")));
    }
    QTemporaryDir m_home;
};

// "OLD -> NEW" lines of a dry run: what the run will do, old name to new.
QList<std::pair<QByteArray, QByteArray>> plannedRenames(const TempFolder &folder, const QStringList &options)
{
    QList<std::pair<QByteArray, QByteArray>> plan;
    const ProcessOutput r = renamer(QStringList{"rename", folder.path(), "--dry-run"} + options);
    for (const QByteArray &line : r.out.split('\n')) {
        const qsizetype arrow = line.indexOf(" -> ");
        if (arrow > 0)
            plan.append({line.left(arrow), line.mid(arrow + 4)});
    }
    return plan;
}

} // namespace

TEST_F(RunsCommandTest, HistoryAndUndo)
{
    TempFolder folder;
    folder.addFiles({"a.txt", "b.txt", "c.jpg"});
    ASSERT_EQ(renamer({"rename", folder.path(), "--type", "name", "--name", "x", "--no-pad"}).exitCode, 0);
    ASSERT_EQ(renamer({"rename", folder.path(), "--type", "ext", "--ext", "png", "--select", "1"}).exitCode, 0);
    EXPECT_EQ(renamer({"rename", folder.path(), "--type", "prefix"}).exitCode, 1); // refused: not recorded
    ASSERT_EQ(folder.names(), (Names{"x1.png", "x2.txt", "x3.jpg"}));

    const QJsonArray runs = historyJson();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0][QStringLiteral("files")].toInt(), 1);
    EXPECT_EQ(runs[1][QStringLiteral("files")].toInt(), 3);
    for (const auto &run : runs) {
        EXPECT_EQ(run[QStringLiteral("state")].toString(), QStringLiteral("finished"));
        EXPECT_EQ(run[QStringLiteral("folder")].toString(), folder.path());
    }
    const QByteArray text = renamer({"history"}).out;
    EXPECT_TRUE(text.startsWith("ID ")) << text.constData();
    EXPECT_EQ(text.count("finished"), 2);

    // Undo goes back one run at a time, newest first.
    EXPECT_EQ(renamer({"undo"}).out,
              "Run " + runs[0][QStringLiteral("id")].toString().toUtf8() + " in " + folder.nativePath()
                  + " undone: 1 files restored.\n");
    EXPECT_EQ(folder.names(), (Names{"x1.txt", "x2.txt", "x3.jpg"}));
    EXPECT_EQ(renamer({"undo"}).exitCode, 0);
    EXPECT_EQ(folder.names(), (Names{"a.txt", "b.txt", "c.jpg"}));
    for (const char *name : {"a.txt", "b.txt", "c.jpg"})
        EXPECT_EQ(folder.content(name), name);
    EXPECT_EQ(renamer({"history"}).out.count("undone"), 2);

    const ProcessOutput nothing = renamer({"undo"});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(nothing.err, "Nothing to undo.\n");
    const ProcessOutput again = renamer({"undo", runs[0][QStringLiteral("id")].toString()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains("undone already"));
    EXPECT_EQ(renamer({"undo", "../../etc"}).exitCode, 1);
    EXPECT_EQ(renamer({"undo", "--bogus"}).exitCode, 2);
}

// The replaced file goes to the Trash, is reported so, and comes back on undo.
TEST_F(RunsCommandTest, ReplacedFileComesBackFromTheTrash)
{
    TempFolder folder;
    folder.addFiles({"a.txt", "a.jpg"});
    const ProcessOutput run
        = renamer({"rename", folder.path(), "--type", "ext", "--ext", "jpg", "--select", "2", "--overwrite"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, "a.txt -> a.jpg, replaces a.jpg (moved to the Trash)\n");
    EXPECT_EQ(folder.names(), Names{"a.jpg"});
    EXPECT_EQ(folder.content("a.jpg"), "a.txt");
    const QString trash = m_home.path() + QStringLiteral("/data/Trash");
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/files/a.jpg")));
    QFile info(trash + QStringLiteral("/info/a.jpg.trashinfo"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_TRUE(info.readAll().startsWith("[Trash Info]\nPath=" + folder.nativePath() + "/a.jpg\nDeletionDate="));

    // Changed after the run: the renamed file's content is its own business.
    folder.addFile("a.jpg", "edited");
    const ProcessOutput undo = renamer({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.constData();
    EXPECT_EQ(folder.names(), (Names{"a.jpg", "a.txt"}));
    EXPECT_EQ(folder.content("a.jpg"), "a.jpg");
    EXPECT_EQ(folder.content("a.txt"), "edited");
    EXPECT_FALSE(QFile::exists(trash + QStringLiteral("/files/a.jpg")));
    EXPECT_FALSE(QFile::exists(trash + QStringLiteral("/info/a.jpg.trashinfo")));
}

// A file another program put in the way is left alone and listed; exit 3.
TEST_F(RunsCommandTest, UndoReportsWhatItLeaves)
{
    TempFolder folder;
    folder.addFiles({"a.txt", "b.txt"});
    ASSERT_EQ(renamer({"rename", folder.path(), "--type", "prefix", "--name", "new-"}).exitCode, 0);
    folder.addFile("a.txt", "someone else's");
    const ProcessOutput undo = renamer({"undo"});
    EXPECT_EQ(undo.exitCode, 3);
    EXPECT_EQ(undo.err, "new-a.txt: Its old name a.txt is taken by another file now.\n");
    EXPECT_EQ(folder.names(), (Names{"a.txt", "b.txt", "new-a.txt"}));
    EXPECT_EQ(folder.content("a.txt"), "someone else's");
}

// A run killed at a random moment leaves its folder either untouched (no
// journal yet) or recoverable: the folder is refused for new runs until then,
// "recover" alone changes nothing, and either choice gives every file exactly
// one name, all old or all new.
TEST_F(RunsCommandTest, KilledAtRandomTimesThenRecovered)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    const QStringList options = {"--type", "name", "--name", "Trip"};
    int landedPartWay = 0; // kills that left the run interrupted with files still to go
    // The kill's delay narrows toward the run: later after one that came
    // before the journal, sooner after one that came after the last rename.
    int soonest = 10, latest = 200;
    // Six kills, and more while none has landed part-way: on a busy machine
    // the window narrows over more attempts.
    for (int attempt = 0; attempt < 6 || (landedPartWay == 0 && attempt < 14); ++attempt) {
        SCOPED_TRACE(testing::Message() << "attempt " << attempt);
        SetUp();
        TempFolder folder;
        Names before;
        for (int i = 0; i < 3000; ++i)
            before.append("IMG_" + QByteArray::number(i) + ".JPG");
        folder.addFiles(before);
        std::sort(before.begin(), before.end());
        const auto plan = plannedRenames(folder, options);
        ASSERT_EQ(plan.size(), before.size());

        QProcess run;
        run.start(QStringLiteral(RENAMER_EXECUTABLE), QStringList{"rename", folder.path()} + options);
        ASSERT_TRUE(run.waitForStarted());
        const int delay = int(random.bounded(soonest, latest));
        QThread::msleep(delay);
        run.kill();
        run.waitForFinished();

        const QJsonArray runs = historyJson();
        // A run killed before its journal was written leaves none: the newest
        // kept run is then an earlier attempt's, in another folder.
        const bool journaled = !runs.isEmpty() && runs[0][QStringLiteral("folder")].toString() == folder.path();
        QString state = journaled ? runs[0][QStringLiteral("state")].toString() : QString();
        if (state == QLatin1String("interrupted")) {
            const Names atCrash = folder.names();
            const ProcessOutput told = renamer({"recover"});
            // Killed after its last rename, before its end was recorded: the
            // run counts as finished and blocks nothing.
            if (told.exitCode == 1 && told.err == "No run was interrupted.\n") {
                state = QStringLiteral("finished");
            } else {
                ++landedPartWay;
                EXPECT_EQ(told.exitCode, 0);
                EXPECT_TRUE(told.out.contains("was interrupted after")) << told.out.constData();
                EXPECT_EQ(folder.names(), atCrash);
                // The dry run is refused alike: it shows what the run would do.
                for (const QStringList &dry : {QStringList(), QStringList{"--dry-run"}}) {
                    const ProcessOutput refused = renamer(QStringList{"rename", folder.path()} + options + dry);
                    EXPECT_EQ(refused.exitCode, 1);
                    EXPECT_TRUE(refused.err.startsWith("An earlier run in this folder was interrupted"))
                        << refused.err.constData();
                    EXPECT_TRUE(refused.err.contains("renamer recover --finish")) << refused.err.constData();
                    EXPECT_EQ(folder.names(), atCrash);
                }
            }
        }
        if (state.isEmpty())
            soonest = std::min(delay + 1, latest - 1);
        else if (state == QLatin1String("finished"))
            latest = std::max(delay, soonest + 1);
        const bool finish = attempt % 2 == 0;
        if (state == QLatin1String("interrupted")) {
            EXPECT_EQ(renamer({"recover", finish ? "--finish" : "--undo"}).exitCode, 0);
        } else if (state == QLatin1String("finished") && !finish) {
            EXPECT_EQ(renamer({"undo"}).exitCode, 0);
        }

        if (state.isEmpty() || !finish) {
            EXPECT_EQ(folder.names(), before);
            for (const QByteArray &name : before)
                ASSERT_EQ(folder.content(name), name);
        } else {
            Names after;
            for (const auto &[from, to] : plan) {
                after.append(to);
                ASSERT_EQ(folder.content(to), from);
            }
            std::sort(after.begin(), after.end());
            EXPECT_EQ(folder.names(), after);
        }
        EXPECT_EQ(renamer({"recover"}).exitCode, 1); // nothing left to resolve
    }
    // A test whose kills all missed the run tested nothing of recovery.
    EXPECT_GT(landedPartWay, 0);
}

// Two programs renaming at once keep their journals apart, and two undoing the
// same run at once never undo it twice.
TEST_F(RunsCommandTest, TwoProgramsAtOnce)
{
    TempFolder first, second;
    Names names;
    for (int i = 0; i < 2000; ++i)
        names.append("f" + QByteArray::number(i));
    first.addFiles(names);
    second.addFiles(names);
    std::sort(names.begin(), names.end());

    QProcess one, two;
    one.start(QStringLiteral(RENAMER_EXECUTABLE), {"rename", first.path(), "--type", "prefix", "--name", "1-"});
    two.start(QStringLiteral(RENAMER_EXECUTABLE), {"rename", second.path(), "--type", "prefix", "--name", "2-"});
    ASSERT_TRUE(one.waitForFinished(120000) && two.waitForFinished(120000));
    EXPECT_EQ(one.exitCode(), 0);
    EXPECT_EQ(two.exitCode(), 0);
    const QJsonArray runs = historyJson();
    ASSERT_EQ(runs.size(), 2);
    for (const auto &run : runs) {
        EXPECT_EQ(run[QStringLiteral("state")].toString(), QStringLiteral("finished"));
        EXPECT_EQ(run[QStringLiteral("files")].toInt(), 2000);
    }

    const QString id = runs[0][QStringLiteral("id")].toString();
    QProcess undoOne, undoTwo;
    undoOne.start(QStringLiteral(RENAMER_EXECUTABLE), {"undo", id});
    undoTwo.start(QStringLiteral(RENAMER_EXECUTABLE), {"undo", id});
    ASSERT_TRUE(undoOne.waitForFinished(120000) && undoTwo.waitForFinished(120000));
    EXPECT_EQ(QList<int>({undoOne.exitCode(), undoTwo.exitCode()}).count(0), 1)
        << undoOne.readAllStandardError().constData() << undoTwo.readAllStandardError().constData();

    EXPECT_EQ(renamer({"undo"}).exitCode, 0); // the other run
    EXPECT_EQ(first.names(), names);
    EXPECT_EQ(second.names(), names);
}

// Whatever lies in the folder of kept runs (a pipe named like a journal or a
// journal being written, a huge sparse file, a copy, a journal damaged within)
// no command hangs or crashes on it: it is listed as damaged with the reason,
// and plain undo passes it over for the good run behind it.
TEST_F(RunsCommandTest, NothingInTheRunsFolderHangsOrHidesTheGoodRuns)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &runs, const QString &goodId)> make;
        const char *listed; // what history says of it
    };
    const auto fifo = [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); };
    const auto copyOf = [](const QString &runs, const QString &goodId) {
        QFile good(runs + u'/' + goodId + QStringLiteral(".journal"));
        return good.open(QIODevice::ReadOnly) ? good.readAll() : QByteArray();
    };
    const auto writeFile = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const Case cases[] = {
        {"a pipe named like a journal",
         [&](const QString &runs, const QString &) { fifo(runs + QStringLiteral("/29990101-000000.journal")); },
         "not a plain file"},
        {"a pipe named like a journal being written",
         [&](const QString &runs, const QString &) { fifo(runs + QStringLiteral("/.partial-1-5eed")); }, nullptr},
        {"a huge sparse journal",
         [&](const QString &runs, const QString &goodId) {
             QByteArray head = copyOf(runs, goodId).replace("started 2", "started 3");
             QFile file(runs + QStringLiteral("/29990101-000001.journal"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(head);
             ASSERT_TRUE(file.resize(qint64(3) << 30));
             file.seek(file.size() - head.size());
             file.write(head);
         },
         "larger than any journal"},
        {"a copy",
         [&](const QString &runs, const QString &goodId) {
             writeFile(runs + QStringLiteral("/29990101-000002 (copy).journal"), copyOf(runs, goodId));
         },
         "not one this program gives"},
        {"damaged within",
         [&](const QString &runs, const QString &goodId) {
             QByteArray bytes = copyOf(runs, goodId).replace("started 2", "started 3");
             bytes[bytes.indexOf("\nc ") + 3] = '#';
             writeFile(runs + QStringLiteral("/29990101-000003.journal"), bytes);
         },
         "checksum does not match"},
    };
    int uses = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString home = m_home.path() + u'/' + QString::number(++uses);
        qputenv("XDG_STATE_HOME", QFile::encodeName(home + QStringLiteral("/state")));
        TempFolder folder;
        folder.addFiles({"a.txt", "b.txt"});
        ASSERT_EQ(renamer({"rename", folder.path(), "--type", "prefix", "--name", "x-"}).exitCode, 0);
        const QJsonArray before = historyJson();
        ASSERT_EQ(before.size(), 1);
        const QString goodId = before[0][QStringLiteral("id")].toString();
        const QString runs = home + QStringLiteral("/state/Renamer/runs");
        c.make(runs, goodId);

        const ProcessOutput listed = renamer({"history"});
        EXPECT_EQ(listed.exitCode, 0) << listed.err.constData();
        if (c.listed) {
            EXPECT_TRUE(listed.out.contains("damaged")) << listed.out.constData();
            EXPECT_TRUE(listed.out.contains(c.listed)) << listed.out.constData();
        }
        EXPECT_EQ(renamer({"recover"}).exitCode, 1);
        const ProcessOutput undone = renamer({"undo"});
        EXPECT_EQ(undone.exitCode, 0) << undone.err.constData();
        EXPECT_EQ(folder.names(), (Names{"a.txt", "b.txt"}));
        EXPECT_EQ(renamer({"rename", folder.path(), "--type", "suffix", "--name", "-y"}).exitCode, 0);
        EXPECT_EQ(folder.names(), (Names{"a-y.txt", "b-y.txt"}));
    }
}

// A folder of kept runs that can't be read is an error naming it, not "no runs".
TEST_F(RunsCommandTest, UnreadableRunsFolderIsAnError)
{
    const QString runs = m_home.path() + QStringLiteral("/state/Renamer/runs");
    QDir().mkpath(m_home.path() + QStringLiteral("/state/Renamer"));
    QFile blocker(runs);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    for (const QStringList &command : {QStringList{"history"}, QStringList{"undo"}, QStringList{"recover"}}) {
        const ProcessOutput r = renamer(command);
        EXPECT_EQ(r.exitCode, 1) << command.first().toStdString();
        EXPECT_TRUE(r.err.contains(QFile::encodeName(runs))) << r.err.constData();
        EXPECT_TRUE(r.err.contains("Not a directory")) << r.err.constData();
    }
}

// The journal keeps the folder's real path: a run given a relative path is
// undone from anywhere once the folder it was given from is gone, and a
// folder name that is not UTF-8 keeps its bytes in history --json.
TEST_F(RunsCommandTest, JournalKeepsTheFoldersRealPath)
{
    TempFolder top;
    const QByteArray photos = top.nativePath() + "/caf\xe9";
    ASSERT_EQ(::mkdir(photos.constData(), 0700), 0);
    top.addFile("caf\xe9/a.txt");
    ASSERT_EQ(::symlink("caf\xe9", (top.nativePath() + "/photos").constData()), 0);
    top.addFolder("work");
    QProcess run;
    run.setWorkingDirectory(top.path() + QStringLiteral("/work"));
    run.start(QStringLiteral(RENAMER_EXECUTABLE), {"rename", "../photos", "--type", "prefix", "--name", "x-"});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    ASSERT_TRUE(QDir(top.path() + QStringLiteral("/work")).removeRecursively());
    ASSERT_EQ(::unlink((top.nativePath() + "/photos").constData()), 0);

    const QJsonArray runs = historyJson();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(QByteArray::fromBase64(runs[0][QStringLiteral("folderBytes")].toString().toLatin1()), photos);
    const ProcessOutput undo = renamer({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.constData();
    EXPECT_EQ(top.content("caf\xe9/a.txt"), "caf\xe9/a.txt");
}

// Nothing to rename is said, with exit 1, as --help promises.
TEST_F(RunsCommandTest, NothingToRenameIsSaid)
{
    TempFolder empty, same;
    same.addFiles({"a.txt"});
    const ProcessOutput none = renamer({"rename", empty.path(), "--type", "prefix", "--name", "x"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.startsWith("Nothing to rename")) << none.err.constData();
    const ProcessOutput unchanged = renamer({"rename", same.path(), "--type", "ext", "--ext", "txt"});
    EXPECT_EQ(unchanged.exitCode, 1);
    EXPECT_TRUE(unchanged.err.startsWith("Nothing to rename")) << unchanged.err.constData();
    EXPECT_EQ(same.names(), Names{"a.txt"});
}

// An interrupted run whose folder was deleted blocks no new folder at that
// path (even one given the old inode number), says that it can't be carried
// out, and is let go with --forget.
TEST_F(RunsCommandTest, InterruptedRunInAFolderThatIsGoneIsForgotten)
{
    QTemporaryDir top;
    const QString path = top.path() + QStringLiteral("/photos");
    QDir().mkpath(path);
    QFile(path + QStringLiteral("/a.txt")).open(QIODevice::WriteOnly);
    ASSERT_EQ(renamer({"rename", path, "--type", "prefix", "--name", "x-"}).exitCode, 0);
    const QString id = historyJson()[0][QStringLiteral("id")].toString();
    const QString journalPath
        = m_home.path() + QStringLiteral("/state/Renamer/runs/") + id + QStringLiteral(".journal");

    ASSERT_TRUE(QDir(path).removeRecursively());
    QThread::msleep(5);
    QDir().mkpath(path);
    QFile(path + QStringLiteral("/b.txt")).open(QIODevice::WriteOnly);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    {
        // Interrupted, and the file system gave the new folder the old number.
        QFile journal(journalPath);
        ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
        QByteArray text = journal.readAll();
        journal.close();
        text.truncate(text.indexOf("finished "));
        const qsizetype idLine = text.indexOf("folder-id ");
        const qsizetype idEnd = text.indexOf('\n', idLine);
        const QByteArray newId
            = "folder-id " + QByteArray::number(quint64(st.st_dev)) + ' ' + QByteArray::number(quint64(st.st_ino));
        text.replace(idLine, idEnd - idLine, newId);
        const qsizetype end = text.lastIndexOf("end ");
        PlanChecksum checksum(3); // the journals this program writes
        checksum.add(text.left(end));
        text = text.left(end) + "end " + checksum.hex() + '\n';
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
        journal.write(text);
    }
    EXPECT_EQ(historyJson()[0][QStringLiteral("state")].toString(), QStringLiteral("interrupted"));
    EXPECT_TRUE(historyJson()[0][QStringLiteral("folderGone")].toBool());
    const ProcessOutput told = renamer({"recover"});
    EXPECT_TRUE(told.err.contains("--forget")) << told.err.constData();

    const ProcessOutput renamed = renamer({"rename", path, "--type", "prefix", "--name", "y-"});
    EXPECT_EQ(renamed.exitCode, 0) << renamed.err.constData();
    EXPECT_EQ(renamer({"recover", id, "--finish"}).exitCode, 1);
    EXPECT_EQ(renamer({"recover", id, "--forget"}).exitCode, 0);
    EXPECT_EQ(historyJson()[1][QStringLiteral("state")].toString(), QStringLiteral("forgotten"));
    EXPECT_EQ(renamer({"recover"}).exitCode, 1);
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("/y-b.txt")));
}

// A run in which some files failed is never listed as plainly finished:
// history says how many kept their names.
TEST_F(RunsCommandTest, ARunWithFailedFilesSaysHowMany)
{
    TempFolder folder;
    const QByteArray longName = QByteArray(200, 'l') + ".txt";
    folder.addFiles({"a.txt", longName});
    const ProcessOutput run
        = renamer({"rename", folder.path(), "--type", "suffix", "--name", QString(60, u'x')});
    EXPECT_EQ(run.exitCode, 3);
    const QJsonArray runs = historyJson();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0][QStringLiteral("state")].toString(), QStringLiteral("finished"));
    EXPECT_EQ(runs[0][QStringLiteral("filesFailed")].toInt(), 1);
    EXPECT_TRUE(renamer({"history"}).out.contains("(1 files failed and kept their names)"));
    EXPECT_EQ(renamer({"undo"}).exitCode, 0);
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", longName}));
}

// A volume whose Trash the user can't make (a share, a drive whose top
// folder is another's): the plan says the file in the way can't go to the
// Trash, so the dry run and the run say the same; nothing is made.
TEST_F(RunsCommandTest, AVolumeWithoutATrashIsToldInThePlan)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting and running as another user need root";
    const uid_t nobody = 65534;
    QTemporaryDir user; // the other user's home, on this computer's own disk
    ASSERT_EQ(::chown(QFile::encodeName(user.path()).constData(), nobody, nobody), 0);
    // A copy of the program the other user may run, wherever this tree is.
    const QString program = user.filePath(QStringLiteral("renamer"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RENAMER_EXECUTABLE), program));
    TempFolder volume;
    ASSERT_EQ(RunProcess(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m,mode=0755", "tmpfs", volume.path()})
                  .exitCode,
              0);
    const QByteArray photos = volume.nativePath() + "/photos";
    ASSERT_EQ(::mkdir(photos.constData(), 0755), 0);
    ASSERT_EQ(::chown(photos.constData(), nobody, nobody), 0);
    for (const QByteArray name : {"a.jpg", "Trip1.jpg"}) {
        QFile file(QFile::decodeName(photos + '/' + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
        file.close();
        ASSERT_EQ(::chown((photos + '/' + name).constData(), nobody, nobody), 0);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), user.path());
    for (const char *variable : {"XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        environment.remove(QLatin1String(variable));
    const auto asNobody = [&](const QStringList &arguments) {
        return RunProcessBytes(QStringLiteral("setpriv"),
                               QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program}
                                   + arguments,
                               environment);
    };
    const QStringList run{"rename", QFile::decodeName(photos), "--type", "name", "--name", "Trip", "--no-pad",
                          "--overwrite", "--select", "1"};
    const ProcessOutput dry = asNobody(run + QStringList{"--dry-run", "--json"});
    EXPECT_EQ(dry.exitCode, 3) << dry.err.constData();
    const QJsonObject plan = QJsonDocument::fromJson(dry.out).object();
    const QJsonArray failed = plan[QStringLiteral("failed")].toArray();
    ASSERT_EQ(failed.size(), 1) << dry.out.constData();
    const QString reason = failed[0][QStringLiteral("reason")].toString();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Trip1.jpg could not be moved to the Trash"))) << reason.toStdString();
    EXPECT_TRUE(plan[QStringLiteral("renamed")].toArray().isEmpty()) << dry.out.constData();

    const ProcessOutput done = asNobody(run);
    EXPECT_EQ(done.exitCode, 3) << done.err.constData();
    EXPECT_TRUE(done.err.contains(reason.toUtf8())) << done.err.constData();
    EXPECT_EQ(QDir(QFile::decodeName(volume.nativePath())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"photos"});
    EXPECT_EQ(QDir(QFile::decodeName(photos)).entryList(QDir::Files), (QStringList{"a.jpg", "Trip1.jpg"}));
    ASSERT_EQ(RunProcess(QStringLiteral("umount"), {volume.path()}).exitCode, 0);
}

// On a volume that refuses every rename (read-only here), the run is
// recorded as one that renamed nothing: undo never picks it.
TEST_F(RunsCommandTest, ARunThatRenamedNothingIsNeverUndone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    TempFolder folder;
    ASSERT_EQ(RunProcess(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", folder.path()}).exitCode, 0);
    folder.addFiles({"a.txt", "b.txt"});
    ASSERT_EQ(RunProcess(QStringLiteral("mount"), {"-o", "remount,ro", folder.path()}).exitCode, 0);
    const ProcessOutput run = renamer({"rename", folder.path(), "--type", "suffix", "--name", "x"});
    ASSERT_EQ(RunProcess(QStringLiteral("umount"), {folder.path()}).exitCode, 0);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("a.txt: ")) << run.err.constData();

    const QJsonArray runs = historyJson();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0][QStringLiteral("state")].toString(), QStringLiteral("nothing renamed"));
    const ProcessOutput undo = renamer({"undo"});
    EXPECT_EQ(undo.exitCode, 1);
    EXPECT_EQ(undo.err, "Nothing to undo.\n");
    const QString id = runs[0][QStringLiteral("id")].toString();
    EXPECT_EQ(renamer({"undo", id}).err, "Run " + id.toUtf8() + " renamed no file: there is nothing to undo.\n");
}

// Files away for a moment (a card taken out, a folder's files moved aside):
// an undo that finds none of them changes nothing, and undoes the run once
// they are back; one whose files are gone for good is let go by its id.
TEST_F(RunsCommandTest, FilesAwayForAMomentKeepTheRunUndoable)
{
    TempFolder folder, aside;
    folder.addFiles({"a.txt", "b.txt"});
    ASSERT_EQ(renamer({"rename", folder.path(), "--type", "suffix", "--name", "X"}).exitCode, 0);
    const auto moveAll = [](const TempFolder &from, const TempFolder &to) {
        for (const QByteArray &name : from.names())
            ASSERT_TRUE(QFile::rename(QFile::decodeName(from.nativePath() + '/' + name),
                                      QFile::decodeName(to.nativePath() + '/' + name)));
    };
    moveAll(folder, aside);
    const ProcessOutput away = renamer({"undo"});
    EXPECT_EQ(away.exitCode, 3);
    EXPECT_TRUE(away.out.contains("was not undone: 0 files restored")) << away.out.constData();
    EXPECT_EQ(historyJson()[0][QStringLiteral("state")].toString(), QStringLiteral("finished"));

    moveAll(aside, folder);
    EXPECT_EQ(renamer({"undo"}).exitCode, 0);
    EXPECT_EQ(folder.names(), (Names{"a.txt", "b.txt"}));

    ASSERT_EQ(renamer({"rename", folder.path(), "--type", "suffix", "--name", "Y"}).exitCode, 0);
    ASSERT_TRUE(QFile::remove(folder.path() + QStringLiteral("/aY.txt")));
    EXPECT_EQ(renamer({"undo"}).exitCode, 3);
    EXPECT_EQ(folder.names(), Names{"b.txt"});
    const QString id = historyJson()[0][QStringLiteral("id")].toString();
    EXPECT_EQ(historyJson()[0][QStringLiteral("state")].toString(), QStringLiteral("partly undone"));
    const ProcessOutput forget = renamer({"recover", id, "--forget"});
    EXPECT_EQ(forget.exitCode, 0) << forget.err.constData();
    EXPECT_EQ(historyJson()[0][QStringLiteral("state")].toString(), QStringLiteral("forgotten"));
    EXPECT_EQ(renamer({"undo"}).err, "Nothing to undo.\n");
}
