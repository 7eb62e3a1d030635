// Numbering photos in the order they were taken: small JPEGs made here with
// set dates, renamed by the command line as a dry run and for real.
#include "support/mediafiles.h"
#include "support/photos.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

ProcessResult rename(const TempFolder &folder, QStringList extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC")); // dates without an offset are local time
    QStringList arguments{QStringLiteral("rename"), folder.path()};
    if (!extra.contains(QStringLiteral("--type")))
        arguments
            += {QStringLiteral("--type"), QStringLiteral("name"), QStringLiteral("--name"), QStringLiteral("Trip")};
    arguments += extra;
    return RunProcess(QStringLiteral(RENAMER_EXECUTABLE), arguments, environment);
}

} // namespace

TEST(NumberOrder, PhotosAreNumberedInTheOrderTheyWereTaken)
{
    TempFolder folder;
    for (const Photo &photo : MixedShoot())
        MakePhoto(folder, photo);

    const ProcessResult dry = rename(
        folder,
        {QStringLiteral("--order"), QStringLiteral("taken"), QStringLiteral("--dry-run"), QStringLiteral("--json")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(dry.err, QString()); // the library's warnings stay quiet
    const QJsonArray renamed
        = QJsonDocument::fromJson(dry.out.toUtf8()).object().value(QStringLiteral("renamed")).toArray();
    QStringList order;
    QStringList sources;
    for (const QJsonValue &row : renamed) {
        order.append(row[QStringLiteral("from")].toString() + QStringLiteral(">")
                     + row[QStringLiteral("to")].toString());
        sources.append(row[QStringLiteral("dateSource")].toString());
    }
    EXPECT_EQ(order, kMixedShootByTaken);
    EXPECT_EQ(sources, kMixedShootSources);
    EXPECT_EQ(renamed[0][QStringLiteral("date")].toString(), QStringLiteral("2024-07-01T07:30:00.000Z"));
    EXPECT_EQ(renamed[3][QStringLiteral("date")].toString(), QStringLiteral("2024-07-01T10:00:00.200Z"));

    // The real run numbers the same way, and name order stays the default.
    ASSERT_EQ(rename(folder, {QStringLiteral("--order"), QStringLiteral("taken")}).exitCode, 0);
    EXPECT_EQ(
        folder.names(),
        (QList<QByteArray>{"Trip001.jpg", "Trip002.jpg", "Trip003.txt", "Trip004.jpg", "Trip005.jpg", "Trip006.jpg"}));
    EXPECT_EQ(folder.content("Trip003.txt"), "not a picture");
}

TEST(NumberOrder, ModifiedOrderAndBadOrders)
{
    TempFolder folder;
    MakePhoto(folder, {"a.jpg", "2024:07:01 10:00:00", nullptr, nullptr, "2024-01-03T00:00:00"});
    MakePhoto(folder, {"b.jpg", "2024:07:01 09:00:00", nullptr, nullptr, "2024-01-02T00:00:00"});
    const ProcessResult byTime
        = rename(folder, {QStringLiteral("--order"), QStringLiteral("modified"), QStringLiteral("--dry-run")});
    EXPECT_EQ(byTime.out, QStringLiteral("b.jpg -> Trip001.jpg\na.jpg -> Trip002.jpg\n"));

    const ProcessResult wrong = rename(folder, {QStringLiteral("--order"), QStringLiteral("date")});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("unknown order \"date\" (use name, taken or modified)")))
        << wrong.err.toStdString();
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.jpg", "b.jpg"}));
}

