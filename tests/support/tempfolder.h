// A real temporary folder with small helpers to fill it and read it back.
#pragma once

#include "support/qtprinters.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

class TempFolder
{
public:
    TempFolder() = default;
    // Removes by bytes: QTemporaryDir can't remove names that are not UTF-8.
    ~TempFolder()
    {
        ::nftw(
            nativePath().constData(), [](const char *path, const struct stat *, int, FTW *) { return ::remove(path); },
            16, FTW_DEPTH | FTW_PHYS);
    }

    QString path() const { return m_dir.path(); }
    QByteArray nativePath() const { return QFile::encodeName(m_dir.path()); }

    // A file whose content is its own name, so a test can tell files apart after renames.
    void addFile(const QByteArray &name, const QByteArray &content = QByteArray()) const
    {
        const QByteArray full = nativePath() + '/' + name;
        const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const QByteArray body = content.isNull() ? name : content;
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, body.constData(), size_t(body.size()));
            ::close(fd);
        }
    }
    void addFiles(const QList<QByteArray> &names) const
    {
        for (const QByteArray &name : names)
            addFile(name);
    }
    void addFolder(const QByteArray &name) const { QDir().mkpath(QFile::decodeName(nativePath() + '/' + name)); }

    QByteArray content(const QByteArray &name) const
    {
        const int fd = ::open((nativePath() + '/' + name).constData(), O_RDONLY);
        if (fd < 0)
            return QByteArray("<missing>");
        QByteArray result;
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
            result.append(buffer, got);
        ::close(fd);
        return result;
    }

    // Every entry's exact name, sorted by bytes.
    QList<QByteArray> names() const
    {
        QList<QByteArray> result;
        if (DIR *dir = opendir(nativePath().constData())) {
            while (dirent *d = readdir(dir)) {
                const QByteArray name(d->d_name);
                if (name != "." && name != "..")
                    result.append(name);
            }
            closedir(dir);
        }
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    QTemporaryDir m_dir;
};
