// The names of one folder, letter case ignored, kept up to date while a run
// plans its changes, so each "is this name taken?" costs O(1).
#pragma once

#include <QByteArray>
#include <QList>
#include <vector>

class FolderIndex
{
public:
    // Who holds a name. Only an OutsideFile may ever be replaced by a run.
    enum class Holder : quint8 {
        OutsideFile, // a plain file that this run does not rename, listed or not
        RunFile, // a file of this run: a new name it takes, or a file that keeps its name
        Leaving, // a file of this run under the name it renames away from: that name is free
        Folder,
        HiddenEntry, // a dot-file
        Other, // anything else: sockets, devices, pipes, dangling links
    };

    struct Entry
    {
        QByteArray name; // exact bytes
        Holder holder;
    };

    void reserve(qsizetype count);

    // The slot of the live entry named exactly `name`, or -1. A slot names
    // its entry for the life of the index, so a caller that looks a name up
    // once can change or remove it later without hashing it again.
    qsizetype find(const QByteArray &name) const;
    bool isLive(qsizetype slot) const { return m_slots[size_t(slot)].alive; }
    Holder holderAt(qsizetype slot) const { return m_slots[size_t(slot)].holder; }
    void setHolderAt(qsizetype slot, Holder holder) { m_slots[size_t(slot)].holder = holder; }
    void removeAt(qsizetype slot) { m_slots[size_t(slot)].alive = false; }

    void add(const QByteArray &name, Holder holder);
    void remove(const QByteArray &name);
    bool contains(const QByteArray &name) const; // exact bytes
    // Changes the holder of the entry named exactly `name` when it is `from`.
    void changeHolder(const QByteArray &name, Holder from, Holder to);

    // The entries whose names equal `name` with letter case ignored, except
    // the entry named exactly `self` (a file never takes its own name) and
    // files leaving their names.
    QList<Entry> holders(const QByteArray &name, const QByteArray &self) const;
    bool isTaken(const QByteArray &name, const QByteArray &self) const;

    // The live slots whose names equal `name` with letter case ignored, into
    // `found` (cleared first), whoever holds them.
    void findFolded(const QByteArray &name, std::vector<qsizetype> &found) const;

    // Case-folded form of a name: Unicode folding for UTF-8 names, ASCII
    // folding for names that are not valid UTF-8.
    static QByteArray fold(const QByteArray &name);
    // A 32-bit hash of the folded form; ASCII names are hashed without folding a copy.
    static quint32 foldedHash(const QByteArray &name);
    // Whether the two names are equal with letter case ignored.
    static bool sameFolded(const QByteArray &a, const QByteArray &b);

private:
    struct Slot
    {
        QByteArray name;
        quint32 hash; // of the folded name; 32 bits keep a slot at 32 bytes
        Holder holder;
        bool alive;
    };

    void grow();
    // Calls visit(slot) for every live slot whose name folds like `name`;
    // stops when visit returns true. Returns whether it stopped.
    template<typename Visit>
    bool forEachFolded(const QByteArray &name, Visit visit) const;

    std::vector<Slot> m_slots; // append-only; removed names are marked dead
    std::vector<quint32> m_table; // open addressing over m_slots; kEmpty marks a free cell
    static constexpr quint32 kEmpty = 0xffffffffu;
};
