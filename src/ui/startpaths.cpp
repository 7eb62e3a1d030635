/*
 * Sorts the given paths in two passes. The first sets missing paths aside, takes the first folder
 * and collects the files; the second keeps the files that lie directly in the chosen folder. Files
 * must wait because a folder given after them still decides what opens.
 */
#include "ui/startpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

StartPaths ResolveStartPaths(const QStringList &paths)
{
    StartPaths result;
    QList<QFileInfo> files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.exists()) {
            result.missing.append(path);
        } else if (info.isDir()) {
            if (result.folder.isEmpty())
                result.folder = QDir::cleanPath(info.absoluteFilePath());
            else
                result.ignored.append(path);
        } else {
            files.append(info);
        }
    }
    if (result.folder.isEmpty() && !files.isEmpty())
        result.folder = QDir::cleanPath(files.first().absolutePath());
    for (const QFileInfo &file : files) {
        // With /a/x and then /b given, /b opens and /a/x is ignored.
        if (QDir::cleanPath(file.absolutePath()) == result.folder)
            result.selectedNames.append(QFile::encodeName(file.fileName()));
        else
            result.ignored.append(file.filePath());
    }
    return result;
}
