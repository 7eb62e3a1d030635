// Conversions of stored setting texts into control values. A text a control
// would refuse gives no value, so the caller skips that one step.
#pragma once

#include <QString>
#include <optional>

// A check box state: 0 unchecked, 1 checked, 2 greyed.
std::optional<int> StoredCheckState(const QString &text);

// A list index of a list with `count` entries; -1 means no entry chosen.
std::optional<int> StoredListIndex(const QString &text, int count);
