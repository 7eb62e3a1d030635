/*
 * Chains the choice of drive, folder and file filter, and hands the resulting list to a rename
 * job. A new drive goes through setDirPath, where the folder's drive has to answer before the file
 * list reads anything; a refused move leaves drive, folder and list as they were. Filter changes
 * end in a new pattern and a refresh of the same list. Change signals go out once the member holds
 * its new value and before the setting is stored.
 */
#include "models/fileselectionpanel.h"

#include "core/filesystem/answeringfolder.h"
#include "core/filesystem/wildcard.h"
#include "models/storedvalue.h"
#include "settings/settingkeys.h"

#include <QDir>
#include <QFile>

namespace {

// How long a drive gets to answer before the window gives up on it.
constexpr std::chrono::milliseconds kAnswerLimit{1500};

} // namespace

FileSelectionPanel::FileSelectionPanel(FileOperations &operations, SettingsAccess &settings, DriveList drives,
                                       const QString &startFolder, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_drives(std::move(drives))
    , m_files(operations)
{
    const QString start = QDir::cleanPath(QDir(startFolder).absolutePath());
    m_drive = m_drives.indexOfPath(start);
    // Asked directly rather than through ask(), as nothing can be connected to this object's
    // signals yet. When the folder is refused, m_dirPath stays empty, so a later setDirPath to the
    // same folder tries again.
    if (AskFolder(QFile::encodeName(start), kAnswerLimit) == FolderAnswer::Readable && m_files.setPath(start))
        m_dirPath = start;
}

QString FileSelectionPanel::driveText() const
{
    return m_drive >= 0 ? m_drives.drives()[m_drive].text() : QString();
}

bool FileSelectionPanel::setDrive(const QString &text)
{
    const int drive = m_drives.indexOfText(text);
    if (drive < 0)
        return false;
    if (drive == m_drive)
        return true;

    // A drive whose current folder has gone falls back to its root; a drive
    // that can't be read at all is refused, and the lists stay where they were.
    if (ask(m_drives.drives()[drive].mountPoint) == FolderAnswer::Silent)
        return false;
    const int previous = m_drive;
    // Set before setDirPath, so whoever hears dirPathChanged already finds the new drive in
    // driveIndex(). If both folders are refused it is put back, before any driveChanged.
    m_drive = drive;
    if (!setDirPath(m_drives.currentFolder(drive)) && !setDirPath(m_drives.drives()[drive].mountPoint)) {
        m_drive = previous;
        return false;
    }
    emit driveChanged(drive);
    m_settings.setValue(SettingKeys::Drive, driveText());
    return true;
}

bool FileSelectionPanel::setDirPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    // One spelling for each path: "/data/a/../b/" becomes "/data/b", so the comparison below
    // recognises the open folder and nothing is read or stored.
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (folder == m_dirPath)
        return true;
    if (ask(folder) != FolderAnswer::Readable || !m_files.setPath(folder))
        return false;
    m_dirPath = folder;
    m_drives.rememberFolder(folder);
    emit dirPathChanged(folder);
    m_settings.setValue(SettingKeys::Folder, folder);
    return true;
}

FolderAnswer FileSelectionPanel::ask(const QString &folder)
{
    const FolderAnswer answer = AskFolder(QFile::encodeName(folder), kAnswerLimit);
    // A folder that can't be read is refused as before, without a word.
    if (answer == FolderAnswer::Silent)
        emit folderDoesNotAnswer(folder);
    return answer;
}

bool FileSelectionPanel::setFilterState(Qt::CheckState state)
{
    if (state != Qt::Unchecked && state != Qt::Checked && state != Qt::PartiallyChecked)
        return false;
    if (state == m_filterState)
        return true;
    m_filterState = state;
    emit filterStateChanged(state);
    // A greyed box keeps pattern and list, though its state is still announced and stored.
    // setPattern is told not to read, since refresh() follows and would read the folder a second
    // time.
    if (state != Qt::PartiallyChecked) {
        m_files.setPattern(FilterPattern(state == Qt::Checked, m_filterText), false);
        m_files.refresh();
    }
    m_settings.setValue(SettingKeys::FilterOn, StoredCheckStateText(state));
    return true;
}

void FileSelectionPanel::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    emit filterTextChanged(text);
    followFilter();
}

void FileSelectionPanel::chooseFilterText(const QString &text)
{
    setFilterText(text);
    // setFilterText returns early for the text already set; this call makes choosing the same
    // entry again read the folder.
    followFilter();
    m_settings.setValue(SettingKeys::FilterExtension, m_filterText);
}

void FileSelectionPanel::fillJob(RenameJob &job) const
{
    fillJobExceptEntries(job);
    job.entries = m_files.entries();
}

void FileSelectionPanel::fillJobExceptEntries(RenameJob &job) const
{
    job.filterOn = m_filterState == Qt::Checked;
    job.filterExtension = m_filterText;
    job.folder = m_files.path();
    // The identity dates from the list's last reading, so a folder put at the same path since then
    // can be told apart.
    job.listedFolder = m_files.folderIdentity();
}

void FileSelectionPanel::applyRunOutcome(const QString &filterExtensionAfter)
{
    if (filterExtensionAfter != m_filterText)
        setFilterText(filterExtensionAfter);
    // Needed even when the text stays the same or the filter is off, as setFilterText then reads
    // nothing.
    m_files.refresh();
}

bool FileSelectionPanel::readAgainIfFolderChanged()
{
    // A refresh clears the selection, so it is left out while the path still leads to the listed
    // folder.
    if (!m_files.folderChanged())
        return false;
    m_files.refresh();
    return true;
}

void FileSelectionPanel::followFilter()
{
    // With the filter off the text is only remembered; setFilterState uses it once the box is
    // checked.
    if (m_filterState != Qt::Checked)
        return;
    m_files.setPattern(FilterPattern(true, m_filterText), false);
    m_files.refresh();
}
