// The file selection panel without widgets: drive, folder, file list and file
// filter, their chained reactions and the settings each one stores.
#pragma once

#include "core/filesystem/answeringfolder.h"
#include "models/drivelist.h"
#include "models/filelistmodel.h"
#include "settings/settingsaccess.h"

#include <QObject>

class FileSelectionPanel : public QObject
{
    Q_OBJECT

public:
    // Kept in English, as stored; the window shows it in the user's language.
    static inline const QString kFilterPlaceholder = QStringLiteral(QT_TRANSLATE_NOOP("CoreText", "Choose or Type"));

    // Starts at the start folder's drive and folder, pattern "*.*", filter off.
    // The file list reads its folders through `operations`.
    FileSelectionPanel(FileOperations &operations, SettingsAccess &settings, DriveList drives,
                       const QString &startFolder, QObject *parent = nullptr);

    // Drive list. Choosing another drive moves the folder list to that
    // drive's current folder, then stores "Drive". Returns false, changing
    // nothing, for a drive that isn't listed or whose folders can't be read.
    const DriveList &driveList() const { return m_drives; }
    int driveIndex() const { return m_drive; }
    QString driveText() const;
    bool setDrive(const QString &text);

    // Folder list. Opening another folder moves the file list there, then
    // stores "Dir". Returns false, changing nothing, for a folder that can't be read.
    QString dirPath() const { return m_dirPath; }
    bool setDirPath(const QString &path);

    FileListModel *fileList() { return &m_files; }

    // File filter check box: a greyed box does nothing. Returns false for a
    // value that is no check state. A change sets the pattern and stores "Check1".
    Qt::CheckState filterState() const { return m_filterState; }
    bool setFilterState(Qt::CheckState state);

    // Filter combo. Typing or setting the text follows the filter when it is
    // on and stores nothing; choosing from the list also stores "Combo2".
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);
    void chooseFilterText(const QString &text);

    void selectAll() { m_files.selectAll(); }

    // Fills the job's folder, entries (with their selection) and filter fields.
    void fillJob(RenameJob &job) const;
    // The same but the entries, which cost O(n): take them from fileList()->listedEntries().
    void fillJobExceptEntries(RenameJob &job) const;
    // After a run: the filter text follows the run (storing nothing), then the
    // list is read again with nothing selected.
    void applyRunOutcome(const QString &filterExtensionAfter);
    // After a refused run: when the path now leads to another folder than the
    // one listed, the list is read again. Returns whether it was.
    bool readAgainIfFolderChanged();

signals:
    void driveChanged(int index);
    void dirPathChanged(const QString &path);
    void filterStateChanged(Qt::CheckState state);
    void filterTextChanged(const QString &text);
    // The drive of `folder` didn't answer in time (a stopped FUSE drive, a
    // sleeping share): it was not opened, and the lists stay where they were.
    void folderDoesNotAnswer(const QString &folder);

private:
    // Asks the folder's drive, telling of one that doesn't answer.
    FolderAnswer ask(const QString &folder);

    void followFilter();

    SettingsAccess &m_settings;
    DriveList m_drives;
    int m_drive = -1;
    QString m_dirPath;
    FileListModel m_files;
    Qt::CheckState m_filterState = Qt::Unchecked;
    QString m_filterText = kFilterPlaceholder;
};
