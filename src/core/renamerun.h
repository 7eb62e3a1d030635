// "Rename Now": validate, plan, apply, and hand the outcome back to the caller.
#pragma once

#include "core/fileoperations.h"
#include "core/renamejob.h"

class RunHistory;

#include <optional>

// How a run talks to whoever started it; the engine shows no window itself.
class RenameObserver
{
public:
    virtual ~RenameObserver() = default;
    // The run was refused before any file was touched; show the message.
    virtual void refused(const QString &message) = 0;
    // Progress on a 0..100 scale, after every entry of the list.
    virtual void progressChanged(float value) = 0;
};

enum class RunMode {
    Apply, // carry the plan out
    DryRun, // plan only: every change stays Planned (or Unchanged, Failed) and no file is touched
};

constexpr int kRunLockWaitMs = 2000;

// A folder held for one run: opened once, locked against other runs, then
// read once under that lock. A caller that lists the files itself (the
// command line) lists them from this same reading, so the folder is read
// once and the plan sees exactly what was listed. Closing it releases the lock.
class RunFolder
{
public:
    RunFolder(FileOperations &operations, const QByteArray &path);

    // Takes the run lock: a run elsewhere holding it is waited for up to
    // waitMs. False when it still holds it.
    bool lock(int waitMs) { return m_folder.lock(waitMs); }
    // Reads every entry; the errno of reading, 0 when read.
    int read();

    int error() const { return m_error; } // errno of opening or reading, 0 when neither failed
    int fd() const { return m_folder.fd(); }
    FileIdentity identity() const { return m_folder.identity(); }
    const QList<FolderEntry> &entries() const { return m_entries; }
    void releaseEntries() { m_entries = QList<FolderEntry>(); }
    // See ShareNames.
    void shareNames(const QList<FileEntry> &listed);
    // Whether, as far as shareNames() saw, every listed file is among the
    // entries as a plain file.
    bool everyListedFilePresent() const { return m_everyListedFilePresent; }

private:
    FileOperations &m_operations;
    OpenFolder m_folder;
    QList<FolderEntry> m_entries;
    int m_error = 0;
    bool m_everyListedFilePresent = false;
};

// Each entry named like a listed file takes that file's name bytes, so that a
// folder read beside a list of its files holds each name once. Returns how
// many listed files are among the entries as plain files. Cost: O(n).
qsizetype ShareNames(QList<FolderEntry> &entries, const QList<FileEntry> &listed);

// Runs one rename. Returns nothing when the job is refused (the observer got
// the message and no file changed); otherwise the outcome, whose changes tell
// which files were renamed and which failed and why. Files that fail keep
// their old names and contents. Cost: linear in the number of entries.
//
// The folder is opened once and everything goes through that descriptor. A
// run refuses a folder that is not the one the entries were listed from, and
// holds the folder's exclusive run lock over plan and apply: a second run,
// from this or another process, waits up to lockWaitMs and is then refused.
//
// Before its first rename the run is journaled in `history`, so that it can
// be undone; a run that can't be journaled is refused. Files it replaces go
// to the Trash. Without a history (tests of the walk alone) nothing is
// journaled.
//
// A job handed over (moved in) lets its entries go once the run is planned.
std::optional<RenameOutcome> RenameNow(RenameJob job, RenameObserver &observer,
                                       FileOperations &operations = FileOperations::system(),
                                       RunMode mode = RunMode::Apply, int lockWaitMs = kRunLockWaitMs,
                                       const RunHistory *history = nullptr);
// The same run in a folder the caller has already opened, locked and read,
// planned against that reading.
std::optional<RenameOutcome> RenameNow(RenameJob job, RenameObserver &observer, RunFolder &folder,
                                       FileOperations &operations, RunMode mode, const RunHistory *history);

namespace RefusalMessage {
// %1: why the journal could not be written.
inline const QString kNotRecorded = QStringLiteral("The run could not be recorded, so nothing was renamed: %1");
}
