// The per-user settings of one product, kept in a file under the user's configuration folder.
#pragma once

#include "settings/settingsaccess.h"

#include <QString>

// Every call goes straight to the file: a read sees what another running copy
// wrote, and a write is on disk when it returns. Values round-trip exactly.
// A file that can't be read, or holds something other than text for a key,
// gives the reader's default. A failed write is not reported.
class SettingsStore final : public SettingsAccess
{
public:
    // The store of the product named productName. The file is
    // $XDG_CONFIG_HOME/<name>/<name>.conf (default ~/.config), where <name> is
    // the product name, or a fixed name when that can't be a file name.
    explicit SettingsStore(const QString &productName);

    using SettingsAccess::setValue;
    using SettingsAccess::value;
    QString value(const QString &key, const QString &defaultValue) const override;
    void setValue(const QString &key, const QString &value) override;

    QString filePath() const { return m_filePath; }

    // The name of the product's folder and file: the product name itself, or
    // "unnamed-product" when it is empty, ".", "..", holds a "/" or NUL, or is
    // too long for a file name.
    static QString StoreName(const QString &productName);

private:
    bool usable() const;

    QString m_filePath;
    mutable bool m_warned = false;
};