// Renumbering a series in place by date: the names the run frees are found
// in the order the files are numbered in, so a shift or a ring numbered by
// date gets no underscores, as it gets none numbered by name. The photos'
// dates taken and modification times each give the order `byDate`; the
// other reading runs the other way, so the order used is the one asked for.
TEST(NumberOrder, RenumberingInPlaceByDateNeedsNoUnderscores)
{
    struct Case
    {
        const char *name;
        QList<QByteArray> byDate; // the files, oldest first
        int start;
        QStringList after; // "old>new", oldest first
    };
    const QList<Case> cases = {
        {"a shift up", {"a1.jpg", "a2.jpg", "a3.jpg"}, 2, {"a1.jpg>a2.jpg", "a2.jpg>a3.jpg", "a3.jpg>a4.jpg"}},
        {"a shift down", {"a2.jpg", "a3.jpg", "a4.jpg"}, 1, {"a2.jpg>a1.jpg", "a3.jpg>a2.jpg", "a4.jpg>a3.jpg"}},
        {"the ring of a10 taken first",
         {"a10.jpg", "a2.jpg", "a3.jpg", "a4.jpg", "a5.jpg", "a6.jpg", "a7.jpg", "a8.jpg", "a9.jpg"},
         2,
         {"a10.jpg>a2.jpg", "a2.jpg>a3.jpg", "a3.jpg>a4.jpg", "a4.jpg>a5.jpg", "a5.jpg>a6.jpg", "a6.jpg>a7.jpg",
          "a7.jpg>a8.jpg", "a8.jpg>a9.jpg", "a9.jpg>a10.jpg"}},
        {"two rings",
         {"a2.jpg", "a1.jpg", "a4.jpg", "a3.jpg"},
         1,
         {"a2.jpg>a1.jpg", "a1.jpg>a2.jpg", "a4.jpg>a3.jpg", "a3.jpg>a4.jpg"}},
    };
    for (const Case &c : cases) {
        for (const QString &order : {QStringLiteral("taken"), QStringLiteral("modified")}) {
            SCOPED_TRACE(testing::Message() << c.name << ", by date " << order.toStdString());
            TempFolder folder;
            const int n = int(c.byDate.size());
            std::vector<std::string> taken, modified;
            for (int i = 0; i < n; ++i) {
                const int takenRank = order == QLatin1String("taken") ? i : n - 1 - i;
                taken.push_back(QStringLiteral("2024:07:01 10:00:%1").arg(takenRank, 2, 10, QChar(u'0')).toStdString());
                modified.push_back(
                    QStringLiteral("2020-01-01T00:00:%1").arg(n - 1 - takenRank, 2, 10, QChar(u'0')).toStdString());
                MakePhoto(folder,
                          {c.byDate[i].constData(), taken.back().c_str(), nullptr, nullptr, modified.back().c_str()});
            }
            const QStringList options{QStringLiteral("--order"), order, QStringLiteral("--start"),
                                      QString::number(c.start), QStringLiteral("--no-pad")};
            const auto renameAs = [&](QStringList extra) {
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
                return RunProcess(QStringLiteral(RENAMER_EXECUTABLE),
                                  QStringList{QStringLiteral("rename"), folder.path(), QStringLiteral("--type"),
                                              QStringLiteral("name"), QStringLiteral("--name"), QStringLiteral("a")}
                                      + options + extra,
                                  environment);
            };
            const ProcessResult dry = renameAs({QStringLiteral("--dry-run"), QStringLiteral("--json")});
            ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
            QStringList planned;
            for (const QJsonValue &row :
                 QJsonDocument::fromJson(dry.out.toUtf8()).object().value(QStringLiteral("renamed")).toArray()) {
                planned.append(row[QStringLiteral("from")].toString() + u'>' + row[QStringLiteral("to")].toString());
                EXPECT_EQ(row[QStringLiteral("status")].toString(), QStringLiteral("renamed"));
            }
            EXPECT_EQ(planned, c.after);

            // Each photo's metadata tells which it was: the run did as planned.
            QHash<QByteArray, QByteArray> contents;
            for (const QByteArray &name : c.byDate)
                contents.insert(name, folder.content(name));
            const ProcessResult done = renameAs({});
            ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
            for (const QString &change : c.after) {
                const QStringList names = change.split(u'>');
                EXPECT_EQ(folder.content(names[1].toUtf8()), contents.value(names[0].toUtf8())) << change.toStdString();
            }
            EXPECT_EQ(folder.names().size(), n);
        }
    }
}

