// Reading the dates files are numbered by, several at once, each photo read
// once while it stays as it was.
#include "core/filesystem/fileoperations.h"
#include "core/planning/datereading.h"
#include "core/planning/numberorder.h"
#include "support/photos.h"
#include "support/realfiles.h"
#include "support/tempfolder.h"

#include <exiv2/exiv2.hpp>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QList<FileEntry> allSelected(const QList<QByteArray> &names)
{
    QList<FileEntry> entries;
    for (const QByteArray &name : names)
        entries.append(FileEntry{QString(), true, name});
    return entries;
}

} // namespace

// A file whose inode, size and modification time are unchanged is not read
// again; any change of them reads it anew.
TEST(DateReading, APhotoIsReadAgainOnlyWhenItChanged)
{
    qputenv("TZ", "UTC");
    tzset();
    TempFolder folder;
    MakePhoto(folder, {"a.jpg", "2024:07:01 10:00:00", nullptr, nullptr, "2024-01-01T00:00:00"});
    MakePhoto(folder, {"b.jpg", "2023:05:05 05:05:05", nullptr, nullptr, "2024-01-01T00:00:00"});
    const UniqueFd dir(::open(folder.nativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(dir.get() >= 0);
    const QList<FileEntry> entries = allSelected({"a.jpg", "b.jpg", "none.jpg"});
    const auto taken = [](const std::vector<FileDate> &dates) {
        QStringList texts;
        for (const FileDate &date : dates)
            texts.append(date.source == DateSource::Taken ? DateText(date) : QStringLiteral("-"));
        return texts;
    };

    DateCache cache;
    qsizetype lastDone = -1;
    qsizetype lastTotal = -1;
    const std::vector<FileDate> first = ReadFileDates(RealFiles(), dir.get(), entries, NumberOrder::Taken, &cache, {},
                                                      [&](qsizetype done, qsizetype total) {
                                                          lastDone = done;
                                                          lastTotal = total;
                                                      });
    EXPECT_EQ(taken(first), (QStringList{"2024-07-01T10:00:00.000Z", "2023-05-05T05:05:05.000Z", "-"}));
    EXPECT_EQ(first[2].source, DateSource::None); // gone: keeps its place by name
    EXPECT_EQ(lastDone, 3);
    EXPECT_EQ(lastTotal, 3);

    // a.jpg's bytes now say 2025 but it looks as it did: the date read before stands.
    const QByteArray path = folder.nativePath() + "/a.jpg";
    QByteArray bytes = folder.content("a.jpg");
    const qsizetype year = bytes.indexOf("2024:07:01");
    ASSERT_GE(year, 0);
    bytes.replace(year, 4, "2025");
    struct stat before;
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    {
        const UniqueFd file(::open(path.constData(), O_WRONLY | O_CLOEXEC));
        ASSERT_EQ(::pwrite(file.get(), bytes.constData(), size_t(bytes.size()), 0), bytes.size());
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    EXPECT_EQ(taken(ReadFileDates(RealFiles(), dir.get(), entries, NumberOrder::Taken, &cache)), taken(first));

    // Touched: read again. Without a cache every reading is fresh.
    const struct timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), later, 0), 0);
    EXPECT_EQ(taken(ReadFileDates(RealFiles(), dir.get(), entries, NumberOrder::Taken, &cache)).first(),
              QStringLiteral("2025-07-01T10:00:00.000Z"));
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    EXPECT_EQ(taken(ReadFileDates(RealFiles(), dir.get(), entries, NumberOrder::Taken, nullptr)).first(),
              QStringLiteral("2025-07-01T10:00:00.000Z"));
}

