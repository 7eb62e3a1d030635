/*
 * Sorts one planned change into a status and builds the words shown for it. ChangeNote branches on
 * what StatusOf answers, so the note can't contradict the status. A note about a taken name goes
 * through ComposedName, which works back from the final name to the one first wanted.
 */
#include "core/planning/changestatus.h"

#include "core/filesystem/coretext.h"
#include "core/naming/namehelpers.h"

#include <QCoreApplication>

namespace {

// What a change says about the file it replaces, which the run moves to the Trash.
QString replacementNote(const RenameChange &change)
{
    if (change.replaces().isEmpty())
        return QString();
    return CoreText::tr("replaces %1 (moved to the Trash)").arg(RenameChange::displayName(change.replaces()));
}

QString takenNote(const RenameChange &change)
{
    // The name shown is the one that was wanted, not change.to, which already carries the
    // underscores: for Trip001_.jpg with one underscore the note speaks of Trip001.jpg.
    const QString name = RenameChange::displayName(ComposedName(change));
    switch (change.takenBy) {
    case RenameChange::TakenBy::Folder:
        return CoreText::tr("%1 is taken by a folder").arg(name);
    case RenameChange::TakenBy::HiddenEntry:
        return CoreText::tr("%1 is taken by a hidden file").arg(name);
    case RenameChange::TakenBy::SpecialEntry:
        return CoreText::tr("%1 is taken by a special file").arg(name);
    case RenameChange::TakenBy::SelectedFile:
        return CoreText::tr("%1 is taken by another selected file").arg(name);
    case RenameChange::TakenBy::OtherFile:
    case RenameChange::TakenBy::Nothing:
        break;
    }
    // Also reached when no holder is recorded, so the note is never empty.
    return CoreText::tr("%1 is taken by another file").arg(name);
}

} // namespace

ChangeStatus StatusOf(const RenameChange &change)
{
    // Failure is settled before the replaced name is looked at, so a failed change isn't reported
    // as replacing a file. Planned and Renamed are treated alike.
    switch (change.status) {
    case RenameChange::Status::Failed:
        return ChangeStatus::CannotRename;
    case RenameChange::Status::Unchanged:
        return ChangeStatus::Unchanged;
    case RenameChange::Status::Planned:
    case RenameChange::Status::Renamed:
        break;
    }
    // A replaced file outweighs underscores: a change with both counts as Replaces, and its note
    // tells of the Trash instead of the taken name.
    if (!change.replaces().isEmpty())
        return ChangeStatus::Replaces;
    return change.underscores > 0 ? ChangeStatus::GetsUnderscores : ChangeStatus::Renamed;
}

QString StatusKey(ChangeStatus status)
{
    switch (status) {
    case ChangeStatus::Renamed:
        return QStringLiteral("renamed");
    case ChangeStatus::Unchanged:
        return QStringLiteral("unchanged");
    case ChangeStatus::GetsUnderscores:
        return QStringLiteral("underscores");
    case ChangeStatus::Replaces:
        return QStringLiteral("replaces");
    case ChangeStatus::CannotRename:
        break;
    }
    return QStringLiteral("failed");
}

QString StatusText(ChangeStatus status)
{
    switch (status) {
    case ChangeStatus::Renamed:
        return CoreText::tr("renamed");
    case ChangeStatus::Unchanged:
        return CoreText::tr("unchanged");
    case ChangeStatus::GetsUnderscores:
        return CoreText::tr("gets underscores");
    case ChangeStatus::Replaces:
        return CoreText::tr("replaces a file");
    case ChangeStatus::CannotRename:
        break;
    }
    return CoreText::tr("can't be renamed");
}

QString ChangeNote(const RenameChange &change)
{
    switch (StatusOf(change)) {
    case ChangeStatus::GetsUnderscores:
        return takenNote(change);
    case ChangeStatus::Replaces:
        return replacementNote(change);
    case ChangeStatus::CannotRename:
        return change.reason();
    case ChangeStatus::Renamed:
    case ChangeStatus::Unchanged:
        break;
    }
    return QString();
}

QByteArray ComposedName(const RenameChange &change)
{
    // Each "_" went in just before the last dot, or at the end without one.
    const qsizetype end = ExtensionStart(change.to);
    // The cap keeps end - count from going below zero. For Trip001__.jpg with two underscores, end
    // is 9 and the two bytes from 7 on go, leaving Trip001.jpg.
    const qsizetype count = std::min<qsizetype>(change.underscores, end);
    QByteArray name = change.to;
    name.remove(end - count, count);
    return name;
}
