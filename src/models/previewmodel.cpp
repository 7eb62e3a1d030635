/*
 * Shows a rename plan as a table whose rows are made elsewhere and swapped in whole. Jobs go to
 * the planner, which answers by signals: show() puts the new rows into m_shown, then updated()
 * tells the listeners. Counts, notes and cells are read from that one shared object, which is
 * never null, so they agree with each other; only the date progress is kept beside it. Replaced
 * rows go back to the planner, whose worker frees them.
 */
#include "models/previewmodel.h"

#include "core/naming/namecomposer.h"

#include <QDateTime>
#include <algorithm>

PreviewModel::PreviewModel(FileOperations &operations, const RunHistory *history, QObject *parent)
    : QAbstractTableModel(parent)
    , m_shown(std::make_shared<const PreviewRows>())
    , m_planner(operations, history)
{
    // The planner emits rowsPlanned before jobDone, so the new rows are in place by the time
    // updated() goes out.
    connect(&m_planner, &PreviewPlanner::rowsPlanned, this, &PreviewModel::show);
    connect(&m_planner, &PreviewPlanner::jobDone, this, &PreviewModel::updated);
    connect(&m_planner, &PreviewPlanner::pendingChanged, this, [this](bool pending) {
        // Reset once a job ends, so the next one starts with a total of 0 and progressText() stays
        // empty until its own first report, instead of showing the last job's numbers.
        if (!pending)
            m_datesRead = m_datesToRead = 0;
        emit pendingChanged(pending);
    });
    connect(&m_planner, &PreviewPlanner::readingDates, this, [this](qsizetype done, qsizetype total) {
        m_datesRead = done;
        m_datesToRead = total;
        emit progressChanged();
    });
}

QString PreviewModel::progressText() const
{
    if (!isPending() || m_datesToRead == 0)
        return QString();
    return tr("Reading dates… %L1 of %L2").arg(m_datesRead).arg(m_datesToRead);
}

PreviewModel::~PreviewModel() = default;

void PreviewModel::setJob(const RenameJob &job)
{
    m_planner.setJob(job);
}

void PreviewModel::setJob(const RenameJob &job, std::shared_ptr<const ListedEntries> entries, FolderReading reading)
{
    m_planner.setJob(job, std::move(entries), std::move(reading));
}

void PreviewModel::clear(std::shared_ptr<const ListedEntries> entries)
{
    m_planner.clear(std::move(entries));
}

void PreviewModel::show(std::shared_ptr<const PreviewRows> rows)
{
    std::shared_ptr<const PreviewRows> previous;
    const qsizetype n = rows->size();
    // dataChanged needs at least one row, so an empty result takes the reset branch, as does a new
    // length or message. With 12 rows before and after, cells (0, 0) to (11, 3) are reported, and
    // the view keeps its selection and scroll position.
    if (n > 0 && n == m_shown->size() && rows->message == m_shown->message) {
        // Same rows, new names: the view repaints only what it shows.
        previous = std::exchange(m_shown, std::move(rows));
        emit dataChanged(index(0, 0), index(int(n) - 1, ColumnCount - 1));
    } else {
        beginResetModel();
        previous = std::exchange(m_shown, std::move(rows));
        endResetModel();
    }
    // Let go only after the view has been told of the new rows; freeing many rows here would hold
    // up the window.
    m_planner.dispose(std::move(previous));
}

QString PreviewModel::message() const
{
    return m_shown->message;
}

int PreviewModel::count(ChangeStatus status) const
{
    return m_shown->counts[size_t(status)];
}

RenameChange PreviewModel::change(int row) const
{
    return m_shown->change(row);
}

QString PreviewModel::nameAfterSteps(int row, int steps) const
{
    // The rows carry a chain only when the job has more than one step.
    const PreviewRows::Chain *chain = m_shown->chain.get();
    if (!chain || row < 0 || row >= rowCount())
        return QString();
    const qsizetype entry = m_shown->rowAt(row).entry;
    // Rows are in list order; the counter goes by the numbering order.
    qsizetype position = row;
    // The order holds list entries, not rows; an empty one means the rows are numbered as they
    // stand. With entries 2, 5 and 7 selected and the order 7, 2, 5, row 0 is entry 2, found at
    // position 1, so it gets the second counter.
    if (const std::vector<qsizetype> &order = chain->reading.numberingOrder; !order.empty())
        position = std::find(order.cbegin(), order.cend(), entry) - order.cbegin();
    // The chain's job is stored without its entries, so their number and the name's bytes come
    // from the rows' own list.
    const NameComposer composer(chain->job, chain->reading, m_shown->entries.size());
    return RenameChange::displayName(
        composer.nameAt(position, m_shown->entries[entry].nativeBytes(), entry, steps));
}

