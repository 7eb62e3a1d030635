/*
 * Holds one folder's file names as the rows of a Qt list model, kept as native bytes and turned
 * into text when a view asks. A load through setPath or read replaces the names, the folder's
 * identity and its reading inside one model reset, then clears the selection. folderChanged
 * compares the kept identity with the folder's present one. listedEntries passes the names and
 * selected row ranges to a snapshot, which builds its entries on first use.
 */
#include "models/filelistmodel.h"

#include <QFile>
#include <utility>

FileListModel::FileListModel(FileOperations &operations, QObject *parent)
    : QAbstractListModel(parent)
    , m_operations(operations)
    , m_selection(this)
{ }

bool FileListModel::setPath(const QString &path)
{
    // Listed before the reset begins, so a failure leaves the old path, names and selection in
    // place.
    FolderListing listing = ListFolder(path, m_pattern, m_operations, ShownNames::Dropped);
    if (listing.error != 0)
        return false;
    const bool changed = path != m_path;
    beginResetModel();
    m_path = path;
    m_names = namesOf(listing.files);
    m_folderIdentity = listing.identity;
    m_reading = std::move(listing.reading);
    endResetModel();
    m_selection.clear();
    if (changed)
        emit pathChanged(m_path);
    return true;
}

void FileListModel::setPattern(const QString &pattern, bool read)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    emit patternChanged(m_pattern);
    // Without `read`, the rows still follow the old pattern until the next load.
    if (read)
        refresh();
}

void FileListModel::refresh()
{
    read();
}

void FileListModel::read()
{
    beginResetModel();
    // The old list goes before the folder is read: a list of 100,000 files
    // needn't be held twice. The old names go and the new ones are gathered
    // where the folder is read, which may be off the window's thread: a
    // million names take a while either way.
    auto names = std::make_shared<QList<QByteArray>>(std::exchange(m_names, QList<QByteArray>()));
    auto reading = std::make_shared<FolderReading>(std::exchange(m_reading, FolderReading()));
    // Captures copies and shared pointers, not the model, whose own fields stay untouched while
    // this runs.
    const auto list = [path = m_path, pattern = m_pattern, names, reading, operations = &m_operations] {
        *names = QList<QByteArray>();
        *reading = FolderReading();
        FolderListing listing
            = path.isEmpty() ? FolderListing() : ListFolder(path, pattern, *operations, ShownNames::Dropped);
        *names = namesOf(listing.files);
        return listing;
    };
    // The reader must have run `list` to its end when it returns: `names` is emptied into the
    // model next.
    FolderListing listing = m_reader ? m_reader(list) : list();
    m_names = std::move(*names);
    m_folderIdentity = listing.identity;
    m_reading = std::move(listing.reading);
    endResetModel();
    m_selection.clear();
}

QList<QByteArray> FileListModel::namesOf(QList<ListedFile> &files)
{
    QList<QByteArray> names;
    names.reserve(files.size());
    for (ListedFile &file : files)
        names.append(std::move(file.nativeName));
    // The names were moved out, so the caller's list is spent; a fresh one releases its storage.
    files = QList<ListedFile>();
    return names;
}

bool FileListModel::folderChanged() const
{
    if (m_path.isEmpty())
        return false;
    const OpenFolder folder(m_operations, QFile::encodeName(m_path));
    // A folder that can't be opened counts as changed.
    return folder.error() != 0 || folder.identity() != m_folderIdentity;
}

bool FileListModel::isSelected(int row) const
{
    return m_selection.isRowSelected(row);
}

void FileListModel::selectAll()
{
    if (m_names.isEmpty())
        return;
    m_selection.select(QItemSelection(index(0), index(int(m_names.size()) - 1)), QItemSelectionModel::Select);
}

std::shared_ptr<const ListedEntries> FileListModel::listedEntries() const
{
    // Inclusive ranges, not single rows: selectAll on five files gives just (0, 4).
    QList<std::pair<int, int>> selectedRows;
    for (const QItemSelectionRange &range : m_selection.selection())
        selectedRows.append({range.top(), range.bottom()});
    return std::make_shared<const ListedEntries>(m_names, std::move(selectedRows));
}

ListedEntries::ListedEntries(QList<QByteArray> names, QList<std::pair<int, int>> selectedRows)
    : m_names(std::move(names))
    , m_selectedRows(std::move(selectedRows))
{ }

const QList<FileEntry> &ListedEntries::entries() const
{
    // Callers on several threads wait for one build, and the returned reference keeps naming the
    // same finished list.
    std::call_once(m_made, [this] {
        // The shown names are left out: made for every entry, they would
        // double what a job of 100,000 files holds.
        m_entries.reserve(m_names.size());
        for (const QByteArray &name : std::as_const(m_names))
            m_entries.append(FileEntry{QString(), false, name});
        for (const auto &[top, bottom] : std::as_const(m_selectedRows))
            for (int row = top; row <= bottom && row < m_entries.size(); ++row)
                m_entries[row].selected = true;
        // The entries hold the names now, so this second list can go.
        m_names = QList<QByteArray>();
    });
    return m_entries;
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return QVariant();
    // Bytes that aren't valid UTF-8 become replacement characters, so this text can't stand in for
    // the native name.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromUtf8(m_names[index.row()]);
    return QVariant();
}
