// The journal and the Trash of one run while it is carried out.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"
#include "core/records/runhistory.h"
#include "core/records/trash.h"

#include <QHash>
#include <optional>
#include <vector>

class RunRecorder
{
public:
    // Journals into `history`; without one the run is not recorded (it can't
    // be undone) but replaced files still go to the Trash. The run's files
    // and the Trash are looked at and moved through `operations`.
    RunRecorder(FileOperations &operations, const RunHistory *history);

    // Before the first rename: finds each planned file's inode (kept in the
    // change) and a Trash name for each file it replaces, and writes it all
    // to the journal, flushed to disk. A change whose file is gone, or whose
    // replaced file no Trash can take, is marked failed here. Returns the
    // reason when the journal can't be written: then nothing may be renamed.
    // `steps`: how many steps the run's names went through, for its history.
    std::optional<QString> begin(int folderFd, const QByteArray &folderPath, QList<RenameChange> &changes,
                                 int steps = 1);

    // Moves the file `change` replaces to the Trash, under the name the
    // journal holds for it. 0 or an errno value; `moved` tells whether it was
    // there to move (a file gone meanwhile leaves its name simply free).
    // When the file in the way is gone meanwhile, nothing is moved and the
    // journal notes that change `journalIndex` replaced nothing.
    int moveReplacedToTrash(int folderFd, qsizetype journalIndex, const RenameChange &change, bool &moved);

    // Where the change at `journalIndex` (counted among the journaled
    // changes) parks its file while a ring of renames goes round.
    QByteArray parkingName(qsizetype journalIndex) const;

    // Whether the entry `name` is the file journaled at `journalIndex` by its
    // size and modification time, where the run knows its files so (see
    // IdentityRule); false where it knows them by inode.
    bool isJournaledFile(int folderFd, qsizetype journalIndex, const QByteArray &name) const;

    // Puts it back when the change failed after all.
    void bringReplacedBack(int folderFd, const RenameChange &change) const;

    // After the last rename: the journal is marked finished, or as a run that
    // renamed nothing when no file was renamed. The reason when the mark could
    // not be written (the run then looks interrupted, and recovery finds its
    // files where they are).
    // `failed`: how many files kept their names because they failed.
    std::optional<QString> finish(bool renamedAny, qsizetype failed);

private:
    FileOperations &m_operations;
    const RunHistory *m_history;
    std::optional<JournalFile> m_journal;
    std::optional<Trash> m_trash;
    struct Replaced
    {
        QByteArray trashName; // its name in the Trash
        // Its identity by the run's rule, as the journal keeps it.
        quint64 inode = 0;
        quint64 born = 0;
    };
    QHash<QByteArray, Replaced> m_replaced; // by the replaced file's name
    // By size and time: each journaled file's size and modification time, by journal index.
    std::vector<JournaledIdentity> m_sizesAndTimes;
};
