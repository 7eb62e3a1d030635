/*
 * Keeps the rows of a planned preview and gives each one's entry, status and new name. The rows
 * come in one of two ways: append() packs finished changes one at a time, or takeQuickPlan()
 * shares a plan whose rows are worked out on request. rowAt() and newName() test `quick` first, so
 * callers needn't know which kind they read.
 */
#include "models/previewrows.h"

void PreviewRows::clearRows()
{
    quick.reset();
    rows.clear();
    nameBlocks.clear();
    rare.clear();
    counts = {};
}

void PreviewRows::append(RenameChange &&change)
{
    const ChangeStatus shown = StatusOf(change);
    ++counts[size_t(shown)];
    Row row{0,     qint32(change.index),  change.underscores,     0,
            false, quint8(change.status), quint8(change.takenBy), quint8(shown)};
    const qsizetype length = change.to.size();
    // A name that doesn't fit starts a new block, so none is split and storedName() can return one
    // view.
    if (nameBlocks.isEmpty() || nameBlocks.constLast().size() + length > kBlockSize) {
        nameBlocks.append(QByteArray());
        nameBlocks.last().reserve(kBlockSize);
    }
    // Block number and place in one value: 10 bytes into the second block is 65536 + 10 = 65546,
    // which storedName() takes apart again with / and %.
    const qsizetype offset = (nameBlocks.size() - 1) * kBlockSize + nameBlocks.constLast().size();
    row.nameAside = length > 255 || offset > qsizetype(UINT32_MAX);
    if (!row.nameAside) {
        row.nameOffset = quint32(offset);
        row.nameLength = quint8(length);
        nameBlocks.last().append(change.to);
    }
    if (row.nameAside || !change.replaces().isEmpty() || !change.reason().isEmpty())
        rare.insert(qsizetype(rows.size()),
                    Rare{row.nameAside ? std::move(change.to) : QByteArray(), change.replaces(), change.reason()});
    rows.push_back(row);
}

// `plan` is a share of its own, so clearRows() can drop `quick` first even if both are the same
// plan.
void PreviewRows::takeQuickPlan(std::shared_ptr<const QuickPlan> plan)
{
    clearRows();
    counts[size_t(ChangeStatus::Renamed)] = int(plan->size());
    quick = std::move(plan);
}

PreviewRows::Row PreviewRows::rowAt(qsizetype at) const
{
    if (!quick)
        return rows[size_t(at)];
    Row row;
    row.entry = qint32(quick->entryAt(at));
    row.status = quint8(RenameChange::Status::Planned);
    row.shownStatus = quint8(ChangeStatus::Renamed);
    return row;
}

QByteArray PreviewRows::newName(qsizetype at) const
{
    return quick ? quick->newName(at) : storedName(rows[size_t(at)], at).toByteArray();
}

// The view points into this object's own names and is good only until they change; newName()
// copies it.
QByteArrayView PreviewRows::storedName(const Row &row, qsizetype at) const
{
    if (row.nameAside) {
        const auto it = rare.constFind(at);
        return it == rare.cend() ? QByteArrayView() : QByteArrayView(it->to);
    }
    return QByteArrayView(nameBlocks[row.nameOffset / kBlockSize].constData() + row.nameOffset % kBlockSize,
                          row.nameLength);
}

RenameChange PreviewRows::change(qsizetype at) const
{
    const Row row = rowAt(at);
    RenameChange c;
    c.index = row.entry;
    c.from = entries[row.entry].nativeBytes();
    c.to = newName(at);
    c.status = RenameChange::Status(row.status);
    c.takenBy = RenameChange::TakenBy(row.takenBy);
    c.underscores = row.underscores;
    if (const auto it = rare.constFind(at); it != rare.cend()) {
        c.setReplaces(it->replaces);
        c.setReason(it->reason);
    }
    return c;
}
