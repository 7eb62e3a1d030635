/*
 * Turns a note descriptor into a VersionRecord, and version texts into four numbers and back.
 * Reading one's own record is the same parse applied to the mapped note, and bad input falls back
 * to empty values instead of an error.
 */
#include "brand/versionrecord.h"

#include "brand/elfnotes.h"
#include "brand/versionnote.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <algorithm>

std::optional<FileVersion> FileVersion::fromString(QStringView text)
{
    // An empty text splits into one empty part, which the digit test below refuses.
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() > 4)
        return std::nullopt;
    quint16 numbers[4] = {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        // toUInt alone would accept blanks and a sign.
        const bool digitsOnly
            = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        const uint number = part.toUInt(&ok);
        // toUInt reports failure beyond 32 bits; the range test catches the rest, such as 65536.
        // "2.5" leaves the last two numbers at 0.
        if (!digitsOnly || !ok || number > 0xffff)
            return std::nullopt;
        numbers[i] = quint16(number);
    }
    return FileVersion{numbers[0], numbers[1], numbers[2], numbers[3]};
}

QString FileVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision);
}

QString FileVersion::majorMinorText() const
{
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

VersionRecord ParseVersionRecord(QByteArrayView descriptor)
{
    const qsizetype end = descriptor.indexOf('\0');
    const QByteArray json = descriptor.first(end < 0 ? descriptor.size() : end).toByteArray();
    // Malformed JSON gives a null document, whose object is empty, so each lookup below yields an
    // empty text.
    const QJsonObject object = QJsonDocument::fromJson(json).object();

    const auto text = [&](const char *key) { return object.value(QLatin1StringView(key)).toString(); };
    VersionRecord record;
    record.productName = text(VersionNote::kKeyProductName);
    record.companyName = text(VersionNote::kKeyCompanyName);
    record.comments = text(VersionNote::kKeyComments);
    record.fileVersion = FileVersion::fromString(text(VersionNote::kKeyFileVersion)).value_or(FileVersion{});
    return record;
}

VersionRecord ReadOwnVersionRecord()
{
    return ParseVersionRecord(OwnVersionNoteDescriptor());
}
