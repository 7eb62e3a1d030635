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

// The two ranges the program uses: the box accepts 32-bit numbers, the run's
// counter counts in 16 bits.
std::optional<qint64> ConvertToInt32(const QString &text);
std::optional<qint64> ConvertToInt16(const QString &text);
