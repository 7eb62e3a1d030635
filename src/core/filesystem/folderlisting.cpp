#include "core/filesystem/folderlisting.h"

#include "core/filesystem/casefold.h"
#include "core/filesystem/entrynames.h"
#include "core/filesystem/wildcard.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Appends a byte string whose plain byte order is the name order: each
// character case-folded and written as UTF-8 (which keeps the order of the
// values), and each digit run as "0", its length without leading zeros, its
// digits and its count of leading zeros. Outside digit runs no "0" to "9" byte
// occurs, so a run sorts exactly where a digit would.
void appendSortKey(std::string &key, QStringView name)
{
    for (qsizetype i = 0; i < name.size();) {
        const char16_t c = FoldCase(name[i]).unicode();
        if (!isDigit(QChar(c))) {
            if (c < 0x80) {
                key.push_back(char(c));
            } else if (c < 0x800) {
                key.push_back(char(0xC0 | (c >> 6)));
                key.push_back(char(0x80 | (c & 0x3F)));
            } else {
                key.push_back(char(0xE0 | (c >> 12)));
                key.push_back(char(0x80 | ((c >> 6) & 0x3F)));
                key.push_back(char(0x80 | (c & 0x3F)));
            }
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < name.size() && isDigit(name[end]))
            ++end;
        qsizetype significant = i;
        while (significant < end - 1 && name[significant] == u'0')
            ++significant;
        const qsizetype length = end - significant;
        key.push_back('0');
        key.push_back(char((length >> 8) & 0xff));
        key.push_back(char(length & 0xff));
        for (qsizetype d = significant; d < end; ++d)
            key.push_back(char(name[d].unicode()));
        key.push_back(char(std::min<qsizetype>(significant - i, 255)));
        i = end;
    }
}

} // namespace

int CompareNames(const QString &a, const QString &b)
{
    std::string keyA, keyB;
    appendSortKey(keyA, a);
    appendSortKey(keyB, b);
    if (const int c = keyA.compare(keyB); c != 0)
        return c < 0 ? -1 : 1;
    return a.compare(b);
}

namespace {

// Every file's sort key in one buffer, made once, so each comparison is one memcmp.
struct SortKeys
{
    explicit SortKeys(qsizetype count)
    {
        text.reserve(size_t(count) * 16);
        spans.reserve(size_t(count));
    }
    void append(QStringView name)
    {
        const size_t offset = text.size();
        appendSortKey(text, name);
        spans.emplace_back(quint32(offset), quint32(text.size() - offset));
    }
    std::string_view operator[](qsizetype i) const
    {
        return std::string_view(text).substr(spans[size_t(i)].first, spans[size_t(i)].second);
    }
    std::string text;
    std::vector<std::pair<quint32, quint32>> spans; // offset, length
};

// A listed file's name bytes and its shown name; a file listed by its bytes
// alone, or whose shown name was dropped, is shown from its bytes.
const QByteArray &bytesOf(const ListedFile &file)
{
    return file.nativeName;
}
const QByteArray &bytesOf(const QByteArray &name)
{
    return name;
}
QString shownOf(const ListedFile &file)
{
    return file.displayName.isEmpty() ? QString::fromUtf8(file.nativeName) : file.displayName;
}
QString shownOf(const QByteArray &name)
{
    return QString::fromUtf8(name);
}

template<typename File>
void sortByKeys(QList<File> &files, const SortKeys &keys)
{
    // Equal keys are rare (names that differ in letter case or leading zeros
    // only), so a dropped shown name is made again just for them.
    std::vector<qsizetype> order(size_t(files.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
        if (const int c = keys[x].compare(keys[y]); c != 0)
            return c < 0;
        if (const int c = shownOf(files[x]).compare(shownOf(files[y])); c != 0)
            return c < 0;
        return bytesOf(files[x]) < bytesOf(files[y]);
    });
    // Each place k takes the file order[k], cycle by cycle, in place: a
    // sorted copy of a million files would be another 48 MB at once.
    for (size_t start = 0; start < order.size(); ++start) {
        if (order[start] == qsizetype(start))
            continue;
        File parked = std::move(files[qsizetype(start)]);
        for (size_t k = start;;) {
            const size_t from = size_t(order[k]);
            order[k] = qsizetype(k);
            if (from == start) {
                files[qsizetype(k)] = std::move(parked);
                break;
            }
            files[qsizetype(k)] = std::move(files[qsizetype(from)]);
            k = from;
        }
    }
}

// The plain files among `entries` that match, in the entries' order, each
// made by make(entry, shownName) and its sort key appended to `keys`.
template<typename File, typename Make>
QList<File> matchingFiles(const QList<FolderEntry> &entries, const QString &pattern, SortKeys &keys, Make make)
{
    const WildcardPattern matcher(pattern);
    QList<File> files;
    files.reserve(entries.size());
    for (const FolderEntry &entry : entries) {
        if (!entry.isPlainFile || IsHiddenName(entry.name))
            continue;
        QString display = QString::fromUtf8(entry.name);
        if (!matcher.matches(display))
            continue;
        keys.append(display);
        files.append(make(entry, std::move(display)));
    }
    return files;
}

QList<ListedFile> matchingFiles(const QList<FolderEntry> &entries, const QString &pattern, ShownNames shown,
                                SortKeys &keys)
{
    return matchingFiles<ListedFile>(entries, pattern, keys, [shown](const FolderEntry &entry, QString &&display) {
        return ListedFile{shown == ShownNames::Kept ? std::move(display) : QString(), entry.name};
    });
}

} // namespace