// Names from a pattern with the date taken and the camera, numbered in the
// order the photos were taken: a photo without a date gives its modification
// time, one without a camera an empty model; undo gives every name back.
TEST(NumberOrder, PatternNamesPhotosByDateAndCamera)
{
    TempFolder folder;
    std::vector<Photo> shoot = MixedShoot();
    shoot[0].camera = "Canon EOS R5";
    shoot[2].camera = "Pixel/8"; // a slash in metadata becomes an underscore
    for (const Photo &photo : shoot)
        MakePhoto(folder, photo);
    const QStringList pattern{
        QStringLiteral("--type"),    QStringLiteral("pattern"),
        QStringLiteral("--pattern"), QStringLiteral("{taken:yyyy-MM-dd HHmm} {camera} {n:3}.{ext}"),
        QStringLiteral("--order"),   QStringLiteral("taken")};
    const ProcessResult dry = rename(folder, pattern + QStringList{QStringLiteral("--dry-run")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(dry.out,
              QStringLiteral("c.jpg -> 2024-07-01 0730 Pixel_8 001.jpg\n"
                             "d.jpg -> 2024-07-01 0800  002.jpg\n"
                             "f.txt -> 2024-07-01 0900  003.txt\n"
                             "b.jpg -> 2024-07-01 1000  004.jpg\n"
                             "a.jpg -> 2024-07-01 1000 Canon EOS R5 005.jpg\n"
                             "e.jpg -> 2030-01-01 0000  006.jpg\n"));
    const ProcessResult run = rename(folder, pattern);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, dry.out);
    EXPECT_EQ(folder.content("2024-07-01 0900  003.txt"), "not a picture");
    EXPECT_EQ(RunProcess(QStringLiteral(RENAMER_EXECUTABLE), {QStringLiteral("undo")}).exitCode, 0);
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.txt"}));

    const ProcessResult refused = rename(
        folder,
        {QStringLiteral("--type"), QStringLiteral("pattern"), QStringLiteral("--pattern"), QStringLiteral("{nmae}")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, QStringLiteral("The pattern holds an unknown field: {nmae}.\n"));
}

// A camera an hour behind: its dates taken move by the shift for the order and
// for {taken}; a file numbered by its modification time stays where it was.
TEST(NumberOrder, ACameraClockOffIsShifted)
{
    TempFolder folder;
    MakePhoto(folder, {"a.jpg", "2024:07:01 10:00:00", nullptr, nullptr, "2024-07-01T00:00:00"});
    MakePhoto(folder, {"b.jpg", "2024:07:01 11:00:00", "5", nullptr, "2024-07-01T00:00:00"});
    folder.addFile("c.txt"); // no date taken: its modification time, 10:45
    const qint64 seconds
        = QDateTime::fromString(QStringLiteral("2024-07-01T10:45:00Z"), Qt::ISODate).toSecsSinceEpoch();
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder.nativePath() + "/c.txt").constData(), times, 0), 0);
    const QStringList pattern{"--type",  "pattern", "--pattern", "{n:1} {taken:HH.mm.ss.zzz}.{ext}",
                              "--order", "taken",   "--dry-run"};

    EXPECT_EQ(rename(folder, pattern).out,
              QStringLiteral("a.jpg -> 1 10.00.00.000.jpg\nc.txt -> 2 10.45.00.000.txt\n"
                             "b.jpg -> 3 11.00.00.500.jpg\n"));
    EXPECT_EQ(rename(folder, pattern + QStringList{"--time-shift", "+1:00"}).out,
              QStringLiteral("c.txt -> 1 10.45.00.000.txt\na.jpg -> 2 11.00.00.000.jpg\n"
                             "b.jpg -> 3 12.00.00.500.jpg\n"));
    EXPECT_EQ(rename(folder, pattern + QStringList{"--time-shift", "-1d00:30"}).out,
              QStringLiteral("a.jpg -> 1 09.30.00.000.jpg\nb.jpg -> 2 10.30.00.500.jpg\n"
                             "c.txt -> 3 10.45.00.000.txt\n"));
    for (const char *wrong : {"1", "+25:00", "+366d00:00", "+1:5", "soon"}) {
        const ProcessResult refused = rename(folder, pattern + QStringList{"--time-shift", wrong});
        EXPECT_EQ(refused.exitCode, 2) << wrong;
        EXPECT_TRUE(refused.err.contains(QStringLiteral("--time-shift \"%1\"").arg(QLatin1String(wrong))))
            << refused.err.toStdString();
    }
}

