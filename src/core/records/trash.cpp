#include "core/records/trash.h"

#include "core/filesystem/coretext.h"

#include "core/filesystem/fileoperations.h"
#include "core/filesystem/pathparts.h"
#include "core/filesystem/privatefolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStorageInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QByteArray kInfoSuffix = ".trashinfo";

// A mount, when it could be told.
using MountId = std::optional<MountIdentity>;

// Any error becomes nullopt, which equals no known mount, so a mount that can't be told never
// passes as a match.
MountId mountOf(FileOperations &operations, int dirFd, const QByteArray &path)
{
    MountIdentity mount;
    if (operations.mountAt(dirFd, path, mount) != 0)
        return std::nullopt;
    return mount;
}

// The mount of `path`, or of the nearest folder above it that exists.
MountId mountOfNearest(FileOperations &operations, QByteArray path)
{
    while (!path.isEmpty()) {
        if (const MountId id = mountOf(operations, AT_FDCWD, path))
            return id;
        path = ParentPath(path);
        if (path == "/" || path == ".")
            return mountOf(operations, AT_FDCWD, "/");
    }
    return std::nullopt;
}

QByteArray homeTrashRoot()
{
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME is ignored, and the default below HOME is used.
    if (!dataHome.startsWith('/'))
        dataHome = qgetenv("HOME") + "/.local/share";
    return dataHome + "/Trash";
}

