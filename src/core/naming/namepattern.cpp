#include "core/naming/namepattern.h"

#include "core/naming/detailfields.h"
#include "core/naming/namehelpers.h"

#include <QDateTime>
#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>

namespace {

// A value from outside the name (a photo's metadata, a date format) holds no
// "/" that would leave the folder and no control character, C0 or C1 (a
// camera's U+0085 or U+009B would end a line or start an escape in a terminal).
QByteArray sanitized(QString value)
{
    for (QChar &c : value)
        if (c == u'/' || c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            c = u'_';
    return value.toUtf8();
}

// The date in local time, in the format. Qt's own local time looks the zone
// up for every date, which took most of a pattern's time; the C library's
// offset for the moment gives the same date and time. A format naming the
// zone ("t") takes Qt's way, for the zone's name. The text is written again
// only when the part of the date that the format shows changes (a quoted
// letter may take a finer part than needed: written more often, never wrong).
QByteArray dateText(qint64 nanoseconds, const QByteArray &format, qint64 &lastKey, QByteArray &lastText)
{
    const qint64 milliseconds = nanoseconds / 1000000;
    time_t seconds = time_t(milliseconds >= 0 ? milliseconds / 1000 : (milliseconds - 999) / 1000);
    struct tm local;
    if (format.contains('t') || !localtime_r(&seconds, &local))
        return sanitized(QDateTime::fromMSecsSinceEpoch(milliseconds).toString(QString::fromUtf8(format)));
    const auto shows = [&format](const char *letters) {
        return std::any_of(format.cbegin(), format.cend(),
                           [letters](char c) { return c != '\0' && std::strchr(letters, c) != nullptr; });
    };
    const qint64 localSeconds = qint64(seconds) + local.tm_gmtoff;
    const qint64 key = shows("z") ? milliseconds
        : shows("hHmsaA")         ? qint64(seconds)
                                  : (localSeconds >= 0 ? localSeconds / 86400 : (localSeconds - 86399) / 86400);
    if (key != lastKey) {
        lastKey = key;
        lastText = sanitized(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::OffsetFromUTC, int(local.tm_gmtoff))
                                 .toString(QString::fromUtf8(format)));
    }
    return lastText;
}

} // namespace

std::optional<QString> NamePattern::problem(const QString &pattern)
{
    std::vector<Piece> pieces;
    return parse(pattern, &pieces);
}

std::optional<QString> NamePattern::parse(const QString &pattern, std::vector<Piece> *pieces)
{
    pieces->clear();
    QString literal; // text read since the last field
    const auto flush = [&] {
        if (!literal.isEmpty())
            pieces->push_back(Piece{Field::Text, literal.toUtf8(), QString()});
        literal.clear();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        if (c == u'}') {
            if (next != u'}')
                return RefusalMessage::kLoneBrace.text();
            literal += u'}';
            ++i;
            continue;
        }
        if (c != u'{' || next == u'{') {
            literal += c;
            i += c == u'{' ? 1 : 0;
            continue;
        }
        flush();
        const qsizetype close = pattern.indexOf(u'}', i + 1);
        const qsizetype nextOpen = pattern.indexOf(u'{', i + 1);
        if (close < 0 || (nextOpen >= 0 && nextOpen < close))
            return RefusalMessage::kUnclosedField.arg(pattern.mid(i, (nextOpen >= 0 ? nextOpen : pattern.size()) - i));
        const QString whole = pattern.mid(i, close - i + 1);
        const QString inside = pattern.mid(i + 1, close - i - 1);
        const qsizetype colon = inside.indexOf(u':');
        const QString key = colon < 0 ? inside : inside.left(colon);
        const QString argument = colon < 0 ? QString() : inside.mid(colon + 1);
        Piece piece;
        if (key == QLatin1String("name") && colon < 0) {
            piece.field = Field::Name;
        } else if (key == QLatin1String("ext") && colon < 0) {
            piece.field = Field::Extension;
            if (!pieces->empty() && pieces->back().field == Field::Text && pieces->back().text.endsWith('.'))
                pieces->back().dotBeforeExtension = true;
        } else if (key == QLatin1String("n")) {
            piece.field = Field::Counter;
            if (colon >= 0) {
                bool ok = false;
                piece.width = argument.toInt(&ok);
                if (!ok || argument.size() != 1 || piece.width < 1 || piece.width > 9)
                    return RefusalMessage::kCounterWidth.arg(whole);
            }
        } else if (key == QLatin1String("taken") || key == QLatin1String("modified")) {
            piece.field = key == QLatin1String("taken") ? Field::Taken : Field::Modified;
            piece.text = colon < 0 ? QByteArrayLiteral("yyyy-MM-dd") : argument.toUtf8();
            const QDateTime sample(QDate(2024, 7, 1), QTime(9, 45, 30));
            if (sample.toString(QString::fromUtf8(piece.text)).isEmpty())
                return RefusalMessage::kEmptyDateFormat.arg(whole);
        } else if (key == QLatin1String("camera") && colon < 0) {
            piece.field = Field::Camera;
        } else if (key == QLatin1String("folder") && colon < 0) {
            piece.field = Field::Folder;
        } else if (const DetailField *detail = DetailFieldOf(key); detail && (colon < 0 || detail->number)) {
            piece.field = Field::Detail;
            piece.key = key;
            if (colon >= 0) {
                bool ok = false;
                piece.width = argument.toInt(&ok);
                if (!ok || argument.size() != 1 || piece.width < 1 || piece.width > 9)
                    return RefusalMessage::kFieldWidth.arg(whole);
            }
        } else if (key == QLatin1String(kPhotoKeyField.data(), qsizetype(kPhotoKeyField.size()))
                   && IsPhotoKey(argument)) {
            piece.field = Field::Detail;
            piece.key = inside;
        } else {
            return RefusalMessage::kUnknownField.arg(whole);
        }
        pieces->push_back(piece);
        i = close;
    }
    flush();
    return std::nullopt;
}

