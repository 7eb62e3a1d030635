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
    virtual QString GetSetting(const QString &key, const QString &defaultValue) const = 0;

    // Stores the value under the key, replacing any earlier one; on disk when this returns.
    virtual void SaveSetting(const QString &key, const QString &value) = 0;

    QString GetSetting(const SettingKey &setting) const { return GetSetting(setting.key(), setting.fallback()); }
    void SaveSetting(const SettingKey &setting, const QString &value) { SaveSetting(setting.key(), value); }
};
