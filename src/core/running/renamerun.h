// "Rename Now": validate, plan, apply, and hand the outcome back to the caller.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/filesystem/fileoperations.h"
#include "core/naming/renamejob.h"
#include "core/planning/jobplan.h"

#include <optional>

class RunHistory;

// How a run talks to whoever started it; the engine shows no window itself.
class RenameObserver
{
public:
    virtual ~RenameObserver() = default;
    // The run was refused before any file was touched; show the message.
    virtual void refused(const QString &message) = 0;
    // Progress on a 0..100 scale, after every entry of the list.
    virtual void progressChanged(float value) = 0;
    // Numbered by date: how many of the selected files' dates are read.
    virtual void readingDates(qsizetype done, qsizetype total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
};

enum class RunMode {
    Apply, // carry the plan out
    DryRun, // plan only: every change stays Planned (or Unchanged, Failed) and no file is touched
};

constexpr int kRunLockWaitMs = 2000;

// How a run is carried out, besides its job and file operations.
struct RunSettings
{
    RunMode mode = RunMode::Apply;
    int lockWaitMs = kRunLockWaitMs; // how long a run elsewhere holding the folder is waited for
    // Where the run is journaled, so that it can be undone, and where an
    // interrupted run of its folder is looked up. Without one (tests of the
    // walk alone) nothing is journaled.
    const RunHistory *history = nullptr;
    DateCache *dateCache = nullptr; // dates taken read before, for numbering by date
};

// A folder held for one run: opened once, locked against other runs, then
// read once under that lock. A caller that lists the files itself (the
// command line) lists them from this same reading, so the folder is read
// once and the plan sees exactly what was listed. Closing it releases the lock.
class RunFolder : public PlanFolder
{
public:
    RunFolder(FileOperations &operations, const QByteArray &path, int lockWaitMs = kRunLockWaitMs);

    int openError() const override { return m_folder.error(); }
    int fd() const override { return m_folder.fd(); }
    FileIdentity identity() const override { return m_folder.identity(); }
    // Takes the run lock once: a run elsewhere holding it is waited for.
    bool lock() override;
    // Reads every entry, the first time it is asked; the errno of reading, 0 when read.
    int read() override;
    const QList<FolderEntry> &entries() const override { return m_entries; }
    bool everyListedFilePresent() const override { return m_everyListedFilePresent; }

    int error() const { return m_error; } // errno of opening or reading, 0 when neither failed
    void releaseEntries() { m_entries = QList<FolderEntry>(); }
    // See ShareNames.
    void shareNames(const QList<FileEntry> &listed);
    // The job's entries were listed from this reading itself.
    void listedHere() { m_everyListedFilePresent = true; }
    // The entries read share the names of `listed`, which outlives the reading.
    void shareNamesOnReading(const QList<FileEntry> *listed) { m_shareWith = listed; }

private:
    FileOperations &m_operations;
    OpenFolder m_folder;
    QList<FolderEntry> m_entries;
    int m_lockWaitMs;
    int m_error = 0;
    bool m_locked = false;
    bool m_read = false;
    bool m_everyListedFilePresent = false;
    const QList<FileEntry> *m_shareWith = nullptr;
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
// The folder is opened once and everything goes through that descriptor; the
// job is planned there by PlanJob, which every refusal comes from. The run
// holds the folder's exclusive run lock over plan and apply.
//
// Before its first rename the run is journaled in the settings' history, so
// that it can be undone; a run that can't be journaled is refused. Files it
// replaces go to the Trash.
//
// A job handed over (moved in) lets its entries go once the run is planned.
std::optional<RenameOutcome> RenameNow(RenameJob job, RenameObserver &observer, FileOperations &operations,
                                       const RunSettings &settings = {});
// The same run in a folder the caller has already opened (and perhaps
// locked and read, to list the job's files from that reading).
std::optional<RenameOutcome> RenameNow(RenameJob job, RenameObserver &observer, RunFolder &folder,
                                       FileOperations &operations, const RunSettings &settings);

namespace RefusalMessage {
// %1: why the journal could not be written.
inline constexpr CoreMessage kNotRecorded{
    QT_TRANSLATE_NOOP("CoreText", "The run could not be recorded, so nothing was renamed: %1")};
}
