#include "settings/settingsstore.h"

#include "core/records/productfoldername.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <sys/stat.h>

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

bool SettingsStore::usable() const
{
    // A FIFO, a device or a folder in the file's place would hang or fail
    // every read: it is left alone and the defaults are used.
    struct stat status;
    if (::stat(QFile::encodeName(m_filePath).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return true;
    if (!m_warned) {
        m_warned = true;
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("The settings file \"%1\" is not a regular file; it is ignored "
                                               "and the default settings are used.")
                                    .arg(m_filePath)));
    }
    return false;
}

QString SettingsStore::value(const QString &key, const QString &defaultValue) const
{
    if (!usable())
        return defaultValue;
    // A fresh QSettings re-reads the file when it changed since the last look.
    const QSettings settings(m_filePath, QSettings::IniFormat);
    const QVariant value = settings.value(settingPath(key));
    if (value.metaType() != QMetaType::fromType<QString>())
        return defaultValue;
    return value.toString();
}

void SettingsStore::setValue(const QString &key, const QString &value)
{
    if (!usable())
        return;
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setValue(settingPath(key), value);
    // sync() merges with what is on disk under a lock, so other running
    // copies keep their keys.
    settings.sync();
}
