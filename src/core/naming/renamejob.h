// The records of one rename run: its inputs, one planned change per entry, and its outcome.
#pragma once

#include "core/filesystem/drivenames.h"
#include "core/filesystem/fileoperations.h"
#include "core/filesystem/rareparts.h"
#include "core/naming/renamestep.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// One entry of the visible file list.
struct FileEntry
{
    QString name; // the name as listed, without folder; may be left empty when nativeName is set
    bool selected = false;
    QByteArray nativeName; // the exact bytes on disk; empty means name in UTF-8

    QByteArray nativeBytes() const { return nativeName.isEmpty() ? name.toUtf8() : nativeName; }
    QString shownName() const { return name.isEmpty() ? QString::fromUtf8(nativeName) : name; }
};
Q_DECLARE_TYPEINFO(FileEntry, Q_RELOCATABLE_TYPE); // moved as bytes when a list grows

// How many of the entries are selected.
inline qsizetype SelectedCount(const QList<FileEntry> &entries)
{
    return std::count_if(entries.cbegin(), entries.cend(), [](const FileEntry &e) { return e.selected; });
}

// The order in which a run numbers its files: by name (the list's order), by
// the date each photo was taken, or by modification time.
enum class NumberOrder { Name, Taken, Modified };

// Where a file's date came from.
enum class DateSource { Taken, Modified, None };

// The date a file is numbered by.
struct FileDate
{
    qint64 nanoseconds = 0; // since 1970, UTC
    DateSource source = DateSource::None; // None: no date could be read; the file keeps its place by name
};

// What a name pattern may say of one file beyond its name, read before the plan.
struct FileFacts
{
    std::optional<qint64> taken; // nanoseconds since 1970, UTC; none: the photo says nothing
    qint64 modified = 0; // nanoseconds since 1970, UTC
    QString camera; // the camera's model, empty when there is none
    // A song's tags, a document's title and author, a photo's keys, by their
    // field's key ("artist", "exif:Exif.Photo.LensModel"); absent: the file has none.
    QHash<QString, QString> details;
};

// The inputs of one run, read once when it starts.
struct RenameJob
{
    // The run's steps in the order they apply; never empty. One step is the
    // run of one renaming type.
    std::vector<RenameStep> steps = std::vector<RenameStep>(1);
    QString startNumber; // as typed
    bool padNumbers = true;
    bool rememberStartNumber = false;
    bool dontOverwrite = true;
    bool filterOn = false;
    QString filterExtension;
    QString folder; // as shown
    QByteArray nativeFolder; // the path's exact bytes; empty means folder in the file name encoding
    // The folder the entries were listed from; a run in any other folder at
    // that path is refused. None: whatever folder is there now.
    std::optional<FileIdentity> listedFolder;
    QList<FileEntry> entries;
    NumberOrder numberBy = NumberOrder::Name;
    // How far the camera's clock was off, in seconds: added to every date
    // taken before it numbers a file or a pattern writes it.
    qint64 timeShift = 0;

    RenameStep &firstStep() { return steps.front(); }
    const RenameStep &firstStep() const { return steps.front(); }

    QByteArray folderPath() const { return nativeFolder.isEmpty() ? QFile::encodeName(folder) : nativeFolder; }
};

// What planning reads for a job before it names the files, kept apart from
// the job, which planning only reads.
struct JobReading
{
    // The order the files are numbered in: the job's, or by name when no
    // step writes the counter (then the order changes no name).
    NumberOrder numberBy = NumberOrder::Name;
    // The selected entries' indices in the order they are numbered, worked
    // out from numberBy and the files' dates; empty: the list's order.
    std::vector<qsizetype> numberingOrder;
    // Name From a Pattern: the facts its steps' fields need, by entry index
    // (none when they need none), and the folder's own name.
    std::shared_ptr<const std::vector<FileFacts>> facts;
    QByteArray folderName;
    // The names the folder's drive can hold.
    DriveNameRule driveNames = DriveNameRule::Any;
};

// The job's selected entries' indices in the order they are numbered.
inline std::vector<qsizetype> NumberedEntries(const RenameJob &job, const JobReading &reading)
{
    if (!reading.numberingOrder.empty())
        return reading.numberingOrder;
    std::vector<qsizetype> numbered;
    numbered.reserve(size_t(SelectedCount(job.entries)));
    for (qsizetype i = 0; i < job.entries.size(); ++i)
        if (job.entries[i].selected)
            numbered.push_back(i);
    return numbered;
}

// One selected entry's change: planned first, then carried out or failed.
// Shared by the run, the command line's report and any preview.
struct RenameChange
{
    enum class Status : quint8 {
        Planned, // computed, not yet carried out
        Unchanged, // the new name is the current name: nothing to do
        Renamed, // carried out
        Failed, // skipped: the file keeps its old name; see reason
    };

    // What held the composed name when it was taken, so the change got underscores.
    enum class TakenBy : quint8 {
        Nothing, // the composed name was free (or is replaced)
        Folder,
        HiddenEntry, // a dot-file
        SpecialEntry, // a socket, device, pipe or dangling link
        SelectedFile, // another file of this run, before or after its own rename
        OtherFile, // a plain file this run does not rename
    };

    // Small fields together: a plan holds one change per selected file.
    QByteArray from; // current name, exact bytes
    QByteArray to; // new name, exact bytes (empty when no name could be made)
    quint64 inode = 0; // the file's own inode as the plan read it, 0 when not known
    int index = -1; // position in the job's entry list
    Status status = Status::Planned;
    TakenBy takenBy = TakenBy::Nothing;
    quint16 underscores = 0; // how many "_" freed the name; `to` without them is the composed name

    // The name of a file this change replaces, if any.
    const QByteArray &replaces() const { return m_rare->replaces; }
    void setReplaces(const QByteArray &name)
    {
        if (m_rare || !name.isEmpty())
            rare().replaces = name;
    }
    // Why it failed, for the user.
    const QString &reason() const { return m_rare->reason; }
    void setReason(const QString &reason)
    {
        if (m_rare || !reason.isEmpty())
            rare().reason = reason;
    }

    static QString displayName(const QByteArray &native) { return QString::fromUtf8(native); }

private:
    struct Rare
    {
        QByteArray replaces;
        QString reason;
    };
    Rare &rare() { return m_rare.make(); }

    RareParts<Rare> m_rare; // a million changes hold 40 MB less than with both fields inline
};
Q_DECLARE_TYPEINFO(RenameChange, Q_RELOCATABLE_TYPE); // moved as bytes when a list grows

// What the run hands back to the window, and what it did.
struct RenameOutcome
{
    QString filterExtensionAfter;
    QString startNumberAfter;
    QList<RenameChange> changes; // one per selected entry, in list order
    // Numbered by date: the date each entry was numbered by, by entry index.
    std::vector<FileDate> dates;
    // Set when the files were renamed but the run's journal could not be
    // marked finished: why. The run then shows as interrupted with every file
    // at its new name, which never blocks its folder.
    QString recordProblem;

    bool anyFailed() const
    {
        for (const RenameChange &c : changes)
            if (c.status == RenameChange::Status::Failed)
                return true;
        return false;
    }
};
