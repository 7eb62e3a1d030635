#include "models/storedvalue.h"

#include "core/numbertext.h"

std::optional<int> StoredCheckState(const QString &text)
{
    const std::optional<qint64> value = ConvertToWholeNumber(text, -32768, 32767);
    if (!value || *value < 0 || *value > 2)
        return std::nullopt;
    return int(*value);
}

std::optional<int> StoredListIndex(const QString &text, int count)
{
    const std::optional<qint64> value = ConvertToWholeNumber(text, -32768, 32767);
    if (!value || *value < -1 || *value >= count)
        return std::nullopt;
    return int(*value);
}
