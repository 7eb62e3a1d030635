// Numbering photos in the order they were taken: small JPEGs made here with
// set dates, renamed by the command line as a dry run and for real.
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A 2x2 grey JPEG without metadata.
const QByteArray kTinyJpeg = QByteArray::fromHex(
    "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c"
    "3933383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffc0000b080002000201011100ffc4001400010000"
    "0000000000000000000000000001ffc40014100100000000000000000000000000000000ffda0008010100003f001fffd9");

struct Photo
{
    const char *name;
    const char *taken; // Exif DateTimeOriginal, or null
    const char *subSeconds;
    const char *offset;
    const char *modified; // ISO 8601 UTC: the file's modification time
    QByteArray content = kTinyJpeg;
};

void makePhoto(const TempFolder &folder, const Photo &photo)
{
    folder.addFile(photo.name, photo.content);
    const std::string path = (folder.nativePath() + '/' + photo.name).toStdString();
    if (photo.taken) {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path);
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        exif["Exif.Photo.DateTimeOriginal"] = std::string(photo.taken);
        if (photo.subSeconds)
            exif["Exif.Photo.SubSecTimeOriginal"] = std::string(photo.subSeconds);
        if (photo.offset)
            exif["Exif.Photo.OffsetTimeOriginal"] = std::string(photo.offset);
        image->writeMetadata();
    }
    const qint64 seconds = QDateTime::fromString(QLatin1String(photo.modified), Qt::ISODate).toSecsSinceEpoch();
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

ProcessResult rename(const TempFolder &folder, QStringList extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC")); // dates without an offset are local time
    QStringList arguments{QStringLiteral("rename"), folder.path(),
                          QStringLiteral("--type"), QStringLiteral("name"),
                          QStringLiteral("--name"), QStringLiteral("Trip")};
    arguments += extra;
    return RunProcess(QStringLiteral(RENAMER_EXECUTABLE), arguments, environment);
}

} // namespace

TEST(NumberOrder, PhotosAreNumberedInTheOrderTheyWereTaken)
{
    TempFolder folder;
    // Damaged metadata: an Exif block whose directory points past its end.
    QByteArray damaged = kTinyJpeg;
    damaged.insert(2, QByteArray::fromHex("ffe1001045786966000049492a0008000000ffff"));
    const Photo photos[] = {
        {"a.jpg", "2024:07:01 10:00:00", "500", nullptr, "2020-01-01T00:00:00"},
        {"b.jpg", "2024:07:01 10:00:00", "200", nullptr, "2020-01-01T00:00:00"}, // a burst: same second
        {"c.jpg", "2024:07:01 09:30:00", nullptr, "+02:00", "2020-01-01T00:00:00"}, // 07:30 UTC
        {"d.jpg", nullptr, nullptr, nullptr, "2024-07-01T08:00:00"}, // no metadata
        {"e.jpg", nullptr, nullptr, nullptr, "2030-01-01T00:00:00", damaged},
        {"f.txt", nullptr, nullptr, nullptr, "2024-07-01T09:00:00", "not a picture"},
    };
    for (const Photo &photo : photos)
        makePhoto(folder, photo);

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
    const QStringList expected{"c.jpg>Trip001.jpg", "d.jpg>Trip002.jpg", "f.txt>Trip003.txt",
                               "b.jpg>Trip004.jpg", "a.jpg>Trip005.jpg", "e.jpg>Trip006.jpg"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(sources, (QStringList{"taken", "modified", "modified", "taken", "taken", "modified"}));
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
    makePhoto(folder, {"a.jpg", "2024:07:01 10:00:00", nullptr, nullptr, "2024-01-03T00:00:00"});
    makePhoto(folder, {"b.jpg", "2024:07:01 09:00:00", nullptr, nullptr, "2024-01-02T00:00:00"});
    const ProcessResult byTime
        = rename(folder, {QStringLiteral("--order"), QStringLiteral("modified"), QStringLiteral("--dry-run")});
    EXPECT_EQ(byTime.out, QStringLiteral("b.jpg -> Trip001.jpg\na.jpg -> Trip002.jpg\n"));

    const ProcessResult wrong = rename(folder, {QStringLiteral("--order"), QStringLiteral("date")});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("unknown order \"date\" (use name, taken or modified)")))
        << wrong.err.toStdString();
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.jpg", "b.jpg"}));
}
