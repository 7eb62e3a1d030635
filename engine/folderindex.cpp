/*
 * Answers who holds a name in a folder by hashing each name's case-folded form to the list of
 * exact names that share it. A list can hold several entries, since "Photo.jpg" and "photo.jpg"
 * may exist side by side. Lookups fold the name they are given, then compare exact bytes within
 * that one list.
 */
#include "folderindex.h"

#include <QStringDecoder>

QByteArray FolderIndex::fold(const QByteArray &name)
{
    bool ascii = true;
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii) {
        // Stateless makes a sequence cut off at the end count as an error instead of being kept
        // for a next call, so such names reach the ASCII folding below.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(name);
        if (!decoder.hasError())
            return text.toCaseFolded().toUtf8();
    }
    QByteArray folded = name;
    for (char &c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

void FolderIndex::add(const QByteArray &name, Holder holder)
{
    m_byFolded[fold(name)].append(Entry{name, holder});
}

void FolderIndex::remove(const QByteArray &name)
{
    const auto it = m_byFolded.find(fold(name));
    if (it == m_byFolded.end())
        return;
    it->removeIf([&](const Entry &e) { return e.name == name; });
    // Emptied lists are dropped, so the hash doesn't keep keys for names that are gone.
    if (it->isEmpty())
        m_byFolded.erase(it);
}

bool FolderIndex::contains(const QByteArray &name) const
{
    const auto it = m_byFolded.constFind(fold(name));
    if (it == m_byFolded.cend())
        return false;
    for (const Entry &e : *it)
        if (e.name == name)
            return true;
    return false;
}

QList<FolderIndex::Entry> FolderIndex::holders(const QByteArray &name, const QByteArray &self) const
{
    QList<Entry> result;
    const auto it = m_byFolded.constFind(fold(name));
    if (it == m_byFolded.cend())
        return result;
    for (const Entry &e : *it)
        if (e.name != self)
            result.append(e);
    return result;
}

bool FolderIndex::isTaken(const QByteArray &name, const QByteArray &self) const
{
    const auto it = m_byFolded.constFind(fold(name));
    if (it == m_byFolded.cend())
        return false;
    // Skipping self lets a file change only its case: "a.txt" can become "A.txt" unless another
    // entry also folds to "a.txt".
    for (const Entry &e : *it)
        if (e.name != self)
            return true;
    return false;
}
