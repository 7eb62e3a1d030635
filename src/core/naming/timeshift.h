// How far a camera's clock was off: added to every date taken before the
// files are numbered by it or a pattern writes it.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <optional>

inline constexpr qint64 kLongestTimeShift = 365LL * 86400; // seconds

// "[+|-][Nd]HH:MM[:SS]" ("+1:00", "-0:30", "2d03:00:15"), at most 365 days,
// in seconds; none for any other text. An empty text is no shift.
inline std::optional<qint64> ParseTimeShift(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    static const QRegularExpression form(QStringLiteral("^([+-])?(?:(\\d{1,3})d)?(\\d{1,2}):(\\d\\d)(?::(\\d\\d))?$"));
    const QRegularExpressionMatch m = form.match(trimmed);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 days = m.captured(2).toLongLong(), hours = m.captured(3).toLongLong();
    const qint64 minutes = m.captured(4).toLongLong(), seconds = m.captured(5).toLongLong();
    if (hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    const qint64 total = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    if (total > kLongestTimeShift)
        return std::nullopt;
    return m.captured(1) == u'-' ? -total : total;
}

// The shift as ParseTimeShift reads it back: "+01:00", "-2d03:00:15"; empty for none.
inline QString TimeShiftText(qint64 seconds)
{
    if (seconds == 0)
        return QString();
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    const qint64 days = magnitude / 86400, hours = magnitude / 3600 % 24, minutes = magnitude / 60 % 60;
    const qint64 rest = magnitude % 60;
    QString text = seconds < 0 ? QStringLiteral("-") : QStringLiteral("+");
    if (days > 0)
        text += QString::number(days) + u'd';
    text += QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
    if (rest > 0)
        text += QStringLiteral(":%1").arg(rest, 2, 10, QLatin1Char('0'));
    return text;
}
