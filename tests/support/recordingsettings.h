// Settings kept in memory that remember the order of every write, so a test
// can check which keys a reaction stores and when.
#pragma once

#include "settings/settingsaccess.h"

#include <QMap>
#include <QStringList>

class RecordingSettings : public SettingsAccess
{
public:
    QString value(const QString &key, const QString &defaultValue) const override
    {
        return values.value(key, defaultValue);
    }
    void setValue(const QString &key, const QString &value) override
    {
        values.insert(key, value);
        writes.append(key + u'=' + value);
    }
    using SettingsAccess::setValue;
    using SettingsAccess::value;

    QMap<QString, QString> values;
    QStringList writes;
};
