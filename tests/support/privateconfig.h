// Points the user's config folder at a temporary one while it lives, so a
// test's settings start empty and never reach the real ones.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

class PrivateConfig
{
public:
    PrivateConfig() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path())); }
    ~PrivateConfig() { qunsetenv("XDG_CONFIG_HOME"); }
    PrivateConfig(const PrivateConfig &) = delete;
    PrivateConfig &operator=(const PrivateConfig &) = delete;

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};
