// Small photos made by a test: a tiny JPEG with the Exif dates it is given
// and a set modification time, and one folder of them whose numbering order
// by date taken is known.
#pragma once

#include "support/tempfolder.h"

#include <QDateTime>
#include <QStringList>
#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>
#include <ctime>
#include <sys/stat.h>
#include <vector>

// The local time zone set to `zone` while it lives (dates without an offset
// are local time), then back as it was.
class LocalZone
{
public:
    explicit LocalZone(const char *zone)
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (m_saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_saved);
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    const QByteArray m_saved = qgetenv("TZ");
};

// A 2x2 grey JPEG without metadata.
inline const QByteArray kTinyJpeg = QByteArray::fromHex(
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
    const char *camera = nullptr; // Exif's model, or null
};

inline void MakePhoto(const TempFolder &folder, const Photo &photo)
{
    folder.addFile(photo.name, photo.content);
    const std::string path = (folder.nativePath() + '/' + photo.name).toStdString();
    if (photo.taken || photo.camera) {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path);
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        if (photo.camera)
            exif["Exif.Image.Model"] = std::string(photo.camera);
        if (photo.taken)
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

// A shoot from two cameras and a phone, with the files a folder of photos
// also holds. Dates without an offset are read in UTC (TZ=UTC).
inline std::vector<Photo> MixedShoot()
{
    // Damaged metadata: an Exif block whose directory points past its end.
    QByteArray damaged = kTinyJpeg;
    damaged.insert(2, QByteArray::fromHex("ffe1001045786966000049492a0008000000ffff"));
    return {
        {"a.jpg", "2024:07:01 10:00:00", "500", nullptr, "2020-01-01T00:00:00"},
        {"b.jpg", "2024:07:01 10:00:00", "200", nullptr, "2020-01-01T00:00:00"}, // a burst: same second
        {"c.jpg", "2024:07:01 09:30:00", nullptr, "+02:00", "2020-01-01T00:00:00"}, // 07:30 UTC
        {"d.jpg", nullptr, nullptr, nullptr, "2024-07-01T08:00:00"}, // no metadata
        {"e.jpg", nullptr, nullptr, nullptr, "2030-01-01T00:00:00", damaged},
        {"f.txt", nullptr, nullptr, nullptr, "2024-07-01T09:00:00", "not a picture"},
    };
}

// MixedShoot renamed "Trip" with a counter: old>new in numbering order.
inline const QStringList kMixedShootByTaken{"c.jpg>Trip001.jpg", "d.jpg>Trip002.jpg", "f.txt>Trip003.txt",
                                            "b.jpg>Trip004.jpg", "a.jpg>Trip005.jpg", "e.jpg>Trip006.jpg"};
inline const QStringList kMixedShootByModified{"a.jpg>Trip001.jpg", "b.jpg>Trip002.jpg", "c.jpg>Trip003.jpg",
                                               "d.jpg>Trip004.jpg", "f.txt>Trip005.txt", "e.jpg>Trip006.jpg"};
// Where each file's date came from, by date taken.
inline const QStringList kMixedShootSources{"taken", "modified", "modified", "taken", "taken", "modified"};
