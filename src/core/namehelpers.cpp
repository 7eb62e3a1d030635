/*
 * Composes a single new name from a job, an old name and a counter text, and finds a path that no
 * file is found under. Names are put together as UTF-8 bytes; the QString form of ComposeNewName()
 * converts on the way in and out. No state is kept between calls: the counter travels as text, so
 * counting on means giving ComposeNewName() what NextCounterText() returned.
 */
#include "core/namehelpers.h"

#include "core/fileoperations.h"
#include "core/numbertext.h"
#include "core/wildcard.h"

#include <QFile>

QString PadNumber(const QString &text, qint64 n)
{
    // The width depends on n, not on the number being padded: with n = 250 it is 4, so "7" becomes
    // "0007". From 100000 on nothing is padded, and text already as long as the width is never
    // cut.
    int width = 0;
    if (n < 100)
        width = 3;
    else if (n < 1000)
        width = 4;
    else if (n < 10000)
        width = 5;
    else if (n < 100000)
        width = 6;
    else
        return text;
    QString padded = text;
    while (padded.size() < width)
        padded.prepend(u'0');
    return padded;
}

std::pair<QString, QString> SplitAtLastDot(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {name, QString()};
    // The dot goes with the second part, so both parts joined give the name again: "a.tar.gz"
    // splits into "a.tar" and ".gz".
    return {name.left(dot), name.mid(dot)};
}

std::pair<QByteArray, QByteArray> SplitAtLastDot(const QByteArray &name)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0)
        return {name, QByteArray()};
    return {name.left(dot), name.mid(dot)};
}

std::optional<QString> NextCounterText(const QString &counter)
{
    const std::optional<qint64> value = ConvertToInt32(counter);
    // The sum is formed in 64 bits, so it can be compared with the maximum without overflowing.
    if (!value || *value + 1 > kCounterMaximum)
        return std::nullopt;
    return QString::number(*value + 1);
}

QByteArray ComposeNewName(const RenameJob &job, const QByteArray &name, const QString &counter, qint64 n)
{
    const QByteArray newName = job.strNewName.toUtf8();
    const QByteArray counterText = (job.blnPadNumbers ? PadNumber(counter, n) : counter).toUtf8();
    const QByteArray extension = job.strNewExtension.toUtf8();
    const auto [base, oldExtension] = SplitAtLastDot(name);

    switch (job.intRenamingType) {
    case RenamingType::NameAndExtension:
        // A new extension comes without its dot and gets one here, while oldExtension brings its
        // own or is empty. An old name without a dot thus stays without one in the cases that keep
        // the extension.
        return newName + counterText + '.' + extension;
    case RenamingType::ExtensionOnly:
        return base + '.' + extension;
    case RenamingType::Prefix:
        return newName + base + oldExtension;
    case RenamingType::Suffix:
        return base + newName + oldExtension;
    case RenamingType::NameOnly:
    case RenamingType::None:
    default:
        return newName + counterText + oldExtension;
    }
}

QString ComposeNewName(const RenameJob &job, const QString &name, const QString &counter, qint64 n)
{
    return QString::fromUtf8(ComposeNewName(job, name.toUtf8(), counter, n));
}

QByteArray InsertUnderscore(const QByteArray &name)
{
    QByteArray result = name;
    const qsizetype dot = result.lastIndexOf('.');
    // "a.b.txt" becomes "a.b_.txt"; a name without a dot gets the underscore at its end.
    result.insert(dot < 0 ? result.size() : dot, '_');
    return result;
}

QString FileNameFromPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

bool FileExists(const QString &path)
{
    const QString wanted = FileNameFromPath(path);
    if (wanted.isEmpty())
        return false;
    const qsizetype slash = path.lastIndexOf(u'/');
    // A bare name is looked for in the current folder. A slash at position 0 needs its own case,
    // since the text left of it is empty and would not name the root.
    const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : path.left(slash));

    QList<FolderEntry> entries;
    if (FileOperations::system().readFolder(QFile::encodeName(folder), entries) != 0)
        return false;
    // Like a directory search: the first plain file that matches the last
    // component taken as a pattern, compared with that component by name.
    const WildcardPattern pattern(wanted);
    for (const FolderEntry &entry : entries) {
        if (!entry.isPlainFile || entry.name.startsWith('.'))
            continue;
        const QString found = QFile::decodeName(entry.name);
        // The first name that matches settles the answer, and the comparison ignores letter case.
        if (pattern.matches(found))
            return found.toUpper() == wanted.toUpper();
    }
    return false;
}

QString FreeTargetPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // Without a slash, the -1 makes the folder empty and the name the whole path, so bare names
    // work too.
    const QString folder = path.left(slash + 1);
    QString name = path.mid(slash + 1);
    QString candidate = path;
    // Each round adds one underscore to the name of the round before: "a.txt", "a_.txt",
    // "a__.txt", until FileExists() finds none.
    while (FileExists(candidate)) {
        name = QString::fromUtf8(InsertUnderscore(name.toUtf8()));
        candidate = folder + name;
    }
    return candidate;
}
