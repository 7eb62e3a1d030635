/*
 * Finds one folder's names by their exact bytes or with letter case ignored. Entries sit in
 * m_slots in the order they were added, and m_table holds their slot numbers, placed by the hash
 * of the folded name and probed cell by cell. Names that fold alike therefore share one probe
 * path, along which find compares exact bytes and forEachFolded compares folded forms. Removal
 * only marks a slot dead, so slot numbers stay valid while the table grows.
 */
#include "core/filesystem/folderindex.h"

#include "core/filesystem/casefold.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

QByteArray FolderIndex::fold(const QByteArray &name)
{
    if (!IsAscii(name)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The conversion runs when its result is stored in a QString, so hasError tells something
        // only after this line.
        const QString text = decoder(name);
        if (!decoder.hasError())
            return text.toCaseFolded().toUtf8();
    }
    QByteArray folded = name;
    for (char &c : folded)
        c = FoldAscii(c);
    return folded;
}

namespace {

constexpr quint64 kHighBits = 0x8080808080808080ULL;

// Lowers the ASCII capitals among eight bytes at once; other bytes stay.
quint64 lowerAsciiWord(quint64 word)
{
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    const quint64 low = word & ~kHighBits;
    // Adding 0x3f sets a byte's high bit from 'A' up, adding 0x25 only above 'Z'. The high bits
    // were masked off first, so no sum passes 0xbe and nothing carries into the next byte. For
    // 'A', 0x41 gives 0x80 and 0x66, which marks a capital, and 0x80 >> 2 is the 0x20 that makes
    // it 0x61.
    const quint64 atLeastA = low + kOnes * (0x80 - 'A');
    const quint64 aboveZ = low + kOnes * (0x7f - 'Z');
    const quint64 capital = atLeastA & ~aboveZ & ~word & kHighBits;
    return word | (capital >> 2);
}

// Hashes bytes eight at a time with ASCII capitals lowered; `anyHigh` tells
// whether a byte beyond ASCII was seen.
quint64 hashLowered(const char *bytes, qsizetype size, bool &anyHigh)
{
    constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ULL;
    quint64 hash = quint64(size) * kMultiplier;
    quint64 high = 0;
    for (qsizetype i = 0; i < size; i += 8) {
        quint64 word = 0;
        if (size - i >= 8)
            std::memcpy(&word, bytes + i, 8);
        else
            for (qsizetype k = i; k < size; ++k)
                word |= quint64(static_cast<unsigned char>(bytes[k])) << (8 * (k - i));
        high |= word;
        hash = (hash ^ lowerAsciiWord(word)) * kMultiplier;
        hash ^= hash >> 29;
    }
    anyHigh = (high & kHighBits) != 0;
    return hash ^ (hash >> 32);
}

} // namespace

// The hash of the folded name. ASCII names, the common case, are folded on
// the fly and allocate nothing; a name with bytes beyond ASCII is hashed again
// in its full folding.
quint32 FolderIndex::foldedHash(const QByteArray &name)
{
    bool anyHigh = false;
    const quint64 hash = hashLowered(name.constData(), name.size(), anyHigh);
    if (!anyHigh)
        return quint32(hash);
    // Folding can turn a name beyond ASCII into an ASCII one: the Kelvin sign folds to "k" and
    // must get the same hash as "K". Lowering the folded bytes again changes nothing.
    const QByteArray folded = fold(name);
    return quint32(hashLowered(folded.constData(), folded.size(), anyHigh));
}

bool FolderIndex::sameFolded(const QByteArray &a, const QByteArray &b)
{
    const qsizetype size = a.size();
    const char *x = a.constData();
    const char *y = b.constData();
    if (size == b.size()) {
        qsizetype i = 0;
        for (; i < size; ++i) {
            if (static_cast<unsigned char>(x[i] | y[i]) >= 0x80)
                break;
            if (FoldAscii(x[i]) != FoldAscii(y[i]))
                return false;
        }
        if (i == size)
            return true;
    } else if (IsAscii(a) && IsAscii(b)) {
        return false; // ASCII folding keeps the length
    }
    // Reached when bytes beyond ASCII are involved; these can fold to another length, so unequal
    // sizes alone prove nothing.
    return fold(a) == fold(b);
}

