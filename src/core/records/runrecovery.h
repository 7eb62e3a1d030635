// Finishing an interrupted run and undoing a run, from its journal. Every file
// is found by its inode, never by the journal's word alone, and nothing is
// renamed outside the run's own folder (opened once, checked by device and
// inode) but the replaced files coming back from the Trash.
#pragma once

#include "core/records/runhistory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

// A file left as it was, and why.
struct RunProblem
{
    QByteArray name; // exact bytes, in the run's folder
    QString reason;
};

// Where a run's files are now.
struct RunExamination
{
    qsizetype renamed = 0; // at their new names
    qsizetype waiting = 0; // still at their old names
    qsizetype missing = 0; // at neither: changed or gone since
    qsizetype trashed = 0; // replaced files that are in the Trash
    QByteArray folder; // where the run's folder is now: its path, or where its volume is mounted now
};

struct RecoveryResult
{
    QString refusal; // set when nothing was done at all (the folder is gone, or busy)
    qsizetype moved = 0; // files given their old (undo) or new (finish) names, and files back from the Trash
    QList<RunProblem> problems; // files left as they were
    // Of those, the files that a later undo can still restore (an old name
    // taken, a later run to undo first), as opposed to files gone for good.
    qsizetype left = 0;
    QByteArray folder; // where the run's folder was found: its path, or where its volume is mounted now

    bool refused() const { return !refusal.isEmpty(); }
};

// Looks at the folder without changing anything. The reason when the folder
// can't be looked at.
std::variant<RunExamination, QString> ExamineRun(FileOperations &operations, const RunRecord &run);

// Whether the open folder is the run's own: device, inode, birth time and,
// for journals that keep its real path, the path; for a run whose files are
// known by size and time, where the journal knows its volume, the same place
// of that volume mounted elsewhere now.
bool IsRunFolder(FileOperations &operations, const RunRecord &run, int folderFd);

// The run's folder, opened into `fd`: at the journal's path, else where the
// run's volume is mounted now. Its path, empty when it is nowhere.
QByteArray FindRunFolder(FileOperations &operations, const RunRecord &run, UniqueFd &fd);

// `path`, a path on the run's volume as the run saw it (its Trash), where the
// volume is mounted now that the run's folder is at `folderNow`.
QByteArray MovedWithFolder(const RunRecord &run, const QByteArray &folderNow, const QByteArray &path);

// Whether the run's folder is still there, at its path or where its volume
// is mounted now; false once it is gone.
bool RunFolderIsThere(FileOperations &operations, const RunRecord &run);

// Gives every file of the run that is still as the run left it its old name,
// and brings replaced files back from the Trash. The journal is marked undone
// as far as files were restored: partly undone while some are left that a
// later undo can restore (a file not found too: a card taken out may come
// back), and not at all when none could be restored yet. With `history`, a
// file that a later run renamed since is named with that run, to be undone first.
RecoveryResult UndoRun(JournalFile &journal, const RunHistory *history = nullptr);

// Lets go of a run, so that it is no longer offered to be resolved or
// undone: an interrupted run whose folder is gone (refused while the folder
// is there), or a finished or partly undone one whose files are gone for good.
RecoveryResult ForgetRun(JournalFile &journal);

// Carries out what an interrupted run had still to do; marks it finished.
RecoveryResult FinishRun(JournalFile &journal);

// The interrupted runs of the history that are still to be resolved, in the
// open folder `folderFd` (see IsRunFolder) or anywhere when it is -1; newest
// first. A run whose every file reached its new name is marked finished on
// the way and left out; so is a journal that fails its check. `problem` gets
// the reason when the journals can't be read.
QList<RunHistory::Entry> InterruptedRuns(const RunHistory &history, int folderFd = -1, QString *problem = nullptr);
