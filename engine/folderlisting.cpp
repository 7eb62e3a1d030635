/*
 * Reads a folder, keeps the plain files that match a pattern, and sorts them so that numbers
 * inside names order by value. Sorting and single comparisons share one byte key built from the
 * case-folded name, so both give the same order; exact text settles names with equal keys.
 */
#include "folderlisting.h"

#include "wildcard.h"

#include <QFile>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// ASCII digits only: QChar::isDigit() also accepts other scripts' digits, which would not fit the
// single byte sortKey gives each digit.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A byte string whose plain byte order is the name order: UTF-16 code units
// big-endian, and each digit run as a marker that sorts like a digit, its
// length without leading zeros, its digits and its count of leading zeros.
QByteArray sortKey(QStringView folded)
{
    QByteArray key;
    key.reserve(folded.size() * 2 + 8);
    for (qsizetype i = 0; i < folded.size();) {
        const QChar c = folded[i];
        if (!isDigit(c)) {
            key.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < folded.size() && isDigit(folded[end]))
            ++end;
        qsizetype significant = i;
        // Stops before the last digit, so "000" keeps one 0 and has length 1.
        while (significant < end - 1 && folded[significant] == u'0')
            ++significant;
        const qsizetype length = end - significant;
        // These two bytes are '0' in big-endian UTF-16, so a run sorts against other characters
        // where a digit would.
        key.append('\0').append('0');
        // Length goes before the digits: "file9" (length 1) sorts before "file10" (length 2)
        // without comparing 9 with 1.
        key.append(char((length >> 8) & 0xff)).append(char(length & 0xff));
        for (qsizetype d = significant; d < end; ++d)
            key.append(char(folded[d].unicode()));
        // Separates equal values: "7" stores 0 and "007" stores 2, so "7" comes first. Capped to
        // fit one byte.
        key.append(char(std::min<qsizetype>(significant - i, 255)));
        i = end;
    }
    return key;
}

} // namespace

int CompareNames(const QString &a, const QString &b)
{
    if (const int c = sortKey(a.toCaseFolded()).compare(sortKey(b.toCaseFolded())); c != 0)
        return c;
    // Names that differ only in case, such as "A.txt" and "a.txt", have equal keys; the exact text
    // keeps their order fixed.
    return a.compare(b);
}

void SortByName(QList<ListedFile> &files)
{
    // One key per name, so each comparison is a plain byte comparison.
    std::vector<QByteArray> keys;
    keys.reserve(size_t(files.size()));
    for (const ListedFile &f : files)
        keys.push_back(sortKey(f.displayName.toCaseFolded()));
    std::vector<qsizetype> order(size_t(files.size()));
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions, not files, so that keys[i] keeps belonging to files[i]; the files are moved
    // only afterwards, each once.
    std::sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
        if (const int c = keys[size_t(x)].compare(keys[size_t(y)]); c != 0)
            return c < 0;
        if (const int c = files[x].displayName.compare(files[y].displayName); c != 0)
            return c < 0;
        // Different invalid UTF-8 names can decode to the same display text, so the raw bytes
        // decide last.
        return files[x].nativeName < files[y].nativeName;
    });
    QList<ListedFile> sorted;
    sorted.reserve(files.size());
    for (qsizetype i : order)
        sorted.append(std::move(files[i]));
    files = std::move(sorted);
}

FolderListing ListFolder(const QString &folder, const QString &pattern, FileOperations &operations,
                         bool keepSnapshot)
{
    FolderListing listing;
    QList<FolderEntry> entries;
    listing.error = operations.readFolder(QFile::encodeName(folder), entries);
    if (listing.error != 0)
        return listing;
    // Must be taken before the loop below moves names out of entries. It also keeps the folders
    // and dot-files that the loop skips.
    if (keepSnapshot)
        listing.snapshot = entries;

    const WildcardPattern matcher(pattern);
    listing.files.reserve(entries.size());
    for (FolderEntry &entry : entries) {
        if (!entry.isPlainFile || entry.name.startsWith('.'))
            continue;
        // Invalid bytes become replacement characters, so the display text can't be turned back
        // into the name; nativeName keeps the exact bytes.
        QString display = QString::fromUtf8(entry.name);
        if (!matcher.matches(display))
            continue;
        listing.files.append(ListedFile{std::move(display), std::move(entry.name)});
    }
    SortByName(listing.files);
    return listing;
}