// A folder that is not a link and belongs to us.
bool isOwnFolder(FileOperations &operations, const QByteArray &path)
{
    struct stat st;
    return operations.statAt(AT_FDCWD, path, false, st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

// The volume Trash roots for a folder on the volume at `topDir`, in the order
// they are preferred: an admin-made sticky .Trash holding a folder per user,
// then a .Trash-UID of our own.
QList<QByteArray> volumeTrashRoots(FileOperations &operations, const QByteArray &topDir)
{
    // Avoids a double slash when the volume's top is "/". For /media/usb and user id 1000 the
    // roots are /media/usb/.Trash/1000 and /media/usb/.Trash-1000.
    const QByteArray base = topDir.endsWith('/') ? topDir : topDir + '/';
    const QByteArray uid = QByteArray::number(quint64(getuid()));
    QList<QByteArray> roots;
    struct stat st;
    const QByteArray shared = base + ".Trash";
    // The lookup doesn't follow links, so a .Trash that is a link is passed over, as is one
    // without the sticky bit.
    if (operations.statAt(AT_FDCWD, shared, false, st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        roots.append(shared + '/' + uid);
    roots.append(base + ".Trash-" + uid);
    return roots;
}

QByteArray volumeTopDir(const QByteArray &folderPath)
{
    return QFile::encodeName(QStorageInfo(QFile::decodeName(folderPath)).rootPath());
}

// Only a lookup that succeeds counts as there; every error reads as absent.
bool exists(FileOperations &operations, int dirFd, const QByteArray &name)
{
    EntryStamp stamp;
    return operations.stampAt(dirFd, name, stamp) == 0;
}

// Cuts a name to at most `size` bytes without splitting a UTF-8 sequence.
QByteArray cutName(const QByteArray &name, qsizetype size)
{
    if (name.size() <= size)
        return name;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to the byte that
    // starts it. Cutting "abé" (4 bytes) to 3 lands inside the é and gives "ab".
    qsizetype end = size;
    while (end > 0 && (uchar(name[end]) & 0xc0) == 0x80)
        --end;
    return name.left(end);
}

} // namespace

Trash::~Trash() = default;

std::variant<Trash, QString> Trash::open(FileOperations &operations, const QByteArray &root, const QByteArray &topDir,
                                         const QByteArray &folderPath)
{
    if (!MakePrivateFolders(operations, root + "/files") || !MakePrivateFolders(operations, root + "/info")) {
        // Read errno first, as the Qt calls that build the message may change it.
        const QString why = ErrorText(errno);
        return CoreText::tr("The Trash folder %1 could not be made: %2").arg(QFile::decodeName(root), why);
    }
    Trash trash;
    trash.m_operations = &operations;
    trash.m_root = root;
    trash.m_topDir = topDir;
    trash.m_folderPath = folderPath;
    int error = operations.openFolderAt(root + "/files", trash.m_files);
    if (error == 0)
        error = operations.openFolderAt(root + "/info", trash.m_info);
    if (error != 0)
        return CoreText::tr("The Trash folder %1 could not be opened: %2")
            .arg(QFile::decodeName(root), ErrorText(error));
    return trash;
}

std::variant<Trash, QString> Trash::forFolder(FileOperations &operations, int folderFd, const QByteArray &folderPath)
{
    MountIdentity folderMount;
    if (const int error = operations.mountAt(folderFd, QByteArray(), folderMount))
        return ErrorText(error);

    // A folder on the home Trash's mount uses the home Trash and no other.
    const QByteArray home = homeTrashRoot();
    // The home Trash need not exist yet, hence the nearest existing folder.
    if (mountOfNearest(operations, home) == folderMount) {
        auto trash = open(operations, home, QByteArray(), folderPath);
        // Now that files/ exists, its descriptor is asked too: it can lie on another mount than
        // the folder above it. A mismatch is an error here and doesn't fall through to the
        // volume's roots.
        if (const Trash *t = std::get_if<Trash>(&trash);
            t && mountOf(operations, t->m_files.get(), QByteArray()) != folderMount)
            return CoreText::tr("The Trash folder %1 is on another volume.").arg(QFile::decodeName(home));
        return trash;
    }

    const QByteArray topDir = volumeTopDir(folderPath);
    // A rename can't cross mounts, so the top folder found by path must be on the mount of the
    // open folder.
    if (topDir.isEmpty() || mountOf(operations, AT_FDCWD, topDir) != folderMount)
        return CoreText::tr("The volume of the folder has no Trash.");
    QString reason;
    for (const QByteArray &root : volumeTrashRoots(operations, topDir)) {
        auto trash = open(operations, root, topDir, folderPath);
        if (std::holds_alternative<QString>(trash)) {
            reason = std::get<QString>(trash);
            continue;
        }
        // Comes after open, since the root may not exist until open makes it.
        if (!isOwnFolder(operations, root)) {
            reason = CoreText::tr("The Trash folder %1 is not the user's own.").arg(QFile::decodeName(root));
            continue;
        }
        return trash;
    }
    return reason;
}

std::optional<QString> Trash::problemFor(FileOperations &operations, int folderFd, const QByteArray &folderPath)
{
    MountIdentity folderMount;
    if (const int error = operations.mountAt(folderFd, QByteArray(), folderMount))
        return ErrorText(error);
    // Why `root` could not be made; none when it could, or is there.
    const auto cantMake = [&](const QByteArray &root) -> std::optional<QString> {
        for (const QByteArray &folder : {root + "/files", root + "/info"})
            if (const int error = CanMakePrivateFolders(operations, folder))
                return CoreText::tr("The Trash folder %1 could not be made: %2")
                    .arg(QFile::decodeName(root), ErrorText(error));
        return std::nullopt;
    };
    const QByteArray home = homeTrashRoot();
    if (mountOfNearest(operations, home) == folderMount)
        return cantMake(home);
    const QByteArray topDir = volumeTopDir(folderPath);
    if (topDir.isEmpty() || mountOf(operations, AT_FDCWD, topDir) != folderMount)
        return CoreText::tr("The volume of the folder has no Trash.");
    std::optional<QString> reason;
    for (const QByteArray &root : volumeTrashRoots(operations, topDir)) {
        if ((reason = cantMake(root)))
            continue;
        struct stat st;
        if (operations.statAt(AT_FDCWD, root, false, st) == 0 && !isOwnFolder(operations, root)) {
            reason = CoreText::tr("The Trash folder %1 is not the user's own.").arg(QFile::decodeName(root));
            continue;
        }
        return std::nullopt;
    }
    return reason;
}

std::variant<Trash, QString> Trash::reopen(FileOperations &operations, const QByteArray &root, int folderFd,
                                           const QByteArray &folderPath)
{
    auto current = forFolder(operations, folderFd, folderPath);
    if (const Trash *trash = std::get_if<Trash>(&current); trash && trash->root() != root) {
        // The volume may offer both of its Trash folders; accept either.
        const QByteArray topDir = volumeTopDir(folderPath);
        // forFolder returns the first usable root, which changes if an admin adds a .Trash after
        // the file went to .Trash-UID. Ownership is checked before open here, so a recorded root
        // that is gone is refused rather than made anew.
        if (!trash->m_topDir.isEmpty() && volumeTrashRoots(operations, topDir).contains(root)
            && isOwnFolder(operations, root))
            return open(operations, root, topDir, folderPath);
        return CoreText::tr("The Trash folder %1 is not the Trash of this folder.").arg(QFile::decodeName(root));
    }
    return current;
}

// The first free name wins: a.txt, then a.txt.2, a.txt.3. `chosen` holds names given out but not
// yet moved in, so two files of one batch can't get the same one; the caller must pass the same
// set throughout.
QByteArray Trash::chooseName(const QByteArray &name, QSet<QByteArray> &chosen) const
{
    // Room for the ".trashinfo" beside it and a number.
    const QByteArray base = cutName(name, NAME_MAX - kInfoSuffix.size() - 12);
    QByteArray candidate = base;
    for (quint32 n = 2; chosen.contains(candidate) || exists(*m_operations, m_files.get(), candidate)
         || exists(*m_operations, m_info.get(), candidate + kInfoSuffix);
         ++n)
        candidate = base + '.' + QByteArray::number(n);
    chosen.insert(candidate);
    return candidate;
}

QByteArray Trash::infoPath(const QByteArray &name) const
{
    // A volume Trash names files relative to the volume's top, so the entry
    // still holds when the volume is mounted elsewhere.
    QByteArray path = m_folderPath + '/' + name;
    const QByteArray top = m_topDir.endsWith('/') ? m_topDir : m_topDir + '/';
    // Without the test for an empty top folder, `top` would be "/" and home Trash paths would lose
    // their leading slash. With top /media/usb, /media/usb/photos/a b.jpg becomes
    // photos/a%20b.jpg.
    if (!m_topDir.isEmpty() && path.startsWith(top))
        path = path.mid(top.size());
    return path.toPercentEncoding("/");
}

QByteArray Trash::infoText(const QByteArray &name) const
{
    return "[Trash Info]\nPath=" + infoPath(name)
        + "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + '\n';
}

int Trash::writeInfo(const QByteArray &trashName, const QByteArray &name, bool exclusive) const
{
    FileOperations &operations = *m_operations;
    const QByteArray infoName = trashName + kInfoSuffix;
    UniqueFd fd;
    if (const int error = operations.openAt(m_info.get(), infoName,
                                            O_WRONLY | O_CREAT | O_NOFOLLOW | (exclusive ? O_EXCL : O_TRUNC), 0600, fd))
        return error;
    int error = operations.writeAll(fd.get(), infoText(name));
    if (const int closing = operations.closeWritten(fd); error == 0)
        error = closing;
    if (error != 0)
        operations.removeAt(m_info.get(), infoName);
    return error;
}

// Where the drive can't rename without replacing, a move is a link, then an
// unlink: one stopped between the two leaves the file under both names.
bool Trash::underBothNames(int folderFd, const QByteArray &name, const QByteArray &trashName) const
{
    EntryStamp inFolder, inTrash;
    return m_operations->stampAt(folderFd, name, inFolder) == 0
        && m_operations->stampAt(m_files.get(), trashName, inTrash) == 0 && inFolder.device == inTrash.device
        && inFolder.inode == inTrash.inode && inFolder.inode != 0 && inTrash.links != 1;
}

int Trash::moveIn(int folderFd, const QByteArray &name, const QByteArray &trashName) const
{
    int error = writeInfo(trashName, name, true);
    // A run stopped between writing the .trashinfo and moving its file
    // leaves the one without the other: with no file under that name in
    // files/, the .trashinfo is that run's, and is written again.
    EntryStamp stamp;
    if (error == EEXIST && m_operations->stampAt(m_files.get(), trashName, stamp) == ENOENT)
        error = writeInfo(trashName, name, false);
    // Stopped between the link and the unlink, the move has only its unlink to do.
    else if (error == EEXIST && underBothNames(folderFd, name, trashName))
        return m_operations->removeAt(folderFd, name);
    if (error != 0)
        return error;
    error = m_operations->renameBetween(folderFd, name, m_files.get(), trashName);
    if (error != 0)
        m_operations->removeAt(m_info.get(), trashName + kInfoSuffix);
    return error;
}

int Trash::moveOut(const QByteArray &trashName, int folderFd, const QByteArray &name) const
{
    int error = m_operations->renameBetween(m_files.get(), trashName, folderFd, name);
    if (error == EEXIST && underBothNames(folderFd, name, trashName))
        error = m_operations->removeAt(m_files.get(), trashName);
    if (error == 0)
        m_operations->removeAt(m_info.get(), trashName + kInfoSuffix);
    return error;
}

bool Trash::holdsFile(const QByteArray &trashName, IdentityRule rule, JournaledIdentity identity,
                      int *lookupError) const
{
    EntryStamp stamp;
    if (const int error = m_operations->stampAt(m_files.get(), trashName, stamp)) {
        // `lookupError` is written only for errors other than a missing file, so the caller must
        // set it to 0 beforehand to tell "not there" from "could not look".
        if (lookupError && error != ENOENT)
            *lookupError = error;
        return false;
    }
    const JournaledIdentity now = IdentityOf(stamp, rule);
    if (now.first != identity.first)
        return false;
    // By size and time, the size alone: the name is the run's own choice, and
    // some drivers stamp a file moved in with the time of the move.
    if (rule == IdentityRule::SizeAndTime)
        return true;
    // A second value of 0 on either side counts as unknown and matches anything; the first value
    // alone then decides.
    return identity.second == 0 || now.second == 0 || now.second == identity.second;
}

bool Trash::holds(const QByteArray &trashName, const QByteArray &name, IdentityRule rule, JournaledIdentity identity,
                  int *lookupError) const
{
    if (!holdsFile(trashName, rule, identity, lookupError))
        return false;
    UniqueFd info;
    struct stat st;
    QByteArray text;
    constexpr qsizetype kMaxInfoBytes = 64 * 1024;
    int error = m_operations->openPlainFile(m_info.get(), (trashName + kInfoSuffix).constData(), O_RDONLY, info, st);
    if (error == 0)
        error = m_operations->readAt(info.get(), 0, kMaxInfoBytes, text);
    if (error != 0) {
        if (lookupError && error != ENOENT)
            *lookupError = error;
        return false;
    }
    // The first Path line decides. It is compared in encoded form with what infoPath gives now, so
    // the same file recorded from another folder doesn't match.
    for (const QByteArray &line : text.split('\n'))
        if (line.startsWith("Path="))
            return line.mid(5) == infoPath(name);
    return false;
}

void Trash::ensureInfo(const QByteArray &trashName, const QByteArray &name) const
{
    // Exclusive, so an existing entry keeps its path and deletion date; the EEXIST this gives is
    // ignored, like any other error.
    writeInfo(trashName, name, true);
}
