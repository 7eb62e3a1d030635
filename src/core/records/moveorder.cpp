#include "core/records/moveorder.h"

#include "core/filesystem/folderindex.h"

#include <QHash>
#include <utility>
#include <vector>

namespace {

// Whether some move's target is another move's current name, letter case
// ignored. 4 bytes a move, where the full order keeps some 70.
bool anyWaits(qsizetype n, const MoveOrder::Name &current, const MoveOrder::Name &target)
{
    constexpr quint32 kEmpty = 0xffffffffu;
    size_t size = 16;
    while (size < size_t(n) * 2)
        size *= 2;
    const size_t mask = size - 1;
    // Open addressing over the moves by the hash of their current names.
    std::vector<quint32> table(size, kEmpty);
    for (qsizetype i = 0; i < n; ++i) {
        size_t cell = FolderIndex::foldedHash(current(i)) & mask;
        while (table[cell] != kEmpty)
            cell = (cell + 1) & mask;
        table[cell] = quint32(i);
    }
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArray name = target(i);
        const quint32 hash = FolderIndex::foldedHash(name);
        for (size_t cell = hash & mask; table[cell] != kEmpty; cell = (cell + 1) & mask) {
            const qsizetype holder = table[cell];
            if (holder == i)
                continue; // its own name: a change of letter case waits on nothing
            const QByteArray held = current(holder);
            if (FolderIndex::foldedHash(held) == hash && FolderIndex::sameFolded(held, name))
                return true;
        }
    }
    return false;
}

} // namespace

void MoveOrder::carryOut(qsizetype n, const Name &current, const Name &target, const Name &parkingName,
                         const Step &step, const Done &done, bool ignoresCase, const std::vector<qsizetype> &freeOrder)
{
    // A move to its target; a change of letter case alone, where the file
    // system ignores case, goes round through the parking name and back
    // where it was if the target can't be taken.
    const auto moveTo = [&](qsizetype i, const QByteArray &from, const QByteArray &to) {
        if (!ignoresCase || from == to || !FolderIndex::sameFolded(from, to))
            return step(i, from, to, false);
        const QByteArray parking = parkingName(i);
        if (const int error = step(i, from, parking, true))
            return error;
        const int error = step(i, parking, to, false);
        if (error != 0)
            step(i, parking, from, true);
        return error;
    };

    if (!anyWaits(n, current, target)) {
        const bool ordered = qsizetype(freeOrder.size()) == n;
        for (qsizetype k = 0; k < n; ++k) {
            const qsizetype i = ordered ? freeOrder[size_t(k)] : k;
            const QByteArray from = current(i), to = target(i);
            const int error = moveTo(i, from, to);
            done(i, error, error == 0 ? to : from);
        }
        return;
    }

    enum class State : quint8 { Ready, Waiting, Done };
    std::vector<State> state(static_cast<size_t>(n), State::Ready);
    std::vector<qsizetype> waitingOn(static_cast<size_t>(n), 0); // moves still holding its target

    // Who holds each name now, letter case ignored: move i is slot i.
    FolderIndex holders;
    holders.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        holders.add(current(i), FolderIndex::Holder::RunFile);

    // Who waits for whom, as lists threaded through two arrays: most moves
    // have one waiter or none.
    std::vector<qsizetype> firstWaiter(static_cast<size_t>(n), -1);
    std::vector<qsizetype> waiter, nextWaiter;
    std::vector<qsizetype> ready, found;
    ready.reserve(size_t(n));
    for (qsizetype i = n - 1; i >= 0; --i) {
        holders.findFolded(target(i), found);
        for (const qsizetype holder : found) {
            if (holder == i)
                continue;
            ++waitingOn[size_t(i)];
            waiter.push_back(i);
            nextWaiter.push_back(firstWaiter[size_t(holder)]);
            firstWaiter[size_t(holder)] = qsizetype(waiter.size()) - 1;
        }
        if (waitingOn[size_t(i)] > 0)
            state[size_t(i)] = State::Waiting;
        else
            ready.push_back(i);
    }

    // The move has left its name (or never will): who waited for it may try.
    const auto release = [&](qsizetype i) {
        for (qsizetype e = std::exchange(firstWaiter[size_t(i)], -1); e >= 0; e = nextWaiter[size_t(e)]) {
            const qsizetype w = waiter[size_t(e)];
            if (state[size_t(w)] == State::Waiting && --waitingOn[size_t(w)] == 0) {
                state[size_t(w)] = State::Ready;
                ready.push_back(w);
            }
        }
    };

    QHash<qsizetype, QByteArray> parkedAt; // the parking name of each parked file
    const auto at = [&](qsizetype i) { return parkedAt.value(i, current(i)); };
    qsizetype nextWaiting = 0;
    for (;;) {
        while (!ready.empty()) {
            const qsizetype i = ready.back();
            ready.pop_back();
            QByteArray from = at(i);
            const QByteArray to = target(i);
            const int error = moveTo(i, from, to);
            // A parked file that can't take its target goes back where it
            // was when it can: no temporary name outlives the moves.
            if (error != 0 && parkedAt.contains(i) && step(i, from, current(i), true) == 0)
                from = current(i);
            state[size_t(i)] = State::Done;
            done(i, error, error == 0 ? to : from);
            release(i);
        }
        // Whatever still waits, waits in a ring: park one file of it.
        while (nextWaiting < n && state[size_t(nextWaiting)] != State::Waiting)
            ++nextWaiting;
        if (nextWaiting == n)
            break;
        const QByteArray from = at(nextWaiting);
        const QByteArray parking = parkingName(nextWaiting);
        const int error = step(nextWaiting, from, parking, true);
        if (error == 0) {
            parkedAt.insert(nextWaiting, parking);
        } else {
            state[size_t(nextWaiting)] = State::Done;
            done(nextWaiting, error, from);
        }
        release(nextWaiting);
    }
}
