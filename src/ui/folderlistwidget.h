// The folder list: the current folder's ancestors from the drive's root down,
// then its sub-folders (hidden ones left out) in name order. Opening an entry
// asks for that folder; the owner decides whether it becomes current.
#pragma once

#include <QListWidget>

class FolderListWidget : public QListWidget
{
    Q_OBJECT

public:
    // Each entry's folder path, and its depth below the root (icon and name
    // are indented together by it).
    static constexpr int PathRole = Qt::UserRole;
    static constexpr int DepthRole = Qt::UserRole + 1;

    explicit FolderListWidget(QWidget *parent = nullptr);

    // Shows `folder` below the root `root`. Cost: one read of the folder.
    void showFolder(const QString &root, const QString &folder);
    QString folder() const { return m_folder; }

signals:
    void folderOpened(const QString &path);

private:
    QString m_folder;
};
