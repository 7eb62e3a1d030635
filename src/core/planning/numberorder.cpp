#include "core/planning/numberorder.h"

#include "core/filesystem/fileoperations.h"
#include "core/photometadata/phototexts.h"
#include "core/planning/datereading.h"
#include "core/planning/moviedate.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Most cameras put their metadata in the first few kilobytes; a file whose
// date is not there is read whole, up to this much.
constexpr qint64 kFirstPiece = 64 * 1024;
constexpr qint64 kMaxWhole = 64 * 1024 * 1024;

std::optional<qint64> readDateTaken(FileOperations &operations, int fd, const struct stat &st);

// An Exif date, "2024:07:01 14:03:22", its sub-seconds and offset from UTC
// given apart; or an XMP date, "2024-07-01T14:03:22.5+05:00" or any of its
// shorter forms (without seconds, without a time, without an offset). A date
// without an offset is local time; one in the hour skipped when summer time
// starts takes the offset in force just before.
std::optional<qint64> parseDate(const std::string &text, const std::string &subSeconds, const std::string &offset)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})[-:](\\d\\d)[-:](\\d\\d)(?:[T "
                       "](\\d\\d):(\\d\\d)(?::(\\d\\d)(?:\\.(\\d+))?)?)?\\s*(Z|[+-]\\d\\d:\\d\\d)?$"));
    const QRegularExpressionMatch m = form.match(QString::fromLatin1(text.c_str()).trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // Nanoseconds since 1970 reach some 290 years either side; no photo is older.
    if (!date.isValid() || !time.isValid() || date.year() < 1800 || date.year() > 2200)
        return std::nullopt;

    QString zone = QString::fromLatin1(offset.c_str()).trimmed();
    if (zone.isEmpty())
        zone = m.captured(8);
    static const QRegularExpression offsetForm(QStringLiteral("^([+-])(\\d\\d):(\\d\\d)$"));
    QDateTime when;
    if (const QRegularExpressionMatch o = offsetForm.match(zone); o.hasMatch()) {
        const int seconds = (o.captured(2).toInt() * 60 + o.captured(3).toInt()) * 60;
        when = QDateTime(date, time, QTimeZone(o.captured(1) == u'-' ? -seconds : seconds));
    } else if (zone == QLatin1String("Z")) {
        when = QDateTime(date, time, Qt::UTC);
    } else {
        when = QDateTime(date, time, Qt::LocalTime);
        if (!when.isValid() || when.time() != time) {
            // Skipped by the clocks going forward: the offset of six hours
            // before, well clear of the change, is the one in force.
            const qint64 naive = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
            const int before = QDateTime::fromSecsSinceEpoch(naive - 6 * 3600, Qt::LocalTime).offsetFromUtc();
            when = QDateTime(date, time, QTimeZone(before));
        }
    }
    if (!when.isValid())
        return std::nullopt;
    qint64 fraction = 0; // nanoseconds
    std::string digits;
    for (const char c : subSeconds.empty() ? m.captured(7).toStdString() : subSeconds)
        if (c >= '0' && c <= '9' && digits.size() < 9)
            digits += c;
    if (!digits.empty()) {
        digits.resize(9, '0');
        fraction = std::stoll(digits);
    }
    return when.toMSecsSinceEpoch() / 1000 * 1000000000LL + fraction;
}

} // namespace

QString NumberOrderKey(NumberOrder order)
{
    for (const NumberOrderTraits &traits : kNumberOrders)
        if (traits.order == order)
            return QString::fromLatin1(traits.key);
    return QString::fromLatin1(kNumberOrders[0].key);
}

std::optional<NumberOrder> NumberOrderFromKey(const QString &key)
{
    for (const NumberOrderTraits &traits : kNumberOrders)
        if (key == QLatin1String(traits.key))
            return traits.order;
    return std::nullopt;
}

