// Renames within one folder carried out in an order in which none waits on a
// name still held by another of them: chains from their free end, and each
// ring of renames through one temporary name. Shared by a run, its undo and
// its recovery.
#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

struct PlannedMove
{
    QByteArray current; // where the file is now
    QByteArray target;
};

class MoveOrder
{
public:
    // Carries out one step: renames move `move`'s file from `from` to `to`
    // (its target, or its parking name when `parking`). 0 or an errno value.
    using Step = std::function<int(qsizetype move, const QByteArray &from, const QByteArray &to, bool parking)>;
    // Told once of each move that is done, failed or not: in that order.
    using Done = std::function<void(qsizetype move, int error)>;

    // A move waits for every other move whose current name is its target,
    // letter case ignored (so that the order holds on file systems that
    // ignore case too). Whatever still waits once nothing is ready waits in a
    // ring: its first move is parked under parkingName(move), which leaves
    // its name free for the rest of the ring. A move that fails frees its
    // waiters to try (and meet the name still held). Cost: linear in the
    // number of moves.
    static void carryOut(QList<PlannedMove> &moves, const std::function<QByteArray(qsizetype move)> &parkingName,
                         const Step &step, const Done &done);
};
