/*
 * Reads a typed number character by character and rounds it from its decimal digits, so no
 * floating-point error can tip a half the wrong way. The sign is set aside first and applied after
 * rounding, and the range is tested last, on the finished value.
 */
#include "core/naming/numbertext.h"

#include <QRegularExpression>

std::optional<qint64> ConvertToWholeNumber(const QString &text, qint64 minimum, qint64 maximum)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    QString whole;
    QString fraction;
    bool seenPoint = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            (seenPoint ? fraction : whole).append(c);
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    // "5." and ".5" pass; a lone point or sign doesn't.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;

    // Digits beyond 18 can only be out of range; leading zeros don't count.
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.size() > 18)
        return std::nullopt;
    // 18 digits fit a qint64 with room for rounding to add 1.
    qint64 value = whole.isEmpty() ? 0 : whole.toLongLong();

    if (!fraction.isEmpty()) {
        const QChar first = fraction[0];
        // Tells an exact half from more: 2.50 goes to 2, 2.51 to 3.
        const bool restNonZero = fraction.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (first > u'5' || (first == u'5' && restNonZero))
            ++value;
        else if (first == u'5' && !restNonZero && (value % 2) == 1)
            ++value;
    }
    // Rounding worked on the magnitude, so -2.5 gives -2 and -3.5 gives -4.
    if (negative)
        value = -value;
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<qint64> ConvertToInt32(const QString &text)
{
    return ConvertToWholeNumber(text, kCounterMinimum, kCounterMaximum);
}
