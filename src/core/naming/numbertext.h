// Text-to-number conversion shared by the starting-number box and the run's counter.
#pragma once

#include <QString>
#include <optional>

// Converts a typed number to a whole number within [minimum, maximum].
// Accepts blanks around the number, an optional sign, decimal digits and an
// optional decimal fraction, which is rounded to the nearest whole number with
// halves going to the even neighbour ("2.5" -> 2, "3.5" -> 4). Anything else,
// or a result outside the range, gives no value.
std::optional<qint64> ConvertToWholeNumber(const QString &text, qint64 minimum, qint64 maximum);

// The starting-number box and the run's counter share one 32-bit range, so
// every number the box accepts can also be counted up from.
constexpr qint64 kCounterMinimum = -2147483648LL;
constexpr qint64 kCounterMaximum = 2147483647LL;
std::optional<qint64> ConvertToInt32(const QString &text);

// The number the last of `count` files takes, counting up from `start`;
// none when it would pass kCounterMaximum.
inline std::optional<qint64> LastCounter(qint64 start, qint64 count)
{
    if (start + count - 1 > kCounterMaximum)
        return std::nullopt;
    return start + count - 1;
}
