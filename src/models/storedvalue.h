// Conversions between stored setting texts and control values. A text a
// control would refuse gives no value, so the caller skips that one step.
#pragma once

#include <QString>
#include <Qt>
#include <optional>

// A check box state, stored as "0" unchecked, "1" checked, "2" greyed (Qt
// orders the last two the other way).
std::optional<Qt::CheckState> StoredCheckState(const QString &text);
QString StoredCheckStateText(Qt::CheckState state);

// A list index of a list with `count` entries; -1 means no entry chosen.
std::optional<int> StoredListIndex(const QString &text, int count);
