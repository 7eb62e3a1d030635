// The names of one folder, letter case ignored, kept up to date while a run
// plans its changes, so each "is this name taken?" costs O(1).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

class FolderIndex
{
public:
    // Who holds a name. Only a ListedFile may ever be replaced by a run.
    enum class Holder {
        ListedFile, // a plain file of the list that this run does not rename
        RunFile,    // a file this run renames, before or after its rename
        Other,      // anything else: folders, dot-files, unlisted or special entries
    };

    struct Entry {
        QByteArray name; // exact bytes
        Holder holder;
    };

    void add(const QByteArray &name, Holder holder);
    void remove(const QByteArray &name);
    bool contains(const QByteArray &name) const; // exact bytes

    // The entries whose names equal `name` with letter case ignored, except
    // the entry named exactly `self` (a file never takes its own name).
    QList<Entry> holders(const QByteArray &name, const QByteArray &self) const;
    bool isTaken(const QByteArray &name, const QByteArray &self) const;

    // Case-folded form of a name: Unicode folding for UTF-8 names, ASCII
    // folding for names that are not valid UTF-8.
    static QByteArray fold(const QByteArray &name);

private:
    QHash<QByteArray, QList<Entry>> m_byFolded;
};
