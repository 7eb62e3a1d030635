// The folder a path's last part lies in.
#pragma once

#include <QByteArray>
#include <QString>

// "/a/b" gives "/a", "/a" gives "/" and "/" itself; a bare name gives ".".
inline QByteArray ParentPath(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

inline QString ParentPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}
