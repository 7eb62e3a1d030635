// "renamer history", "undo" and "recover" as real processes on real folders,
// including runs killed at random times and two programs at once.
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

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
    for (int attempt = 0; attempt < 6; ++attempt) {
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
        QThread::msleep(random.bounded(10, 200));
        run.kill();
        run.waitForFinished();

        const QJsonArray runs = historyJson();
        // A run killed before its journal was written leaves none: the newest
        // kept run is then an earlier attempt's, in another folder.
        const bool journaled = !runs.isEmpty() && runs[0][QStringLiteral("folder")].toString() == folder.path();
        const QString state = journaled ? runs[0][QStringLiteral("state")].toString() : QString();
        if (state == QLatin1String("interrupted")) {
            const ProcessOutput refused = renamer(QStringList{"rename", folder.path()} + options);
            EXPECT_EQ(refused.exitCode, 1);
            EXPECT_TRUE(refused.err.contains("renamer recover --finish")) << refused.err.constData();
            const Names atCrash = folder.names();
            const ProcessOutput told = renamer({"recover"});
            EXPECT_EQ(told.exitCode, 0);
            EXPECT_TRUE(told.out.contains("was interrupted after")) << told.out.constData();
            EXPECT_EQ(folder.names(), atCrash);
        }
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