void SortByName(QList<ListedFile> &files)
{
    SortKeys keys(files.size());
    for (const ListedFile &f : files)
        keys.append(f.displayName);
    sortByKeys(files, keys);
}

FolderListing ListFolder(const QString &folder, const QString &pattern, FileOperations &operations, ShownNames shown)
{
    return ListFolder(QFile::encodeName(folder), pattern, operations, shown);
}

FolderListing ListFolder(const QByteArray &nativeFolder, const QString &pattern, FileOperations &operations,
                         ShownNames shown)
{
    FolderListing listing;
    const OpenFolder open(operations, nativeFolder);
    listing.error = open.error();
    FolderReading &reading = listing.reading;
    if (listing.error == 0) {
        // Left at zero when the folder can't be told unchanged later.
        const qint64 now
            = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
        if (struct stat st; operations.statOpen(open.fd(), st) == 0) {
            reading.before = ContentStamp::of(st);
            reading.clockBefore = now;
        }
        listing.error = operations.readFolder(open.fd(), reading.entries);
    }
    if (listing.error != 0) {
        reading = FolderReading();
        return listing;
    }
    listing.identity = open.identity();
    SortKeys keys(reading.entries.size());
    listing.files = matchingFiles(reading.entries, pattern, shown, keys);
    sortByKeys(listing.files, keys);
    return listing;
}

bool FolderReading::isCurrent(FileOperations &operations, int folderFd) const
{
    // A local file system keeps a folder's times to the nanosecond when its
    // time shows a fraction of a second; they then move with each tick of the
    // kernel's clock, 10 ms at most (100 ms leaves room). Elsewhere, beyond
    // the coarsest clock in use: FAT's two seconds.
    constexpr qint64 kKernelTick = 100'000'000LL;
    constexpr qint64 kCoarsestTick = 3'000'000'000LL;
    if (clockBefore == 0)
        return false;
    const bool fine = before.modified % 1'000'000'000LL != 0 && StampsFromThisClock(folderFd);
    struct stat st;
    if (before.modified > clockBefore - (fine ? kKernelTick : kCoarsestTick) || operations.statOpen(folderFd, st) != 0)
        return false;
    return ContentStamp::of(st) == before;
}

QList<ListedFile> ListedFiles(const QList<FolderEntry> &entries, const QString &pattern, ShownNames shown)
{
    SortKeys keys(entries.size());
    QList<ListedFile> files = matchingFiles(entries, pattern, shown, keys);
    sortByKeys(files, keys);
    return files;
}

QList<QByteArray> ListedNames(const QList<FolderEntry> &entries, const QString &pattern)
{
    SortKeys keys(entries.size());
    QList<QByteArray> names = matchingFiles<QByteArray>(
        entries, pattern, keys, [](const FolderEntry &entry, QString &&) { return entry.name; });
    sortByKeys(names, keys);
    return names;
}
