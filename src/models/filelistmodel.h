// The file list: a folder's plain files matching a pattern, in name order, with
// a selection. A model for a list view; it stays quick with 100,000 entries.
#pragma once

#include "core/filesystem/folderlisting.h"
#include "core/naming/renamejob.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// The list's entries and their selection as they were when taken. Taking one
// costs O(selected ranges); the entries themselves are made on first use, on
// whichever thread asks, and then kept.
class ListedEntries
{
public:
    ListedEntries(QList<QByteArray> names, QList<std::pair<int, int>> selectedRows);

    // Every entry with its selection flag, top to bottom. Cost, the first
    // time: O(n) plus the number of selected ranges.
    const QList<FileEntry> &entries() const;

private:
    mutable std::once_flag m_made;
    mutable QList<QByteArray> m_names;
    QList<std::pair<int, int>> m_selectedRows; // first and last row of each range
    mutable QList<FileEntry> m_entries;
};

class FileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Reads its folders through `operations`.
    explicit FileListModel(FileOperations &operations, QObject *parent = nullptr);

    QString path() const { return m_path; }
    // Lists another folder. A folder that can't be read is refused: returns
    // false and the list stays as it was.
    bool setPath(const QString &path);

    QString pattern() const { return m_pattern; }
    // A new pattern reads the folder again unless the caller refreshes next.
    void setPattern(const QString &pattern, bool read = true);

    // Reads the folder again; the selection is cleared. A folder that has
    // gone since gives an empty list. Cost: one folder read and a sort.
    void refresh();

    // How the folder is read: `read` is called through `reader`, which may
    // run it on another thread (the window keeps drawing during a long
    // read); none: on the caller's thread.
    using ListingReader = std::function<FolderListing(const std::function<FolderListing()> &read)>;
    void setListingReader(ListingReader reader) { m_reader = std::move(reader); }

    // The folder the list was read from, told apart from any other folder
    // that may later be at the same path.
    FileIdentity folderIdentity() const { return m_folderIdentity; }
    // True when the path no longer leads to the folder the list was read from.
    bool folderChanged() const;

    int count() const { return int(m_names.size()); }
    // The file's exact bytes; its shown name is made from them when asked.
    const QByteArray &nativeName(int row) const { return m_names[row]; }
    // Every file's bytes, top to bottom.
    const QList<QByteArray> &nativeNames() const { return m_names; }
    ListedFile file(int row) const { return {QString::fromUtf8(m_names[row]), m_names[row]}; }
    bool isSelected(int row) const;
    QItemSelectionModel *selectionModel() { return &m_selection; }

    // Selects every entry as one range: O(1), whatever the length.
    void selectAll();

    // Every entry with its selection flag, top to bottom. Cost: O(n) plus the
    // number of selected ranges.
    QList<FileEntry> entries() const { return listedEntries()->entries(); }
    // The same, to be made later: O(selected ranges) now.
    std::shared_ptr<const ListedEntries> listedEntries() const;
    // Every entry of the folder as the list's last reading found them, for a
    // plan of the list's files that needn't read the folder again; the list
    // holds them only until they are taken. Empty when taken already.
    FolderReading takeReading() { return std::exchange(m_reading, FolderReading()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    void pathChanged(const QString &path);
    void patternChanged(const QString &pattern);

private:
    void read();
    static QList<QByteArray> namesOf(QList<ListedFile> &files);

    FileOperations &m_operations; // the list only reads
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    // Only the bytes of each name: a list of 100,000 files would take half as
    // much again with every shown name kept beside them.
    QList<QByteArray> m_names;
    FileIdentity m_folderIdentity;
    FolderReading m_reading;
    QItemSelectionModel m_selection;
    ListingReader m_reader;
};
