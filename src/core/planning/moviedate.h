// The date a phone's or a camera's video was made: the creation time in the
// movie header of an ISO base media file (MP4, MOV, M4V), kept in UTC.
#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

// Reads `size` bytes at `offset` of the file, fewer at its end or on an error.
using ByteReader = std::function<QByteArray(qint64 offset, qsizetype size)>;

// Whether the bytes start like an ISO base media file ("ftyp", or an old
// QuickTime file's "moov", "mdat", "free", "wide" or "skip" first).
bool LooksLikeMovie(const QByteArray &start);

// Nanoseconds since 1970 UTC of the movie header's creation time, walking
// the file's top-level boxes by their headers (a movie's data, gigabytes of
// it, is passed over, and its header may come after it). None when there is
// no movie header, its time is 0 (not set), or the boxes are damaged: sizes
// past the end, boxes that don't advance, more than a few thousand of them.
std::optional<qint64> MovieCreated(const ByteReader &read, qint64 size);