QString PreviewModel::summary() const
{
    if (!m_shown->planned || !m_shown->message.isEmpty())
        return QString();
    const auto part = [this](ChangeStatus status, const QString &one, const QString &many) {
        const int n = count(status);
        // A count of 0 gives an empty text, which removeAll() drops below, so the summary names
        // only what occurs.
        return n == 0 ? QString() : (n == 1 ? one : many).arg(n);
    };
    QStringList parts = {
        part(ChangeStatus::Renamed, tr("%1 renamed"), tr("%1 renamed")),
        part(ChangeStatus::Unchanged, tr("%1 unchanged"), tr("%1 unchanged")),
        part(ChangeStatus::GetsUnderscores, tr("%1 gets underscores"), tr("%1 get underscores")),
        part(ChangeStatus::Replaces, tr("%1 replaces a file"), tr("%1 replace files")),
        part(ChangeStatus::CannotRename, tr("%1 can't be renamed"), tr("%1 can't be renamed")),
    };
    parts.removeAll(QString());
    const QString selected = tr("%1 selected").arg(m_shown->size());
    return parts.isEmpty()
        ? selected
        : tr("%1: %2", "how many are selected: what happens to them").arg(selected, parts.join(QStringLiteral(", ")));
}

// The date in local time, to the second, and where it came from.
QString PreviewModel::dateText(const FileDate &date) const
{
    if (date.source == DateSource::None)
        return tr("No date: numbered after the dated files");
    // The division drops what is below a millisecond and the format drops the rest of the second:
    // 1,999,999,999 ns become 1999 ms, shown as second 01.
    const QString when
        = QDateTime::fromMSecsSinceEpoch(date.nanoseconds / 1000000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (date.source == DateSource::Taken)
        return tr("%1, taken").arg(when);
    // The source is neither None nor Taken here, so under numbering by date taken this file fell
    // back to its modification time.
    if (m_shown->numberBy == NumberOrder::Taken)
        return tr("%1, modified (no date taken in the file)").arg(when);
    return tr("%1, modified").arg(when);
}

// The status with its note; a file named with its modification time where
// the pattern asked for the date taken is told so.
QString PreviewModel::statusText(int at, const PreviewRows::Row &row) const
{
    const auto status = ChangeStatus(row.shownStatus);
    QString text = StatusText(status);
    text[0] = text[0].toUpper();
    QStringList notes;
    if (status != ChangeStatus::Renamed && status != ChangeStatus::Unchanged)
        notes.append(ChangeNote(m_shown->change(at)));
    // takenFacts is set only when a step's pattern needs the date taken, and it is indexed by list
    // entry, not by row. A file that can't be renamed keeps its name, so the note would not apply
    // to it.
    if (status != ChangeStatus::CannotRename && m_shown->takenFacts
        && size_t(row.entry) < m_shown->takenFacts->size() && !(*m_shown->takenFacts)[size_t(row.entry)].taken)
        notes.append(tr("{taken} is the modification time (no date taken in the file)"));
    // An empty note would leave a colon or semicolon with nothing beside it.
    notes.removeAll(QString());
    return notes.isEmpty()
        ? text
        : tr("%1: %2", "a file's status: its notes").arg(text, notes.join(tr("; ", "between notes")));
}

int PreviewModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_shown->size());
}

int PreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown->size() || index.column() >= ColumnCount)
        return QVariant();
    // Fetched for each request: after a quick plan the rows are made only as the view asks for
    // them.
    const PreviewRows::Row row = m_shown->rowAt(index.row());
    const auto status = ChangeStatus(row.shownStatus);
    if (role == StatusRole)
        return int(status);
    // The tooltip repeats the cell's text, so a name cut short by a narrow column can still be
    // read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (index.column()) {
    case CurrentNameColumn:
        return m_shown->entries[row.entry].shownName();
    case NewNameColumn:
        return QString::fromUtf8(m_shown->newName(index.row()));
    case DateColumn:
        // Dates are kept by list entry too; when the files aren't numbered by date the cell stays
        // empty.
        return size_t(row.entry) < m_shown->dates.size() ? dateText(m_shown->dates[size_t(row.entry)]) : QVariant();
    default:
        return statusText(index.row(), row);
    }
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers are left to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case CurrentNameColumn:
        return tr("Current Name");
    case NewNameColumn:
        return tr("New Name");
    case DateColumn:
        return tr("Numbered By");
    case StatusColumn:
        return tr("Status");
    default:
        return QVariant();
    }
}
