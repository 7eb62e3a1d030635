// The user's freedesktop Trash, as seen from one open folder: where a file of
// that folder goes when a run replaces it, and how it comes back.
#pragma once

#include "core/filesystem/fileoperations.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>
#include <variant>

// A Trash folder (holding files/ and info/) that files of one folder can be
// renamed into: the home Trash when it is on the folder's mount, else the
// Trash at the top of the folder's own volume. Files move by rename only, so
// a trashed file keeps its inode and costs no copy.
class Trash
{
public:
    Trash(Trash &&other) noexcept = default;
    Trash &operator=(Trash &&other) noexcept = default;
    Trash(const Trash &) = delete;
    Trash &operator=(const Trash &) = delete;
    ~Trash();

    // The Trash for files of the open folder `folderFd` (at `folderPath`),
    // made when missing. Returns the reason when none can take them.
    // Every lookup and move goes through `operations`.
    static std::variant<Trash, QString> forFolder(FileOperations &operations, int folderFd,
                                                  const QByteArray &folderPath);

    // Why no Trash could take files of the open folder, as forFolder would
    // find; none when one could. Makes nothing: a dry run and a preview ask.
    static std::optional<QString> problemFor(FileOperations &operations, int folderFd, const QByteArray &folderPath);

    // Opens the Trash at `root` for files of the folder, but only when it is
    // one that forFolder could have chosen for it now: a stored root is never
    // trusted by itself.
    static std::variant<Trash, QString> reopen(FileOperations &operations, const QByteArray &root, int folderFd,
                                               const QByteArray &folderPath);

    QByteArray root() const { return m_root; }

    // A name for `name` in files/ that neither files/ nor info/ uses yet nor
    // `chosen` holds; added to `chosen`.
    QByteArray chooseName(const QByteArray &name, QSet<QByteArray> &chosen) const;

    // Moves `name` of the open folder to files/`trashName`, writing its
    // .trashinfo first (which also claims the name). 0 or an errno value;
    // on failure nothing is left behind.
    int moveIn(int folderFd, const QByteArray &name, const QByteArray &trashName) const;

    // Moves files/`trashName` back to `name` in the open folder, never
    // replacing anything there, and removes its .trashinfo. 0 or an errno value.
    int moveOut(const QByteArray &trashName, int folderFd, const QByteArray &name) const;

    // Whether files/`trashName` is the file `name` of the folder that a run
    // put there: the identity the run recorded by its rule (a birth time of
    // 0 is not compared), and a .trashinfo that names it. An emptied Trash
    // may give a later file the same name and inode number.
    // `lookupError` gets an error other than "no such file" that kept it from
    // telling (so the file may be there after all).
    bool holds(const QByteArray &trashName, const QByteArray &name, IdentityRule rule, JournaledIdentity identity,
               int *lookupError = nullptr) const;
    // The same without the .trashinfo: whether files/`trashName` is that file.
    bool holdsFile(const QByteArray &trashName, IdentityRule rule, JournaledIdentity identity,
                   int *lookupError = nullptr) const;

    // Writes the .trashinfo of a file already in files/ when it is missing
    // (a run stopped between the two steps of moveIn leaves none).
    void ensureInfo(const QByteArray &trashName, const QByteArray &name) const;

private:
    Trash() = default;
    static std::variant<Trash, QString> open(FileOperations &operations, const QByteArray &root,
                                             const QByteArray &topDir, const QByteArray &folderPath);
    QByteArray infoPath(const QByteArray &name) const;
    QByteArray infoText(const QByteArray &name) const;
    bool underBothNames(int folderFd, const QByteArray &name, const QByteArray &trashName) const;
    int writeInfo(const QByteArray &trashName, const QByteArray &name, bool exclusive) const;

    FileOperations *m_operations = nullptr;
    QByteArray m_root;
    QByteArray m_topDir; // the volume's top folder for a volume Trash (paths in info are relative to it)
    QByteArray m_folderPath; // the folder whose files this Trash takes
    UniqueFd m_files;
    UniqueFd m_info;
};
