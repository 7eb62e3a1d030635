/*
 * Does the text work behind new names, and one folder search. The two functions that cut or change
 * a name take the position from ExtensionStart, so they agree on where an extension begins.
 * FileExists divides the path into a name to match and a folder to list, and lists that folder
 * afresh on each call.
 */
#include "core/naming/namehelpers.h"

#include "core/filesystem/entrynames.h"
#include "core/filesystem/fileoperations.h"
#include "core/filesystem/pathparts.h"
#include "core/filesystem/wildcard.h"
#include "core/naming/numbertext.h"

#include <QFile>
#include <charconv>
#include <cstring>

// Up to 99999 entries, the width is at least one digit more than the count has: 250 entries give
// width 4, so 7 becomes 0007.
int PadWidth(qint64 n)
{
    if (n < 100)
        return 3;
    if (n < 1000)
        return 4;
    if (n < 10000)
        return 5;
    if (n < 100000)
        return 6;
    return 0;
}

void WriteCounter(QByteArray &bytes, qint64 value, int width)
{
    // Room for any qint64, at most 19 digits and a sign, so the conversion can't run out of space.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    const int length = int(end - digits);
    // Plain decimal is ASCII, so one character is one byte.
    const int zeros = width > length ? width - length : 0;
    // Value 42 at width 5 has two digits and gets three zeros: 00042.
    bytes.resize(zeros + length);
    std::memset(bytes.data(), '0', size_t(zeros));
    std::memcpy(bytes.data() + zeros, digits, size_t(length));
}

QString PadNumber(const QString &text, qint64 n)
{
    const int width = PadWidth(n);
    QString padded = text;
    while (padded.size() < width)
        padded.prepend(u'0');
    return padded;
}

std::pair<QByteArray, QByteArray> SplitAtLastDot(const QByteArray &name)
{
    // Only the last dot counts: a.tar.gz gives a.tar and .gz, and .profile gives an empty base.
    const qsizetype start = ExtensionStart(name);
    return {name.left(start), name.mid(start)};
}

QByteArray InsertUnderscore(const QByteArray &name)
{
    QByteArray result = name;
    result.insert(ExtensionStart(name), '_');
    return result;
}

QString FileNameFromPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

bool FileExists(FileOperations &operations, const QString &path)
{
    const QString wanted = FileNameFromPath(path);
    if (wanted.isEmpty())
        return false;
    const QString folder = ParentPath(path);

    const OpenFolder open(operations, QFile::encodeName(folder));
    QList<FolderEntry> entries;
    if (open.error() != 0 || operations.readFolder(open.fd(), entries) != 0)
        return false;
    // Like a directory search: the first plain file that matches the last
    // component taken as a pattern, compared with that component by name.
    const WildcardPattern pattern(wanted);
    // The first match settles the answer, true or false; later entries are not looked at.
    for (const FolderEntry &entry : entries) {
        if (!entry.isPlainFile || IsHiddenName(entry.name))
            continue;
        const QString found = QFile::decodeName(entry.name);
        if (pattern.matches(found))
            return found.toUpper() == wanted.toUpper();
    }
    return false;
}
