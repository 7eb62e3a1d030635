// The main window's start-up sequence: captions, the stored settings in
// their fixed order, then skin, banner and help.
#include "models/storedvalue.h"
#include "settings/settingkeys.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"

#include <QPushButton>

void MainWindow::Load()
{
    setWindowTitle(tr("%1 by %2").arg(m_profile.productName, m_profile.companyName));
    m_websiteButton->setText(tr("Visit %1").arg(m_profile.website));

    // Both are read before either is applied: applying the drive stores "Dir".
    const QString drive = m_settings.GetSetting(SettingKeys::Drive);
    const QString dir = m_settings.GetSetting(SettingKeys::Dir);
    if (!drive.isEmpty())
        m_selection.setDrive(drive);
    if (!dir.isEmpty())
        m_selection.setDirPath(dir);

    m_options.setNewName(m_settings.GetSetting(SettingKeys::Text1));
    m_options.setStartNumber(m_settings.GetSetting(SettingKeys::Text2));
    if (const auto state = StoredCheckState(m_settings.GetSetting(SettingKeys::Check1)))
        m_selection.setFilterState(*state);
    if (const auto state = StoredCheckState(m_settings.GetSetting(SettingKeys::Check2)))
        m_options.setPadState(*state);
    if (const auto state = StoredCheckState(m_settings.GetSetting(SettingKeys::Check3)))
        m_options.setRememberState(*state);
    if (const auto state = StoredCheckState(m_settings.GetSetting(SettingKeys::Check4)))
        m_options.setDontOverwriteState(*state);

    if (const QString extension = m_settings.GetSetting(SettingKeys::Combo1); !extension.isEmpty())
        m_options.setNewExtension(extension);
    if (const QString filter = m_settings.GetSetting(SettingKeys::Combo2); !filter.isEmpty())
        m_selection.setFilterText(filter);
    if (const QString type = m_settings.GetSetting(SettingKeys::Combo3); !type.isEmpty()) {
        if (const auto index = StoredListIndex(type, int(RenamingOptionsPanel::renamingTypes().size())))
            m_options.setRenamingType(*index);
    }

    if (m_profile.useSkin)
        m_program.skinWindow(this);
    if (m_profile.showBanner)
        emit bannerRequested();
    if (m_settings.GetSetting(SettingKeys::showHelp) == QLatin1String("1"))
        emit helpRequested();
}
