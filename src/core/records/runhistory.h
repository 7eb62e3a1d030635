// The folder of run journals: one file per run, the newest kept, each locked
// by the program that acts on it so that two programs never mix them up.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/records/runjournal.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <variant>

// A journal open for one program to act on: the run is carried out, finished
// or undone while this lives. Its lock goes when it is destroyed or the
// program ends, however it ends.
class JournalFile
{
public:
    JournalFile(JournalFile &&other) noexcept = default;
    JournalFile &operator=(JournalFile &&other) noexcept = default;
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    const RunRecord &run() const { return m_run; }
    // The operations the journal was opened with; undoing or finishing the run uses them too.
    FileOperations &operations() const { return *m_operations; }

    // Append the marker. The reason on failure. The undo marker is flushed
    // to disk; the finished marker is not: the renames it records aren't
    // either, and should both be lost to a crash, the run shows as interrupted
    // and recovery finds each file by its inode.
    // `failed`: how many files failed and kept their names.
    std::optional<QString> markFinished(qsizetype failed = 0);
    // Instead of markFinished when every file failed: the run did nothing, and
    // is never what an undo picks.
    std::optional<QString> markNothingRenamed();
    // Change `change` (its journal index) replaced nothing after all.
    std::optional<QString> markNothingReplaced(qsizetype change);
    // `left`: the files not restored; with some left the run stays partly undone.
    std::optional<QString> markUndone(qsizetype left);
    std::optional<QString> markForgotten();

private:
    friend class RunHistory;
    JournalFile(FileOperations &operations, UniqueFd fd, RunRecord run);
    std::optional<QString> append(const QByteArray &marker, bool flush);
    // Appends the marker and takes the state it records.
    std::optional<QString> mark(const QByteArray &marker, bool flush, RunState state, const QDateTime &when);

    FileOperations *m_operations;
    UniqueFd m_fd;
    RunRecord m_run;
};

class RunHistory
{
public:
    // Journals older than the newest this many are removed when a run is
    // recorded; interrupted and unreadable ones stay.
    static constexpr int kKeptRuns = 50;

    // Every journal is read and written through `operations`, and runs
    // recorded or opened here are carried out, undone and finished through
    // them too. They outlive the history.
    RunHistory(QString folder, FileOperations &operations);

    FileOperations &operations() const { return *m_operations; }

    // $XDG_STATE_HOME/<product>/runs, by default under ~/.local/state.
    static QString folderFor(const QString &productName);
    QString folder() const { return m_folder; }

    struct Entry
    {
        QString fileName; // inside folder()
        RunRecord run; // the summary: no changes are read
        QString problem; // why a Damaged journal can't be used
    };
    enum class Check {
        Summary, // a journal's head and tail alone: a few KB read per journal
        Whole, // every journal read through and checked, in bounded pieces
    };
    // Every journal, newest first. A file that is not a journal of this
    // program (a copy, a pipe, one that fails its check) is listed Damaged,
    // with its problem. `problem` gets the reason when the folder exists but
    // can't be read; no folder at all means no runs.
    QList<Entry> list(Check check = Check::Summary, QString *problem = nullptr) const;

    // Writes the journal of a run about to start, flushed to disk with its
    // folder, and holds it as running. Fills in run.id; the journal file then
    // holds the run's summary, its changes being on disk. Removes journals
    // past the newest kKeptRuns. The reason when it can't be recorded.
    std::variant<JournalFile, QString> record(RunRecord run) const;
    // The same for a plan too large to hold twice: `run` holds no changes;
    // `writeChanges` adds the run's `count` changes to the writer, in order,
    // as it makes them.
    std::variant<JournalFile, QString>
    record(RunRecord run, qsizetype count,
           const std::function<void(RunJournalFormat::PlanWriter &writer)> &writeChanges) const;

    // Opens the run `id` to finish or undo it: read whole, checked, and locked.
    // The reason when it can't be (no such run, damaged, in use). Its new
    // names share the bytes of equal names of `shareWith` (the folder's list).
    std::variant<JournalFile, QString> open(const QString &id, const QList<QByteArray> *shareWith = nullptr) const;

    // Reads the run `id` whole and checked, without taking it in hand.
    std::variant<RunRecord, QString> read(const QString &id) const;

    // The newest run that can be undone (finished or partly undone) and
    // passes its whole check, which a damaged journal never does; empty when
    // there is none. `problem` as for list(). With `usable`, runs it turns
    // down are passed over; it is handed the run without its changes
    // (fileCount tells how many).
    QString newestUndoable(QString *problem = nullptr,
                           const std::function<bool(const RunRecord &)> &usable = nullptr) const;

private:
    void prune() const;
    // Opens the journal of run `id`; ENOENT for an id this program never gives.
    int openJournal(const QString &id, int flags, UniqueFd &fd, struct stat &st) const;

    FileOperations *m_operations;
    QString m_folder;
    // Journals checked whole by newestUndoable, kept while each stays as it
    // was (inode, size, modification time); shared by copies of the history.
    struct CheckedJournals;
    std::shared_ptr<CheckedJournals> m_checked;
};
