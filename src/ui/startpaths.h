// The files and folders the program was started with ("Open With", the
// desktop file's %F), sorted into where the window opens and what it selects.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct StartPaths
{
    // The folder to open: the first folder given, else the folder of the
    // first file given; empty when no given path exists.
    QString folder;
    // The names, as bytes on disk, of the given files that lie in `folder`.
    QList<QByteArray> selectedNames;
    // Given paths that don't exist, as given.
    QStringList missing;
    // Existing paths left out: a second folder, or a file in another folder.
    QStringList ignored;
};

// Relative paths are taken from the process's current folder.
StartPaths ResolveStartPaths(const QStringList &paths);
