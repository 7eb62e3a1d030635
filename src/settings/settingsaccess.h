// Reading and writing the per-user settings, for code that must not depend on
// where they are kept.
#pragma once

#include "settings/settingkeys.h"

#include <QString>

class SettingsAccess
{
public:
    virtual ~SettingsAccess() = default;

    // The stored value of the key, or defaultValue when it was never written.
    virtual QString value(const QString &key, const QString &defaultValue) const = 0;

    // Stores the value under the key, replacing any earlier one; on disk when this returns.
    virtual void setValue(const QString &key, const QString &value) = 0;

    QString value(const SettingKey &setting) const { return value(setting.key(), setting.fallback()); }
    void setValue(const SettingKey &setting, const QString &value) { setValue(setting.key(), value); }
};
