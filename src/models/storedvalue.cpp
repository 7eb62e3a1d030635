/*
 * Turns stored setting texts into check states and list indexes, and check states back into text.
 * Both readers first accept only whole numbers from -32768 to 32767, then narrow them to what the
 * control knows.
 */
#include "models/storedvalue.h"

#include "core/naming/numbertext.h"

std::optional<Qt::CheckState> StoredCheckState(const QString &text)
{
    const std::optional<qint64> value = ConvertToWholeNumber(text, -32768, 32767);
    if (!value)
        return std::nullopt;
    switch (*value) {
    case 0:
        return Qt::Unchecked;
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return std::nullopt;
    }
}

QString StoredCheckStateText(Qt::CheckState state)
{
    return QString::number(state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0);
}

std::optional<int> StoredListIndex(const QString &text, int count)
{
    const std::optional<qint64> value = ConvertToWholeNumber(text, -32768, 32767);
    // With a count of 10, "-1" and "9" pass, while "10" gives no value.
    if (!value || *value < -1 || *value >= count)
        return std::nullopt;
    return int(*value);
}
