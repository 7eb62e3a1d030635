// Renames within one folder carried out in an order in which none waits on a
// name still held by another of them: chains from their free end, and each
// ring of renames through one temporary name. Shared by a run, its undo and
// its recovery.
#pragma once

#include <QByteArray>
#include <functional>
#include <vector>

class MoveOrder
{
public:
    // A name of move `move`: where its file is before the moves, its target, or
    // where it parks. The caller keeps the names; none is copied for the order.
    using Name = std::function<QByteArray(qsizetype move)>;
    // Carries out one step: renames move `move`'s file from `from` to `to`
    // (its target, or its parking name when `parking`). 0 or an errno value.
    using Step = std::function<int(qsizetype move, const QByteArray &from, const QByteArray &to, bool parking)>;
    // Told once of each move that is done, failed or not, with the name its
    // file is under at the end: in that order.
    using Done = std::function<void(qsizetype move, int error, const QByteArray &at)>;

    // A move waits for every other move whose current name is its target,
    // letter case ignored (so that the order holds on file systems that
    // ignore case too). Whatever still waits once nothing is ready waits in a
    // ring: its first move is parked under parkingName(move), which leaves
    // its name free for the rest of the ring. A move that fails frees its
    // waiters to try (and meet the name still held). When no target is
    // anybody else's current name, the moves go in their own order with
    // nothing kept per move. Cost: linear in the number of moves.
    // `ignoresCase`: the folder's file system ignores letter case, so a move
    // that changes only the case of its name goes through its parking name
    // (its target is held by its own file there). `freeOrder`, when not
    // empty, lists every move once: the order moves that wait on nothing go
    // in when none waits.
    static void carryOut(qsizetype count, const Name &current, const Name &target, const Name &parkingName,
                         const Step &step, const Done &done, bool ignoresCase = false,
                         const std::vector<qsizetype> &freeOrder = {});
};