// Many files, shared by the readers: every selected one gets its date, an
// unselected one none, and a stop ends the reading early.
TEST(DateReading, EverySelectedFileOnceAndAStopEndsIt)
{
    TempFolder folder;
    QList<FileEntry> entries;
    for (int i = 0; i < 500; ++i) {
        const QByteArray name = "f" + QByteArray::number(i) + ".txt";
        folder.addFile(name, "x");
        entries.append(FileEntry{QString(), i % 5 != 0, name});
    }
    const UniqueFd dir(::open(folder.nativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::vector<FileDate> dates = ReadFileDates(RealFiles(), dir.get(), entries, NumberOrder::Modified, nullptr);
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(dates[size_t(i)].source, i % 5 != 0 ? DateSource::Modified : DateSource::None) << i;

    std::stop_source stop;
    stop.request_stop();
    RenameJob job;
    job.entries = entries;
    JobReading reading;
    reading.numberBy = NumberOrder::Modified;
    NumberByDate(RealFiles(), job, reading, dir.get(), nullptr, stop.get_token());
    EXPECT_TRUE(reading.numberingOrder.empty()); // a stopped reading orders nothing
}

namespace {

// The tiny JPEG with metadata set by exiv2, as a camera or a program writes it.
QByteArray photoWith(const std::function<void(Exiv2::Image &)> &set)
{
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
        reinterpret_cast<const Exiv2::byte *>(kTinyJpeg.constData()), long(kTinyJpeg.size()));
    image->readMetadata();
    set(*image);
    image->writeMetadata();
    Exiv2::BasicIo &io = image->io();
    QByteArray bytes(qsizetype(io.size()), Qt::Uninitialized);
    io.seek(0, Exiv2::BasicIo::beg);
    io.read(reinterpret_cast<Exiv2::byte *>(bytes.data()), long(bytes.size()));
    return bytes;
}

QByteArray xmpDate(const char *key, const char *date)
{
    return photoWith([&](Exiv2::Image &image) { image.xmpData()[key] = std::string(date); });
}

QByteArray exifDate(const char *date)
{
    return photoWith([&](Exiv2::Image &image) { image.exifData()["Exif.Photo.DateTimeOriginal"] = std::string(date); });
}

} // namespace

// The dates other tools read: every form XMP allows, an hour the clocks
// skip, and a copy cut short after its metadata. Local time is Berlin's.
TEST(DateReading, DatesTakenInEveryFormTheyAreWritten)
{
    const LocalZone berlin("Europe/Berlin");
    QByteArray cutShort = exifDate("2024:07:01 10:00:00");
    cutShort.truncate(cutShort.indexOf(QByteArray::fromHex("ffdb"))); // ends right after the metadata
    const struct
    {
        const char *label;
        QByteArray photo;
        const char *taken; // UTC; null: none
    } cases[] = {
        {"XMP with sub-seconds and an offset", xmpDate("Xmp.exif.DateTimeOriginal", "2020-05-01T09:45:00.5+05:00"),
         "2020-05-01T04:45:00.500Z"},
        {"XMP without seconds", xmpDate("Xmp.xmp.CreateDate", "2020-05-01T09:45+05:00"), "2020-05-01T04:45:00.000Z"},
        {"XMP in UTC", xmpDate("Xmp.xmp.CreateDate", "2020-05-01T09:45:07Z"), "2020-05-01T09:45:07.000Z"},
        {"XMP date alone, local midnight", xmpDate("Xmp.photoshop.DateCreated", "2020-05-01"),
         "2020-04-30T22:00:00.000Z"},
        {"Exif in local summer time", exifDate("2024:07:01 10:00:00"), "2024-07-01T08:00:00.000Z"},
        {"Exif in the hour skipped", exifDate("2021:03:28 02:30:00"), "2021-03-28T01:30:00.000Z"},
        {"a copy cut short after its metadata", cutShort, "2024-07-01T08:00:00.000Z"},
        {"no date", kTinyJpeg, nullptr},
        {"not a date", exifDate("2024:13:45 99:00:00"), nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<qint64> taken = DateTakenIn(c.photo);
        EXPECT_EQ(taken ? DateText(FileDate{*taken, DateSource::Taken}) : QString(),
                  c.taken ? QString::fromLatin1(c.taken) : QString())
            << c.label;
    }
}
