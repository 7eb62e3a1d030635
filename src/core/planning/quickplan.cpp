#include "core/planning/quickplan.h"

#include "core/filesystem/casefold.h"
#include "core/filesystem/folderindex.h"
#include "core/naming/namehelpers.h"
#include "core/naming/numbertext.h"

#include "core/filesystem/entrynames.h"

#include <algorithm>
#include <bit>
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

// The rows' new names by their folded names, to find two that are one name
// and a folder's name that is one of them.
class FoldedNames
{
public:
    explicit FoldedNames(qsizetype count)
        : m_table(size_t(std::bit_ceil(quint64(count) * 2 + 2)), Cell{0, -1})
    { }

    // False when a name folded alike is in already.
    bool insert(const QByteArray &name, qsizetype row, const std::vector<QByteArray> &names)
    {
        const quint32 hash = FolderIndex::foldedHash(name);
        for (size_t at = slotOf(hash);; at = (at + 1) & (m_table.size() - 1)) {
            Cell &cell = m_table[at];
            if (cell.row < 0) {
                cell = Cell{hash, qint32(row)};
                return true;
            }
            if (cell.hash == hash && FolderIndex::sameFolded(names[size_t(cell.row)], name))
                return false;
        }
    }

    // Whether a row other than those `own` accepts has a new name that folds like `name`.
    template<typename Own>
    bool takenByOther(const QByteArray &name, const std::vector<QByteArray> &names, const Own &own) const
    {
        const quint32 hash = FolderIndex::foldedHash(name);
        for (size_t at = slotOf(hash);; at = (at + 1) & (m_table.size() - 1)) {
            const Cell &cell = m_table[at];
            if (cell.row < 0)
                return false;
            if (cell.hash == hash && !own(cell.row) && FolderIndex::sameFolded(names[size_t(cell.row)], name))
                return true;
        }
    }

private:
    struct Cell // 8 bytes: the table of a million names stays in a few megabytes
    {
        quint32 hash;
        qint32 row;
    };

    // The hash's bits mixed, so that names alike but for their digits spread.
    size_t slotOf(quint32 hash) const
    {
        return size_t((quint64(hash) * 0x9e3779b97f4a7c15ull) >> 32) & (m_table.size() - 1);
    }

    std::vector<Cell> m_table;
};

} // namespace

std::shared_ptr<QuickPlan> QuickPlan::forEdit(RenameJob job, JobReading reading,
                                              const QList<FolderEntry> &folderEntries)
{
    if (reading.driveNames != DriveNameRule::Any)
        return nullptr;
    std::shared_ptr<QuickPlan> plan(new QuickPlan(std::move(job), std::move(reading)));
    const RenameJob &held = plan->m_job;
    plan->m_order = NumberedEntries(held, plan->m_reading);
    const qsizetype rows = plan->size();
    if (rows == 0)
        return nullptr;
    // Every file takes a new name of its own, a visible entry name, that no
    // other new name and no name of the folder but its own is, letter case
    // ignored: then nothing is taken, nothing chains, and every file is
    // simply renamed.
    std::vector<QByteArray> names;
    names.reserve(size_t(rows));
    FoldedNames folded(rows);
    for (qsizetype row = 0; row < rows; ++row) {
        const qsizetype entry = plan->entryAt(row);
        const QByteArray from = held.entries[entry].nativeBytes();
        QByteArray name = plan->m_composer.nameAt(row, from, entry);
        if (name.isEmpty() || name == from || !IsEntryName(name) || name.size() > NAME_MAX
            || (IsHiddenName(name) && !IsHiddenName(from)))
            return nullptr;
        names.push_back(std::move(name));
        if (!folded.insert(names.back(), row, names))
            return nullptr;
    }
    for (const FolderEntry &entry : folderEntries) {
        const auto isOwnName = [&](qsizetype row) {
            const FileEntry &file = held.entries[plan->entryAt(row)];
            return file.nativeName.isEmpty() ? entry.name == file.name.toUtf8() : entry.name == file.nativeName;
        };
        if (folded.takenByOther(entry.name, names, isOwnName))
            return nullptr;
    }
    plan->m_names = std::move(names); // composed once: an edit costs more than a counter
    return plan;
}

QuickPlan::QuickPlan(RenameJob job, JobReading reading)
    : m_job(std::move(job))
    , m_reading(std::move(reading))
    , m_composer(m_job, m_reading, m_job.entries.size())
{ }

std::shared_ptr<QuickPlan> QuickPlan::For(RenameJob job, JobReading reading, const QList<FolderEntry> &folderEntries,
                                          bool everyListedFilePresent)
{
    // Only one step: a chain's later steps could make any name.
    if (job.steps.size() != 1 || !everyListedFilePresent)
        return nullptr;
    const RenamingTypeTraits &traits = job.firstStep().traits();
    if (traits.shape == NameShape::Edited)
        return forEdit(std::move(job), std::move(reading), folderEntries);
    if (traits.shape != NameShape::NewNameCounter || !traits.advancesCounter)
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
    if (!m_names.empty())
        return m_names[size_t(row)];
    const qsizetype entry = m_order[size_t(row)];
    return m_composer.nameAt(row, m_job.entries[entry].nativeBytes(), entry);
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
        change.to
            = m_names.empty() ? m_composer.nameAt(row, change.from, change.index) : std::move(m_names[size_t(row)]);
        plan.changes.append(std::move(change));
    }
    // A quick plan's counter counts all the way, or stays where it was typed
    // for an edit, which writes none.
    plan.counterAfter = m_job.firstStep().traits().advancesCounter
        ? QString::number(*ConvertToInt32(m_job.startNumber) + rows)
        : m_composer.counterText();
    m_order = {};
    m_names = {};
    return plan;
}
