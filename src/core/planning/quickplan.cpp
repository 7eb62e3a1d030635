#include "core/planning/quickplan.h"

#include "core/filesystem/casefold.h"
#include "core/filesystem/folderindex.h"
#include "core/naming/namehelpers.h"
#include "core/naming/numbertext.h"

#include <algorithm>
#include <climits>

namespace {

// Whether `name`, letter case ignored, starts with `foldedStart` (folded, ASCII).
bool startsWithFolded(const QByteArray &name, const QByteArray &foldedStart)
{
    if (name.size() >= foldedStart.size() && IsAscii(QByteArrayView(name).first(foldedStart.size()))) {
        for (qsizetype i = 0; i < foldedStart.size(); ++i)
            if (FoldAscii(name[i]) != foldedStart[i])
                return false;
        return true;
    }
    // Letters beyond ASCII may fold into ASCII ones (the Kelvin sign into k).
    return IsAscii(name) ? false : FolderIndex::fold(name).startsWith(foldedStart);
}

qsizetype extensionLength(QByteArrayView name)
{
    return name.size() - ExtensionStart(name);
}

// Read in place: a copy of each of a million names would count its
// references up and down, on memory the window's thread reads too.
qsizetype extensionLength(const FileEntry &entry)
{
    if (entry.nativeName.isEmpty())
        return extensionLength(entry.name.toUtf8());
    return extensionLength(QByteArrayView(entry.nativeName));
}

} // namespace

QuickPlan::QuickPlan(RenameJob job, JobReading reading)
    : m_job(std::move(job))
    , m_reading(std::move(reading))
    , m_composer(m_job, m_reading, m_job.entries.size())
{ }

std::shared_ptr<QuickPlan> QuickPlan::For(RenameJob job, JobReading reading, const QList<FolderEntry> &folderEntries,
                                          bool everyListedFilePresent)
{
    // Only one step of the design's new name with a counter: a chain's later
    // steps could make any name.
    if (job.steps.size() != 1)
        return nullptr;
    const RenamingTypeTraits &traits = job.firstStep().traits();
    if (!everyListedFilePresent || traits.shape != NameShape::NewNameCounter || !traits.advancesCounter)
        return nullptr;
    // Distinct numbers make distinct names (when the first counter reads as
    // the others do: see typedAsCounted); a counter that stops makes equal ones.
    // A counter that reaches its maximum stops there: only the full plan follows it.
    const std::optional<qint64> start = ConvertToInt32(job.startNumber);
    const qsizetype selected = SelectedCount(job.entries);
    const std::optional<qint64> last = start ? LastCounter(*start, selected) : std::nullopt;
    if (selected == 0 || !last || *last == kCounterMaximum)
        return nullptr;
    // Only a name that starts like the new names, letter case ignored, can be
    // one of them. Kept to the ASCII names it is sure of.
    const QByteArray newName = job.firstStep().newName.toUtf8();
    if (newName.isEmpty() || !IsAscii(newName))
        return nullptr;
    QByteArray foldedStart = newName;
    for (char &c : foldedStart)
        c = FoldAscii(c);
    for (const FolderEntry &entry : folderEntries)
        if (startsWithFolded(entry.name, foldedStart))
            return nullptr;

    std::shared_ptr<QuickPlan> plan(new QuickPlan(std::move(job), std::move(reading)));
    if (!plan->m_composer.typedAsCounted())
        return nullptr;
    const RenameJob &held = plan->m_job;
    const JobReading &read = plan->m_reading;
    plan->m_order = NumberedEntries(held, read);
    // The longest name: the widest counter (the first as typed, or the last)
    // with the longest old extension; a new one is in every composed name.
    qsizetype extension = 0;
    if (!traits.newExtension)
        for (const qsizetype i : plan->m_order)
            extension = std::max(extension, extensionLength(held.entries[i]));
    const qsizetype longest = std::max(plan->m_composer.nameAt(0, QByteArray()).size(),
                                       plan->m_composer.nameAt(selected - 1, QByteArray()).size());
    if (longest + extension > NAME_MAX)
        return nullptr;
    // A name the drive can't hold fails its file: only the full plan says so.
    if (read.driveNames != DriveNameRule::Any)
        for (qsizetype row = 0; row < selected; ++row)
            if (!DriveHoldsName(read.driveNames, plan->newName(row)))
                return nullptr;
    return plan;
}

QByteArray QuickPlan::newName(qsizetype row) const
{
    return m_composer.nameAt(row, m_job.entries[m_order[size_t(row)]].nativeBytes());
}

RenamePlan QuickPlan::takePlan()
{
    const qsizetype rows = size();
    QList<QByteArray> from;
    from.reserve(rows);
    for (const qsizetype i : m_order)
        from.append(m_job.entries[i].nativeBytes());
    m_job.entries = QList<FileEntry>();
    RenamePlan plan;
    plan.changes.reserve(rows);
    for (qsizetype row = 0; row < rows; ++row) {
        RenameChange change;
        change.index = int(entryAt(row));
        change.from = std::move(from[row]);
        change.to = m_composer.nameAt(row, change.from);
        plan.changes.append(std::move(change));
    }
    // A quick plan's counter counts all the way.
    plan.counterAfter = QString::number(*ConvertToInt32(m_job.startNumber) + rows);
    m_order = {};
    return plan;
}
