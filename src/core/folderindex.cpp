/*
 * Keeps the names in an append-only array and finds them through a hash table of array positions,
 * probed cell by cell from the hash of the folded name. Look-ups and changes by name share one
 * walk, forEachFolded, whose visitor says by its return value whether to stop. Names differing
 * only in letter case meet in the same walk, so exact-byte questions are settled inside the
 * visitor.
 */
#include "core/folderindex.h"

#include "core/casefold.h"

#include <QStringDecoder>

namespace {

bool isAscii(const QByteArray &name)
{
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QByteArray FolderIndex::fold(const QByteArray &name)
{
    if (!isAscii(name)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(name);
        // Invalid UTF-8 falls through to ASCII folding: decoded, different bad bytes would become
        // the same replacement character and make distinct names equal.
        if (!decoder.hasError())
            return text.toCaseFolded().toUtf8();
    }
    QByteArray folded = name;
    for (char &c : folded)
        c = FoldAscii(c);
    return folded;
}

// FNV-1a over the folded bytes; ASCII names are folded on the fly, so the
// common case allocates nothing.
quint64 FolderIndex::foldedHash(const QByteArray &name)
{
    const QByteArray folded = isAscii(name) ? QByteArray() : fold(name);
    const QByteArray &bytes = folded.isNull() ? name : folded;
    quint64 hash = 14695981039346656037ULL;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(FoldAscii(c));
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool FolderIndex::sameFolded(const QByteArray &a, const QByteArray &b)
{
    if (isAscii(a) && isAscii(b)) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (FoldAscii(a.at(i)) != FoldAscii(b.at(i)))
                return false;
        return true;
    }
    // A name outside ASCII can equal an ASCII one, as the Kelvin sign folds to plain k, so lengths
    // are compared only when both are ASCII.
    return fold(a) == fold(b);
}

void FolderIndex::reserve(qsizetype count)
{
    m_slots.reserve(size_t(count) * 2);
    // A power of two, so that size - 1 serves as the mask: 100 names get 512 cells.
    size_t size = 16;
    while (size < size_t(count) * 4)
        size *= 2;
    if (size > m_table.size()) {
        m_table.assign(size, kEmpty);
        // A slot's cell depends on the table size, so a larger table means placing every slot
        // again.
        for (quint32 i = 0; i < m_slots.size(); ++i) {
            size_t cell = m_slots[i].hash & (size - 1);
            while (m_table[cell] != kEmpty)
                cell = (cell + 1) & (size - 1);
            m_table[cell] = i;
        }
    }
}

void FolderIndex::grow()
{
    // Passing the cell count as the name count makes the table four times as large, 16 cells
    // becoming 64; an empty table gets 16.
    reserve(qsizetype(m_table.size()));
}

void FolderIndex::add(const QByteArray &name, Holder holder)
{
    // Dead slots keep their cells, so the table grows with every add.
    if ((m_slots.size() + 1) * 2 > m_table.size())
        grow();
    const quint64 hash = foldedHash(name);
    const size_t mask = m_table.size() - 1;
    size_t cell = hash & mask;
    while (m_table[cell] != kEmpty)
        cell = (cell + 1) & mask;
    m_table[cell] = quint32(m_slots.size());
    // No check for duplicates: a name added twice has two live slots, and remove() takes one per
    // call.
    m_slots.push_back(Slot{name, hash, holder, true});
}

template<typename Visit>
bool FolderIndex::forEachFolded(const QByteArray &name, Visit visit) const
{
    if (m_table.empty())
        return false;
    const quint64 hash = foldedHash(name);
    const size_t mask = m_table.size() - 1;
    // Only an empty cell ends the probe; add() keeps at least half of them empty, so one is always
    // reached.
    for (size_t cell = hash & mask; m_table[cell] != kEmpty; cell = (cell + 1) & mask) {
        const Slot &slot = m_slots[m_table[cell]];
        if (slot.alive && slot.hash == hash && sameFolded(slot.name, name) && visit(slot))
            return true;
    }
    return false;
}

void FolderIndex::remove(const QByteArray &name)
{
    forEachFolded(name, [&](const Slot &slot) {
        if (slot.name != name)
            return false;
        // The slot keeps its cell, since emptying it would cut off names probed past it.
        const_cast<Slot &>(slot).alive = false;
        return true;
    });
}

void FolderIndex::changeHolder(const QByteArray &name, Holder from, Holder to)
{
    forEachFolded(name, [&](const Slot &slot) {
        if (slot.name != name)
            return false;
        if (slot.holder == from)
            const_cast<Slot &>(slot).holder = to;
        // Stops at the exact name even when its holder isn't `from`.
        return true;
    });
}

bool FolderIndex::contains(const QByteArray &name) const
{
    return forEachFolded(name, [&](const Slot &slot) { return slot.name == name; });
}

QList<FolderIndex::Entry> FolderIndex::holders(const QByteArray &name, const QByteArray &self) const
{
    QList<Entry> result;
    forEachFolded(name, [&](const Slot &slot) {
        if (slot.name != self)
            result.append(Entry{slot.name, slot.holder});
        // Never stops early, so that every letter-case variant is gathered.
        return false;
    });
    return result;
}

bool FolderIndex::isTaken(const QByteArray &name, const QByteArray &self) const
{
    return forEachFolded(name, [&](const Slot &slot) { return slot.name != self; });
}
