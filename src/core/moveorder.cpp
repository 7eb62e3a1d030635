#include "core/moveorder.h"

#include "core/folderindex.h"

#include <QHash>
#include <utility>
#include <vector>

void MoveOrder::carryOut(QList<PlannedMove> &moves, const std::function<QByteArray(qsizetype move)> &parkingName,
                         const Step &step, const Done &done)
{
    enum class State : quint8 { Ready, Waiting, Done };
    const qsizetype n = moves.size();
    std::vector<State> state(static_cast<size_t>(n), State::Ready);
    std::vector<qsizetype> waitingOn(static_cast<size_t>(n), 0); // moves still holding its target

    // Who holds each name now, letter case ignored: move i is slot i.
    FolderIndex holders;
    holders.reserve(n);
    for (const PlannedMove &m : std::as_const(moves))
        holders.add(m.current, FolderIndex::Holder::RunFile);

    // Who waits for whom, as lists threaded through two arrays: most moves
    // have one waiter or none.
    std::vector<qsizetype> firstWaiter(static_cast<size_t>(n), -1);
    std::vector<qsizetype> waiter, nextWaiter;
    std::vector<qsizetype> ready, found;
    ready.reserve(size_t(n));
    for (qsizetype i = n - 1; i >= 0; --i) {
        holders.findFolded(moves[i].target, found);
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

    QHash<qsizetype, QByteArray> parkedFrom; // the name each parked file had
    qsizetype nextWaiting = 0;
    for (;;) {
        while (!ready.empty()) {
            const qsizetype i = ready.back();
            ready.pop_back();
            PlannedMove &m = moves[i];
            const int error = step(i, m.current, m.target, false);
            // A parked file that can't take its target goes back where it
            // was when it can: no temporary name outlives the moves.
            if (error != 0 && parkedFrom.contains(i) && step(i, m.current, parkedFrom.value(i), true) == 0)
                m.current = parkedFrom.value(i);
            state[size_t(i)] = State::Done;
            done(i, error);
            release(i);
        }
        // Whatever still waits, waits in a ring: park one file of it.
        while (nextWaiting < n && state[size_t(nextWaiting)] != State::Waiting)
            ++nextWaiting;
        if (nextWaiting == n)
            break;
        PlannedMove &m = moves[nextWaiting];
        const QByteArray parking = parkingName(nextWaiting);
        const int error = step(nextWaiting, m.current, parking, true);
        if (error == 0) {
            parkedFrom.insert(nextWaiting, m.current);
            m.current = parking;
        } else {
            state[size_t(nextWaiting)] = State::Done;
            done(nextWaiting, error);
        }
        release(nextWaiting);
    }
}