NamePattern::NamePattern(const QString &pattern, const QString &missing)
    : m_missing(sanitized(missing))
{
    parse(pattern, &m_pieces);
    for (const Piece &piece : m_pieces) {
        m_usesCounter |= piece.field == Field::Counter;
        m_usesTaken |= piece.field == Field::Taken;
        m_usesModified |= piece.field == Field::Modified;
        m_usesCamera |= piece.field == Field::Camera;
        if (piece.field == Field::Detail && !m_detailKeys.contains(piece.key))
            m_detailKeys.append(piece.key);
    }
}

QByteArray NamePattern::detailText(const QString &value, int width) const
{
    if (value.isEmpty())
        return m_missing;
    QByteArray text = sanitized(value);
    if (width > 0 && text.size() < width
        && std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        text.prepend(QByteArray(width - text.size(), '0'));
    // A tag of 100 KB still leaves room for the rest of the name: cut at a whole character.
    if (text.size() > NAME_MAX) {
        qsizetype end = NAME_MAX;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            --end;
        text.truncate(end);
    }
    return text;
}

QByteArray NamePattern::compose(const QByteArray &oldName, qint64 counter, QByteArrayView paddedCounter,
                                const FileFacts &facts, const QByteArray &folderName) const
{
    const qsizetype dot = ExtensionStart(oldName);
    const bool hasExtension = dot < oldName.size();
    QByteArray name;
    name.reserve(oldName.size() + 32);
    std::vector<std::pair<qsizetype, qsizetype>> details; // where each detail went: start, length
    for (const Piece &piece : m_pieces) {
        switch (piece.field) {
        case Field::Text:
            name += piece.dotBeforeExtension && !hasExtension ? piece.text.chopped(1) : piece.text;
            break;
        case Field::Name:
            name += QByteArrayView(oldName).first(dot);
            break;
        case Field::Extension:
            if (hasExtension)
                name += QByteArrayView(oldName).sliced(dot + 1);
            break;
        case Field::Counter:
            if (piece.width == 0) {
                name += paddedCounter;
            } else {
                QByteArray digits;
                WriteCounter(digits, counter, piece.width);
                name += digits;
            }
            break;
        case Field::Taken:
            name += dateText(facts.taken.value_or(facts.modified), piece.text, piece.lastKey, piece.lastText);
            break;
        case Field::Modified:
            name += dateText(facts.modified, piece.text, piece.lastKey, piece.lastText);
            break;
        case Field::Camera:
            name += sanitized(facts.camera.trimmed());
            break;
        case Field::Folder:
            name += folderName;
            break;
        case Field::Detail: {
            const QByteArray text = detailText(facts.details.value(piece.key), piece.width);
            details.emplace_back(name.size(), text.size());
            name += text;
            break;
        }
        }
    }
    fitDetails(name, details);
    return name;
}

// A name too long for the file system loses the ends of its longest details
// first, at whole characters, until it fits: a title of 100 KB still gives a name.
void NamePattern::fitDetails(QByteArray &name, std::vector<std::pair<qsizetype, qsizetype>> &details)
{
    while (name.size() > NAME_MAX && !details.empty()) {
        const auto longest = std::max_element(details.begin(), details.end(),
                                              [](const auto &a, const auto &b) { return a.second < b.second; });
        if (longest->second == 0)
            return;
        const qsizetype start = longest->first;
        qsizetype keep = std::max<qsizetype>(0, longest->second - (name.size() - NAME_MAX));
        while (keep > 0 && (static_cast<unsigned char>(name[start + keep]) & 0xc0) == 0x80)
            --keep;
        const qsizetype cut = longest->second - keep;
        name.remove(start + keep, cut);
        longest->second = keep;
        for (auto &detail : details)
            if (detail.first > start)
                detail.first -= cut;
    }
}
