#include "settings/settingsstore.h"

#include "core/productfoldername.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kSection = QStringLiteral("Settings");

QString settingPath(const QString &key)
{
    return kSection + u'/' + key;
}

} // namespace

SettingsStore::SettingsStore(const QString &productName)
{
    const QString name = StoreName(productName);
    m_filePath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name + u'/' + name
        + QStringLiteral(".conf");
}

QString SettingsStore::StoreName(const QString &productName)
{
    return ProductFolderName(productName);
}

QString SettingsStore::GetSetting(const QString &key, const QString &defaultValue) const
{
    // A fresh QSettings re-reads the file when it changed since the last look.
    const QSettings settings(m_filePath, QSettings::IniFormat);
    const QVariant value = settings.value(settingPath(key));
    if (value.metaType() != QMetaType::fromType<QString>())
        return defaultValue;
    return value.toString();
}

void SettingsStore::SaveSetting(const QString &key, const QString &value)
{
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setValue(settingPath(key), value);
    // sync() merges with what is on disk under a lock, so other running
    // copies keep their keys.
    settings.sync();
}
