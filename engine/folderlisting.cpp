#include "folderlisting.h"

#include "wildcard.h"

#include <QFile>
#include <algorithm>
#include <numeric>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Compares two case-folded names; digit runs by value, then by length.
int compareFolded(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            qsizetype si = i, sj = j;
            while (si < ei - 1 && a[si] == u'0')
                ++si;
            while (sj < ej - 1 && b[sj] == u'0')
                ++sj;
            const qsizetype li = ei - si, lj = ej - sj;
            if (li != lj)
                return li < lj ? -1 : 1;
            if (const int c = a.mid(si, li).compare(b.mid(sj, lj)); c != 0)
                return c;
            // Same value: fewer leading zeros first.
            if ((ei - i) != (ej - j))
                return (ei - i) < (ej - j) ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

} // namespace

int CompareNames(const QString &a, const QString &b)
{
    if (const int c = compareFolded(a.toCaseFolded(), b.toCaseFolded()); c != 0)
        return c;
    return a.compare(b);
}

void SortByName(QList<ListedFile> &files)
{
    // Fold once per name, not once per comparison.
    QList<QString> folded;
    folded.reserve(files.size());
    for (const ListedFile &f : files)
        folded.append(f.displayName.toCaseFolded());
    QList<qsizetype> order(files.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
        if (const int c = compareFolded(folded[x], folded[y]); c != 0)
            return c < 0;
        if (const int c = files[x].displayName.compare(files[y].displayName); c != 0)
            return c < 0;
        return files[x].nativeName < files[y].nativeName;
    });
    QList<ListedFile> sorted;
    sorted.reserve(files.size());
    for (qsizetype i : order)
        sorted.append(std::move(files[i]));
    files = std::move(sorted);
}

FolderListing ListFolder(const QString &folder, const QString &pattern, FileOperations &operations)
{
    FolderListing listing;
    QList<FolderEntry> entries;
    listing.error = operations.readFolder(QFile::encodeName(folder), entries);
    if (listing.error != 0)
        return listing;

    const WildcardPattern matcher(pattern);
    listing.files.reserve(entries.size());
    for (FolderEntry &entry : entries) {
        if (!entry.isPlainFile || entry.name.startsWith('.'))
            continue;
        QString display = QString::fromUtf8(entry.name);
        if (!matcher.matches(display))
            continue;
        listing.files.append(ListedFile{std::move(display), std::move(entry.name)});
    }
    SortByName(listing.files);
    return listing;
}
