// The journal of one rename run: what it was about to do, written before the
// first rename so that an interrupted run can be finished or undone and a
// finished one undone, also by a later program.
#pragma once

#include "core/filesystem/fileoperations.h"
#include "core/filesystem/rareparts.h"
#include "core/records/planchecksum.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <variant>

// The file a change replaces: its name, its identity (see JournalChange),
// and the name it takes in the Trash's files folder.
struct JournalReplacement
{
    QByteArray name;
    quint64 inode = 0;
    QByteArray trashName;
    quint64 born = 0;
};

// One rename of the run. Names are single entries of the run's folder, exact bytes.
struct JournalChange
{
    QByteArray from;
    QByteArray to;
    // The file's identity by the run's rule (IdentityOf). By inode: the
    // entry's own inode (a link is not followed) and its birth time in
    // nanoseconds since 1970, 0 where the file system keeps none (and in
    // journals written before they were kept). By size and time: its size
    // and modification time.
    quint64 inode = 0;
    quint64 born = 0;
    // Set when the change replaces a file; few do, and a journal of a million
    // changes is read whole for an undo.
    RareParts<JournalReplacement> replacement;

    const QByteArray &replaced() const { return replacement->name; }
    quint64 replacedInode() const { return replacement->inode; }
    const QByteArray &trashName() const { return replacement->trashName; }
    quint64 replacedBorn() const { return replacement->born; }
};

enum class RunState {
    Running, // another program is carrying it out right now
    Interrupted, // stopped before its end: to be finished or undone
    Finished,
    Undone,
    PartlyUndone, // undone but for some files, which can still be undone
    Forgotten, // interrupted in a folder that is gone, and let go on the user's word
    NothingRenamed, // ended without renaming any file (every one failed): nothing to undo
    Damaged, // not a journal this program can read; left in place
};

struct RunRecord
{
    QString id; // the journal's file name without ".journal"
    int version = 2; // of the journal's format: 1 kept no birth times
    QDateTime started; // UTC, milliseconds
    QByteArray folder; // absolute path, exact bytes
    quint64 folderDevice = 0;
    quint64 folderInode = 0;
    quint64 folderBorn = 0; // nanoseconds since 1970, 0 when not known
    // How the files are known again. By size and time, the folder is known
    // by its path alone: its device and inode numbers change as the drive's do.
    IdentityRule identity = IdentityRule::Inode;
    QByteArray trashRoot; // the Trash that took replaced files, if any
    // The folder's volume and its path there, so that it is found where the
    // volume is mounted now (see VolumePlace); empty where not known.
    QByteArray volume;
    QByteArray volumePath;
    int steps = 1; // the steps of the run: each file's new name went through this many
    QList<JournalChange> changes;
    qsizetype fileCount = 0; // changes.size(), also known from the header alone

    RunState state = RunState::Interrupted;
    QDateTime ended; // when it was finished or undone
    qsizetype leftAfterUndo = 0; // files an undo could not restore
    qsizetype failedFiles = 0; // files a finished run could not rename (they kept their names)
    // Changes, by journal index, whose file to replace was gone when the run
    // came to it: nothing went to the Trash for them.
    QSet<qsizetype> nothingReplaced;
};

// Whether an undo may still give files of the run their old names.
inline bool canBeUndone(RunState state)
{
    return state == RunState::Finished || state == RunState::PartlyUndone;
}

// The text of a journal and back. The format is line-based text, one record a
// line, names percent-escaped so that any bytes survive; a checksum of the
// plan closes it, and markers for the run's end and its undo are appended after.
namespace RunJournalFormat {

QByteArray encodePlan(const RunRecord &run);

// Writes the same text a piece at a time, so that the text of a large plan is
// never held whole: `write` gets it in pieces of some tens of kilobytes, in
// order, and returns false when a piece could not be written.
class PlanWriter
{
public:
    using Sink = std::function<bool(QByteArrayView piece)>;

    // Writes the header of `run` (its changes are not read), which announces
    // `count` changes to follow.
    PlanWriter(const RunRecord &run, qsizetype count, Sink write);

    void add(const JournalChange &change);

    // Closes the plan with its checksum. False when a piece could not be
    // written or the changes added were not the number announced.
    bool finish();

private:
    void writeFull();
    void writeBuffer();

    Sink m_write;
    QByteArray m_buffer;
    QByteArray m_afterEnd; // the markers of the plan written after its end line
    PlanChecksum m_checksum;
    qsizetype m_count;
    qsizetype m_added = 0;
    bool m_ok = true;
};
QByteArray finishedMarker(const QDateTime &when);
// Before the finished marker of a run in which files failed: how many. A
// reader that doesn't know it passes over it.
QByteArray failedMarker(qsizetype failed);
// `left`: the files this undo could not restore (the run stays partly undone).
QByteArray undoneMarker(const QDateTime &when, qsizetype left);
QByteArray forgottenMarker(const QDateTime &when);
QByteArray nothingRenamedMarker(const QDateTime &when);
// Change `change` (its journal index) replaced nothing: its file in the way was gone.
QByteArray nothingReplacedMarker(qsizetype change);

// The whole journal, checked: every line well formed, the checksum right,
// every name a single entry of the folder. The reason when it isn't.
std::variant<RunRecord, QString> decode(const QByteArray &bytes);

// The same check of an open journal, read in pieces of bounded size; a file
// larger than any journal this program writes is damaged without being read.
// Without `keepChanges` the changes are checked and dropped, so that any
// journal is checked in little memory. A new name equal to one of
// `shareWith` shares its bytes: the list of the folder a run renamed holds
// its new names already, a million of them some 50 MB.
std::variant<RunRecord, QString> decodeFile(FileOperations &operations, int fd, qint64 size, bool keepChanges,
                                            const QList<QByteArray> *shareWith = nullptr);

// The most a journal may hold: some thousand bytes for each of a million
// files. A journal larger than this is damaged.
constexpr qint64 kMaxJournalBytes = qint64(1) << 30;

// What a listing shows, from the journal's head and tail alone (the plan in
// between is not read).
std::variant<RunRecord, QString> decodeSummary(const QByteArray &head, const QByteArray &tail);

// How much of a journal's start and end decodeSummary needs.
constexpr qsizetype kHeadBytes = 32768;
constexpr qsizetype kTailBytes = 4096;

// Where change number `change` (counted in the journal's order) of run `id`
// parks its file while a ring of renames goes round: hidden, and fixed, so
// that recovery after a crash still finds it.
QByteArray parkingName(const QString &id, qsizetype change);

// A name that stays inside its folder: not empty, ".", "..", and no "/" or NUL.
bool isEntryName(const QByteArray &name);

} // namespace RunJournalFormat
