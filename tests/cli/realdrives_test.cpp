// Runs, undo and recovery on the drives people rename on besides their own
// disk: a camera's card (exFAT, FAT32) and a disk shared with Windows (NTFS),
// each really mounted, and taken out and put back between a run and its undo
// or its recovery. Every job ends with exactly the old or exactly the new
// names, and every file's content under its name.
#include "support/mountedvolume.h"
#include "support/runprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>
#include <utility>

namespace {

using Names = QList<QByteArray>;

ProcessOutput renamer(const QStringList &arguments)
{
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
}

QJsonObject newestRun()
{
    const QJsonArray runs = QJsonDocument::fromJson(renamer({"history", "--json"}).out).array();
    return runs.isEmpty() ? QJsonObject() : runs[0].toObject();
}

// Every entry's exact name, hidden ones included (a parking name left over
// would be a file under two names), sorted by bytes; the drive's Trash aside.
Names namesIn(const QByteArray &folder)
{
    Names names;
    if (DIR *dir = opendir(folder.constData())) {
        while (dirent *d = readdir(dir))
            if (qstrcmp(d->d_name, ".") != 0 && qstrcmp(d->d_name, "..") != 0
                && !QByteArray(d->d_name).startsWith(".Trash-"))
                names.append(d->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The newest run's journal without its end, as a run killed right after
// its last rename leaves it; `text` gets what is left.
void cutOffItsEnd(QByteArray *text = nullptr)
{
    const QString id = newestRun().value(QStringLiteral("id")).toString();
    QFile journal(QFile::decodeName(qgetenv("XDG_STATE_HOME")) + QStringLiteral("/Renamer/runs/") + id
                  + QStringLiteral(".journal"));
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    QByteArray kept = journal.readAll();
    kept.truncate(kept.indexOf("finished "));
    journal.resize(0);
    journal.write(kept);
    if (text)
        *text = kept;
}

QByteArray contentOf(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A job, and the folder it starts from: each file's content is its name.
struct Job
{
    const char *label;
    Names files;
    QStringList options; // after "rename FOLDER"
};

Names numbered(const QByteArray &stem, int count, const QByteArray &suffix)
{
    Names names;
    for (int i = 1; i <= count; ++i)
        names.append(stem + QByteArray::number(i) + suffix);
    return names;
}

// Enough files that a kill lands inside the run; FAT32 through FUSE is slow.
int fileCount(MountedVolume::Kind kind)
{
    return kind == MountedVolume::Kind::Fat32 ? 150 : 600;
}

Job makeJob(int job, MountedVolume::Kind kind)
{
    const int count = fileCount(kind);
    switch (job) {
    case 0: // each file takes the name of the next: one long chain
        return {"RenumberInPlace",
                numbered("Trip", count, ".jpg"),
                {"--type", "name", "--name", "Trip", "--no-pad", "--start", "2"}};
    case 1: // numbered by time, newest first (see writeFiles): pairs of files swap their names
        return {"Ring", numbered("Trip", count, ".jpg"), {"--type", "name", "--name", "Trip", "--no-pad", "--order", "modified"}};
    case 2: // the usual card clean-up
        return {"LetterCaseOnly", numbered("IMG_", count, ".JPG"), {"--type", "case", "--apply-to", "ext"}};
    default: { // each .txt replaces the .dat of its name, which goes to the Trash
        Names files = numbered("note", count / 2, ".txt");
        files += numbered("note", count / 2, ".dat");
        return {"Replace", files, {"--type", "ext", "--ext", "dat", "--filter", "txt", "--overwrite"}};
    }
    }
}

enum class Ending { Undo, UndoAfterRemount, KilledThenFinished, KilledThenUndone };

const char *endingName(Ending ending)
{
    switch (ending) {
    case Ending::Undo:
        return "Undo";
    case Ending::UndoAfterRemount:
        return "UndoAfterRemount";
    case Ending::KilledThenFinished:
        return "KilledThenFinished";
    case Ending::KilledThenUndone:
        return "KilledThenUndone";
    }
    return "";
}

class RealDrive : public testing::TestWithParam<std::tuple<MountedVolume::Kind, int, Ending>>
{
};

TEST_P(RealDrive, EndsWithExactlyTheOldOrTheNewNames)
{
    const auto [kind, jobNumber, ending] = GetParam();
    const bool killed = ending == Ending::KilledThenFinished || ending == Ending::KilledThenUndone;
    // A kill may come before the journal or after the last rename: each
    // attempt is checked all the same, and at least one must land part-way.
    bool landedPartWay = false;
    // The kill's delay narrows toward the run: later after one that came
    // before the journal, sooner after one that came after the last rename.
    // A few files on a busy machine or under the sanitizers leave a window of
    // a millisecond or two, which takes a dozen halvings of 600 ms to reach.
    int soonest = 5, latest = 600;
    for (int attempt = 0; attempt < (killed ? 14 : 1) && !landedPartWay; ++attempt) {
        SCOPED_TRACE(testing::Message() << "attempt " << attempt);
        MountedVolume drive(kind);
        REQUIRE_MOUNTED(drive);
        const Job job = makeJob(jobNumber, kind);
        const QByteArray root = drive.nativePath();
        // Each file's content is its name; the later a file in the list, the
        // older it is, by a minute and two seconds (FAT keeps times to two
        // seconds; whole quarter hours apart would look like a time zone's shift).
        const QDateTime newest = QDateTime::currentDateTimeUtc();
        for (qsizetype i = 0; i < job.files.size(); ++i) {
            const QByteArray path = root + '/' + job.files[i];
            QFile file(QFile::decodeName(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(job.files[i]);
            file.close();
            const timespec when{time_t(newest.toSecsSinceEpoch() - 62 * i), 0};
            const timespec times[2] = {when, when}; // exfat-fuse sets neither when one is left out
            ASSERT_EQ(utimensat(AT_FDCWD, path.constData(), times, 0), 0);
        }
        const Names before = namesIn(root);

        // What the run is to do, from its dry run: new name to old.
        const QStringList run = QStringList{"rename", drive.path()} + job.options;
        const ProcessOutput dry = renamer(run + QStringList{"--dry-run"});
        ASSERT_EQ(dry.exitCode, 0) << dry.err.constData();
        QHash<QByteArray, QByteArray> oldNameOf;
        for (const QByteArray &line : dry.out.split('\n'))
            if (const qsizetype arrow = line.indexOf(" -> "); arrow > 0)
                oldNameOf.insert(line.mid(arrow + 4).split(',').first(), line.left(arrow));
        ASSERT_FALSE(oldNameOf.isEmpty());
        Names after = namesIn(root);
        for (auto it = oldNameOf.cbegin(); it != oldNameOf.cend(); ++it)
            after.removeOne(it.value());
        for (auto it = oldNameOf.cbegin(); it != oldNameOf.cend(); ++it)
            if (!after.contains(it.key()))
                after.append(it.key());
        std::sort(after.begin(), after.end());

        bool undo = ending != Ending::KilledThenFinished;
        if (ending == Ending::Undo || ending == Ending::UndoAfterRemount) {
            const ProcessOutput done = renamer(run);
            ASSERT_EQ(done.exitCode, 0) << done.err.constData();
            EXPECT_EQ(namesIn(root), after);
            if (ending == Ending::UndoAfterRemount) {
                ASSERT_TRUE(drive.remount()) << drive.reason().toStdString();
            }
            const ProcessOutput undone = renamer({"undo"});
            EXPECT_EQ(undone.exitCode, 0) << undone.out.constData() << undone.err.constData();
        } else {
            const quint32 seed = QRandomGenerator::global()->generate();
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            QProcess killed;
            killed.start(QStringLiteral(RENAMER_EXECUTABLE), run);
            ASSERT_TRUE(killed.waitForStarted());
            const int delay = int(QRandomGenerator(seed).bounded(soonest, latest));
            SCOPED_TRACE(testing::Message() << "killed after " << delay << " ms");
            QThread::msleep(delay);
            killed.kill();
            killed.waitForFinished();
            ASSERT_TRUE(drive.remount()) << drive.reason().toStdString();

            // A run killed before its journal was written leaves none.
            const QJsonObject newest = newestRun();
            const QString state = newest.value(QStringLiteral("folder")).toString() == drive.path()
                ? newest.value(QStringLiteral("state")).toString()
                : QString();
            SCOPED_TRACE(testing::Message() << "state " << state.toStdString());
            if (state == QLatin1String("interrupted")) {
                const ProcessOutput told = renamer({"recover"});
                SCOPED_TRACE(testing::Message() << "recover: " << told.out.constData() << told.err.constData());
                // Killed after its last rename, before its end was recorded.
                if (told.err != "No run was interrupted.\n") {
                    landedPartWay = true;
                    EXPECT_EQ(told.exitCode, 0) << told.err.constData();
                    const ProcessOutput resolved = renamer({"recover", undo ? "--undo" : "--finish"});
                    EXPECT_EQ(resolved.exitCode, 0) << resolved.out.constData() << resolved.err.constData();
                } else {
                    latest = std::max(delay, soonest + 1);
                    if (undo) {
                        const ProcessOutput undone = renamer({"undo"});
                        EXPECT_EQ(undone.exitCode, 0) << undone.out.constData() << undone.err.constData();
                    }
                }
            } else if (state == QLatin1String("finished")) {
                latest = std::max(delay, soonest + 1);
                if (undo) {
                    const ProcessOutput undone = renamer({"undo"});
                    EXPECT_EQ(undone.exitCode, 0) << undone.out.constData() << undone.err.constData();
                }
            } else {
                undo = true; // killed before its journal: nothing was renamed
                soonest = std::min(delay + 1, latest - 1);
            }
        }

        // Exactly one side's names, each file's content under its name, and no
        // name a second time, hidden or not.
        const Names now = namesIn(root);
        ASSERT_EQ(now, undo ? before : after);
        for (const QByteArray &name : now) {
            const QByteArray expected = undo ? name : oldNameOf.value(name, name);
            ASSERT_EQ(contentOf(root + '/' + name), expected) << name.constData();
        }
    }
    if (killed) {
        EXPECT_TRUE(landedPartWay) << "no kill landed part-way through the run";
    }
}

// Two files alike in size swap names, and the run's end is lost (killed
// right after its last rename). Where the drive stamps a renamed file with
// the time of its rename (fusefat does), the times tell which file moved,
// though the run never said it finished: each file is found at its new name,
// and undo gives each its own name back.
class RingWithoutItsEnd : public testing::TestWithParam<MountedVolume::Kind>
{
};

TEST_P(RingWithoutItsEnd, IsUndoneFileByFile)
{
    MountedVolume drive(GetParam());
    REQUIRE_MOUNTED(drive);
    const QByteArray root = drive.nativePath();
    // Trip2.jpg is the older: numbered by time, the two swap their names.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const auto &[name, age] : {std::pair<QByteArray, int>{"Trip1.jpg", 0}, {"Trip2.jpg", 62}}) {
        QFile file(QFile::decodeName(root + '/' + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
        file.close();
        const timespec when{time_t(now - age), 0};
        const timespec times[2] = {when, when};
        ASSERT_EQ(utimensat(AT_FDCWD, (root + '/' + name).constData(), times, 0), 0);
    }
    const ProcessOutput run
        = renamer({"rename", drive.path(), "--type", "name", "--name", "Trip", "--no-pad", "--order", "modified"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    ASSERT_EQ(contentOf(root + "/Trip1.jpg"), "Trip2.jpg");

    ASSERT_NO_FATAL_FAILURE(cutOffItsEnd());
    ASSERT_TRUE(drive.remount()) << drive.reason().toStdString();
    ASSERT_EQ(newestRun().value(QStringLiteral("state")).toString(), QStringLiteral("interrupted"));

    // Recovery finds every file at its new name and records the run as
    // finished; undo then takes it back.
    const ProcessOutput told = renamer({"recover"});
    EXPECT_EQ(told.err, "No run was interrupted.\n") << told.out.constData();
    const ProcessOutput undone = renamer({"undo"});
    EXPECT_EQ(undone.exitCode, 0) << undone.out.constData() << undone.err.constData();
    EXPECT_EQ(namesIn(root), (Names{"Trip1.jpg", "Trip2.jpg"}));
    for (const QByteArray name : {"Trip1.jpg", "Trip2.jpg"})
        EXPECT_EQ(contentOf(root + '/' + name), name);
}

// A run cut off on a card, and the card mounted again at another folder: the
// run's folder is found by its volume there, finished and undone.
class CardMountedElsewhere : public testing::TestWithParam<MountedVolume::Kind>
{
};

TEST_P(CardMountedElsewhere, IsFoundThereFinishedAndUndone)
{
    MountedVolume card(GetParam());
    REQUIRE_MOUNTED(card);
    for (const QByteArray name : {"a.jpg", "b.jpg", "c.jpg"}) {
        QFile file(card.path() + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    const ProcessOutput run = renamer({"rename", card.path(), "--type", "name", "--name", "Trip", "--no-pad"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // Cut off before its last rename: the journal without its end, the last file back.
    QByteArray journal;
    ASSERT_NO_FATAL_FAILURE(cutOffItsEnd(&journal));
    ASSERT_TRUE(journal.contains("\nvolume ")) << journal.constData();
    ASSERT_TRUE(QFile::rename(card.path() + QStringLiteral("/Trip3.jpg"), card.path() + QStringLiteral("/c.jpg")));

    const QString before = card.path();
    ASSERT_TRUE(card.mountElsewhere()) << card.reason().toStdString();
    ASSERT_NE(card.path(), before);
    const ProcessOutput told = renamer({"recover"});
    EXPECT_EQ(told.exitCode, 0) << told.err.constData();
    EXPECT_TRUE(told.out.contains("is at " + QFile::encodeName(card.path()) + " now")) << told.out.constData();
    EXPECT_TRUE(told.out.contains("after 2 of 3 renames")) << told.out.constData();
    const ProcessOutput finished = renamer({"recover", "--finish"});
    EXPECT_EQ(finished.exitCode, 0) << finished.out.constData() << finished.err.constData();
    EXPECT_EQ(namesIn(card.nativePath()), (Names{"Trip1.jpg", "Trip2.jpg", "Trip3.jpg"}));

    ASSERT_TRUE(card.mountElsewhere()) << card.reason().toStdString();
    const ProcessOutput undone = renamer({"undo"});
    EXPECT_EQ(undone.exitCode, 0) << undone.out.constData() << undone.err.constData();
    EXPECT_EQ(namesIn(card.nativePath()), (Names{"a.jpg", "b.jpg", "c.jpg"}));
    for (const QByteArray name : {"a.jpg", "b.jpg", "c.jpg"})
        EXPECT_EQ(contentOf(card.nativePath() + '/' + name), name);
}

// sshfs renames by link and unlink; its driver killed between the two
// leaves the file under both names, which sshfs tells apart from two files
// by nothing (it reports one link for each). Finishing or undoing the run
// leaves exactly one name, with the file's bytes.
TEST(Sshfs, ALinkWithoutItsUnlinkEndsWithOneName)
{
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "undo" : "finish");
        MountedVolume share(MountedVolume::Kind::Sshfs);
        REQUIRE_MOUNTED(share);
        const QByteArray root = share.nativePath();
        for (const QByteArray name : {"a.jpg", "b.jpg"}) {
            QFile file(QFile::decodeName(root + '/' + name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        const ProcessOutput run = renamer({"rename", share.path(), "--type", "name", "--name", "Trip", "--no-pad"});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        ASSERT_NO_FATAL_FAILURE(cutOffItsEnd());
        // b.jpg's rename stopped after its link: the file under both names.
        ASSERT_EQ(::link((root + "/Trip2.jpg").constData(), (root + "/b.jpg").constData()), 0) << errno;
        ASSERT_TRUE(share.remount()) << share.reason().toStdString();

        const ProcessOutput resolved = renamer({"recover", undo ? "--undo" : "--finish"});
        EXPECT_EQ(resolved.exitCode, 0) << resolved.out.constData() << resolved.err.constData();
        const Names expected = undo ? Names{"a.jpg", "b.jpg"} : Names{"Trip1.jpg", "Trip2.jpg"};
        EXPECT_EQ(namesIn(root), expected);
        EXPECT_EQ(contentOf(root + '/' + expected[1]), "b.jpg");
    }
}

// fusefat is given an image, not a device: its volume can't be told.
INSTANTIATE_TEST_SUITE_P(FileSystems, CardMountedElsewhere,
                         testing::Values(MountedVolume::Kind::ExFat, MountedVolume::Kind::Ntfs),
                         [](const auto &info) { return std::string(MountedVolume::name(info.param)); });

INSTANTIATE_TEST_SUITE_P(FileSystems, RingWithoutItsEnd,
                         testing::Values(MountedVolume::Kind::ExFat, MountedVolume::Kind::Fat32,
                                         MountedVolume::Kind::Ntfs),
                         [](const auto &info) { return std::string(MountedVolume::name(info.param)); });

INSTANTIATE_TEST_SUITE_P(FileSystems, RealDrive,
                         testing::Combine(testing::Values(MountedVolume::Kind::ExFat, MountedVolume::Kind::Fat32,
                                                          MountedVolume::Kind::Ntfs),
                                          testing::Values(0, 1, 2, 3),
                                          testing::Values(Ending::Undo, Ending::UndoAfterRemount,
                                                          Ending::KilledThenFinished, Ending::KilledThenUndone)),
                         [](const auto &info) {
                             return std::string(MountedVolume::name(std::get<0>(info.param))) + "_"
                                 + makeJob(std::get<1>(info.param), MountedVolume::Kind::ExFat).label + "_"
                                 + endingName(std::get<2>(info.param));
                         });

} // namespace