// A burst of five in one second goes in the order taken, by the sub-seconds;
// two taken in the same millisecond stay in name order.
TEST(NumberOrder, ABurstGoesInTheOrderTaken)
{
    TempFolder folder;
    const struct
    {
        const char *name, *subSeconds;
    } burst[] = {{"a.jpg", "9"}, {"b.jpg", "25"}, {"c.jpg", "05"}, {"d.jpg", "250"}, {"e.jpg", "001"}};
    for (const auto &shot : burst)
        MakePhoto(folder, {shot.name, "2024:07:01 10:00:00", shot.subSeconds, nullptr, "2024-07-01T00:00:00"});
    const ProcessResult r = rename(
        folder,
        {"--type", "pattern", "--pattern", "{n:1} {taken:ss.zzz} {name}.{ext}", "--order", "taken", "--dry-run"});
    EXPECT_EQ(r.out,
              QStringLiteral("e.jpg -> 1 00.001 e.jpg\nc.jpg -> 2 00.050 c.jpg\nb.jpg -> 3 00.250 b.jpg\n"
                             "d.jpg -> 4 00.250 d.jpg\na.jpg -> 5 00.900 a.jpg\n"))
        << r.err.toStdString();
}

// A phone's video beside a camera's photos: numbered by its movie header's
// creation time (UTC), even when the header follows its data; a damaged
// header gives the modification time instead.
TEST(NumberOrder, VideosGoByTheirCreationTime)
{
    TempFolder folder;
    MakePhoto(folder, {"a.jpg", "2024:07:01 10:00:00", nullptr, nullptr, "2024-07-01T00:00:00"});
    const quint64 at0930 = quint64(
        QDateTime::fromString(QStringLiteral("2024-07-01T09:30:00Z"), Qt::ISODate).toSecsSinceEpoch() + 2082844800);
    folder.addFile("b.mov", Mp4File(at0930, 200 * 1024)); // its header after 200 KB of data
    folder.addFile("c.mp4", Mp4File(at0930 + 3600, 10, true));
    QByteArray damaged = Mp4File(at0930 - 3600, 10);
    damaged[3] = '\x7f'; // its first box claims more than the file holds
    folder.addFile("d.mp4", damaged);
    const qint64 noon = QDateTime::fromString(QStringLiteral("2024-07-01T12:00:00Z"), Qt::ISODate).toSecsSinceEpoch();
    const struct timespec times[2] = {{noon, 0}, {noon, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder.nativePath() + "/d.mp4").constData(), times, 0), 0);

    const ProcessResult r = rename(
        folder,
        {"--type", "pattern", "--pattern", "{n:1} {taken:HH.mm} {name}.{ext}", "--order", "taken", "--dry-run"});
    EXPECT_EQ(r.out,
              QStringLiteral("b.mov -> 1 09.30 b.mov\na.jpg -> 2 10.00 a.jpg\nc.mp4 -> 3 10.30 c.mp4\n"
                             "d.mp4 -> 4 12.00 d.mp4\n"))
        << r.err.toStdString();
}