std::optional<qint64> DateTakenIn(const QByteArray &bytes)
{
    // Exif's original date, else its digitized one, each with its sub-seconds
    // and offset; else XMP's.
    if (LooksLikeMovie(bytes)) {
        // A video's own creation time, when its header is among the bytes.
        const ByteReader read = [&bytes](qint64 offset, qsizetype n) { return bytes.mid(offset, n); };
        return MovieCreated(read, bytes.size());
    }
    const std::optional<std::vector<std::string>> texts = ReadPhotoTexts(
        bytes,
        {"Exif.Photo.DateTimeOriginal", "Exif.Photo.SubSecTimeOriginal", "Exif.Photo.OffsetTimeOriginal",
         "Exif.Photo.DateTimeDigitized", "Exif.Photo.SubSecTimeDigitized", "Exif.Photo.OffsetTimeDigitized",
         "Xmp.exif.DateTimeOriginal", "Xmp.photoshop.DateCreated", "Xmp.xmp.CreateDate"});
    if (!texts)
        return std::nullopt;
    const std::vector<std::string> &t = *texts;
    if (auto taken = parseDate(t[0], t[1], t[2]))
        return taken;
    if (auto digitized = parseDate(t[3], t[4], t[5]))
        return digitized;
    for (size_t i = 6; i < t.size(); ++i)
        if (auto date = parseDate(t[i], std::string(), std::string()))
            return date;
    return std::nullopt;
}

QString CameraModelIn(const QByteArray &bytes)
{
    const std::optional<std::vector<std::string>> texts = ReadPhotoTexts(bytes, {"Exif.Image.Model", "Xmp.tiff.Model"});
    if (!texts)
        return QString();
    const std::string &model = (*texts)[0].empty() ? (*texts)[1] : (*texts)[0];
    return QString::fromUtf8(model.data(), qsizetype(model.size())).trimmed();
}

QString ReadCameraModel(FileOperations &operations, int dirFd, const QByteArray &name)
{
    UniqueFd fd;
    struct stat st;
    QByteArray bytes;
    if (operations.openPlainFile(dirFd, name.constData(), O_RDONLY, fd, st) != 0
        || operations.readAt(fd.get(), 0, qsizetype(std::min<qint64>(st.st_size, kFirstPiece)), bytes) != 0)
        return QString();
    return CameraModelIn(bytes);
}

FileDate ReadFileDate(FileOperations &operations, int dirFd, const QByteArray &name, NumberOrder order,
                      DateCache *cache)
{
    UniqueFd fd;
    struct stat st;
    if (operations.openPlainFile(dirFd, name.constData(), O_RDONLY, fd, st) != 0) {
        // A pipe, a device or a file gone meanwhile: its own time when it has one.
        if (operations.statAt(dirFd, name, false, st) != 0)
            return {};
        return {qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec, DateSource::Modified};
    }
    const FileDate modified{qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec, DateSource::Modified};
    if (order != NumberOrder::Taken)
        return modified;
    if (cache) {
        if (const std::optional<std::optional<qint64>> known = cache->find(st))
            return *known ? FileDate{**known, DateSource::Taken} : modified;
    }
    const std::optional<qint64> taken = readDateTaken(operations, fd.get(), st);
    if (cache)
        cache->insert(st, taken);
    return taken ? FileDate{*taken, DateSource::Taken} : modified;
}

namespace {

std::optional<qint64> readDateTaken(FileOperations &operations, int fd, const struct stat &st)
{
    for (const qint64 size : {kFirstPiece, std::min<qint64>(st.st_size, kMaxWhole)}) {
        QByteArray bytes;
        if (operations.readAt(fd, 0, qsizetype(size), bytes) != 0 || bytes.isEmpty())
            break;
        const qint64 got = bytes.size();
        if (const std::optional<qint64> taken = DateTakenIn(bytes))
            return taken;
        // A video: its movie header may come after gigabytes of its data,
        // so the file is walked box by box rather than read.
        if (LooksLikeMovie(bytes)) {
            const ByteReader read = [&operations, fd](qint64 offset, qsizetype n) {
                QByteArray piece;
                return operations.readAt(fd, offset, n, piece) == 0 ? piece : QByteArray();
            };
            return MovieCreated(read, st.st_size);
        }
        if (got < kFirstPiece || st.st_size <= kFirstPiece)
            break; // the whole file was read already
    }
    return std::nullopt;
}

} // namespace

std::vector<qsizetype> NumberingOrder(const QList<FileEntry> &entries, const std::vector<FileDate> &dates)
{
    std::vector<qsizetype> order;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].selected)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&dates](qsizetype a, qsizetype b) {
        const FileDate &x = dates[size_t(a)];
        const FileDate &y = dates[size_t(b)];
        const bool xDated = x.source != DateSource::None;
        const bool yDated = y.source != DateSource::None;
        if (xDated != yDated)
            return xDated;
        return xDated && x.nanoseconds < y.nanoseconds;
    });
    return order;
}

QString DateText(const FileDate &date)
{
    return QDateTime::fromMSecsSinceEpoch(date.nanoseconds / 1000000, Qt::UTC).toString(Qt::ISODateWithMs);
}