void FolderIndex::reserve(qsizetype count)
{
    m_slots.reserve(size_t(count) * 2);
    // The size stays a power of two so that `& (size - 1)` wraps a probe round.
    size_t size = 16;
    while (size < size_t(count) * 4)
        size *= 2;
    if (size > m_table.size()) {
        m_table.assign(size, kEmpty);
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
    // Asks for as many entries as there are cells, which quadruples the table: 16 cells become 64.
    // An empty table gets its first 16.
    reserve(qsizetype(m_table.size()));
}

// Doesn't look for the name first, so adding it twice makes two live slots. At least half the
// cells stay free, which is what ends each probe loop: with 16 cells, the ninth add grows the
// table before it is placed.
void FolderIndex::add(const QByteArray &name, Holder holder)
{
    // Dead slots keep their cells, so the table grows with every add.
    if ((m_slots.size() + 1) * 2 > m_table.size())
        grow();
    const quint32 hash = foldedHash(name);
    const size_t mask = m_table.size() - 1;
    size_t cell = hash & mask;
    while (m_table[cell] != kEmpty)
        cell = (cell + 1) & mask;
    m_table[cell] = quint32(m_slots.size());
    m_slots.push_back(Slot{name, hash, holder, true});
}

template<typename Visit>
bool FolderIndex::forEachFolded(const QByteArray &name, Visit visit) const
{
    if (m_table.empty())
        return false;
    const quint32 hash = foldedHash(name);
    const size_t mask = m_table.size() - 1;
    // A dead slot is stepped over, not taken for the end, since names added later may lie beyond
    // it.
    for (size_t cell = hash & mask; m_table[cell] != kEmpty; cell = (cell + 1) & mask) {
        const Slot &slot = m_slots[m_table[cell]];
        if (slot.alive && slot.hash == hash && sameFolded(slot.name, name) && visit(slot))
            return true;
    }
    return false;
}

qsizetype FolderIndex::find(const QByteArray &name) const
{
    if (m_table.empty())
        return -1;
    // Equal bytes fold alike, so the exact name needs no folded comparison.
    const quint32 hash = foldedHash(name);
    const size_t mask = m_table.size() - 1;
    for (size_t cell = hash & mask; m_table[cell] != kEmpty; cell = (cell + 1) & mask) {
        const quint32 index = m_table[cell];
        const Slot &slot = m_slots[index];
        if (slot.alive && slot.hash == hash && slot.name == name)
            return qsizetype(index);
    }
    return -1;
}

void FolderIndex::remove(const QByteArray &name)
{
    if (const qsizetype slot = find(name); slot >= 0)
        removeAt(slot);
}

void FolderIndex::changeHolder(const QByteArray &name, Holder from, Holder to)
{
    if (const qsizetype slot = find(name); slot >= 0 && holderAt(slot) == from)
        setHolderAt(slot, to);
}

bool FolderIndex::contains(const QByteArray &name) const
{
    return find(name) >= 0;
}

QList<FolderIndex::Entry> FolderIndex::holders(const QByteArray &name, const QByteArray &self) const
{
    QList<Entry> result;
    forEachFolded(name, [&](const Slot &slot) {
        if (slot.name != self && slot.holder != Holder::Leaving)
            result.append(Entry{slot.name, slot.holder});
        return false;
    });
    return result;
}

void FolderIndex::findFolded(const QByteArray &name, std::vector<qsizetype> &found) const
{
    found.clear();
    forEachFolded(name, [&](const Slot &slot) {
        // The visitor gets a reference into m_slots itself, so its distance from the start is the
        // slot number.
        found.push_back(qsizetype(&slot - m_slots.data()));
        return false;
    });
}

bool FolderIndex::isTaken(const QByteArray &name, const QByteArray &self) const
{
    return forEachFolded(name, [&](const Slot &slot) { return slot.name != self && slot.holder != Holder::Leaving; });
}
