#include "core/planning/moviedate.h"

#include <QtEndian>

namespace {

constexpr int kMostBoxes = 4096;
constexpr qint64 kLargestHeader = 16 * 1024 * 1024; // a movie header ("moov") of a long film is a few megabytes
// Seconds from the movie header's epoch, 1904-01-01 UTC, to 1970's.
constexpr qint64 k1904To1970 = 2082844800;

struct Box
{
    QByteArray type;
    qint64 bodyOffset = 0;
    qint64 bodySize = 0;
};

// The box at `at` of a file or body `size` bytes long, or none.
std::optional<Box> boxAt(const ByteReader &read, qint64 at, qint64 size)
{
    if (at < 0 || size - at < 8)
        return std::nullopt;
    const QByteArray header = read(at, 16);
    if (header.size() < 8)
        return std::nullopt;
    quint64 boxSize = qFromBigEndian<quint32>(header.constData());
    qint64 headerSize = 8;
    if (boxSize == 1) {
        if (header.size() < 16)
            return std::nullopt;
        boxSize = qFromBigEndian<quint64>(header.constData() + 8);
        headerSize = 16;
    } else if (boxSize == 0) {
        boxSize = quint64(size - at); // to the end
    }
    if (boxSize < quint64(headerSize) || boxSize > quint64(size - at))
        return std::nullopt;
    return Box{header.mid(4, 4), at + headerSize, qint64(boxSize) - headerSize};
}

// The creation time of a movie header box's body.
std::optional<qint64> mvhdCreated(const QByteArray &body)
{
    if (body.size() < 8)
        return std::nullopt;
    quint64 created = 0;
    if (body[0] == 1) {
        if (body.size() < 12)
            return std::nullopt;
        created = qFromBigEndian<quint64>(body.constData() + 4);
    } else {
        created = qFromBigEndian<quint32>(body.constData() + 4);
    }
    // 0 is "not set"; a time past the year 2200 is a damaged one.
    if (created == 0 || created > quint64(k1904To1970 + 7258118400LL))
        return std::nullopt;
    return (qint64(created) - k1904To1970) * 1000000000LL;
}

} // namespace

bool LooksLikeMovie(const QByteArray &start)
{
    if (start.size() < 8)
        return false;
    const QByteArray type = start.mid(4, 4);
    return type == "ftyp" || type == "moov" || type == "mdat" || type == "free" || type == "wide" || type == "skip";
}

std::optional<qint64> MovieCreated(const ByteReader &read, qint64 size)
{
    qint64 at = 0;
    for (int boxes = 0; boxes < kMostBoxes; ++boxes) {
        const std::optional<Box> box = boxAt(read, at, size);
        if (!box)
            return std::nullopt;
        if (box->type == "moov") {
            const QByteArray movie = read(box->bodyOffset, qsizetype(std::min(box->bodySize, kLargestHeader)));
            const ByteReader inMovie = [&movie](qint64 offset, qsizetype n) { return movie.mid(offset, n); };
            qint64 inner = 0;
            for (int children = 0; children < kMostBoxes; ++children) {
                const std::optional<Box> child = boxAt(inMovie, inner, movie.size());
                if (!child)
                    return std::nullopt;
                if (child->type == "mvhd")
                    return mvhdCreated(movie.mid(child->bodyOffset, qsizetype(std::min<qint64>(child->bodySize, 64))));
                inner = child->bodyOffset + child->bodySize;
            }
            return std::nullopt;
        }
        at = box->bodyOffset + box->bodySize;
    }
    return std::nullopt;
}
