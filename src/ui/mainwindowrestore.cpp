// The main window's start-up sequence: captions, the stored settings in
// their fixed order, then skin, banner and help.
#include "core/naming/timeshift.h"
#include "core/planning/numberorder.h"
#include "models/storedvalue.h"
#include "settings/settingkeys.h"
#include "ui/mainwindow.h"

#include "ui/captions.h"
#include "ui/programstate.h"
#include "ui/skin/skinlabel.h"
#include <QTimer>

#include <QPushButton>

// Carries the stored settings into the window's two models: drive, folder and filter go to
// m_selection, the rest to m_options. A check state or renaming type that can't be read leaves the
// current value, while the number order and time shift fall back to by name and zero. The banner
// and help are asked for by signals sent from here, so their receivers must be connected before
// this is called.
void MainWindow::load()
{
    setWindowTitle(tr("%1 by %2").arg(m_profile.productName, m_profile.companyName));
    QString website = m_profile.website;
    // The address goes in after the access key is marked, with its own "&" doubled so that the
    // button shows it instead of taking it for a second mark.
    m_websiteButton->setText(WithAccessKey(tr("Visit %1"), u'v').arg(website.replace(u'&', QStringLiteral("&&"))));

    // Both are read before either is applied: applying the drive stores "Dir".
    const QString drive = m_settings.value(SettingKeys::Drive);
    const QString dir = m_settings.value(SettingKeys::Folder);
    if (!drive.isEmpty())
        m_selection.setDrive(drive);
    // Coming after the drive, the stored folder is the one that stays.
    if (!dir.isEmpty())
        m_selection.setDirPath(dir);

    m_options.setNewName(m_settings.value(SettingKeys::NewName));
    m_options.setStartNumber(m_settings.value(SettingKeys::StartNumber));
    if (const auto state = StoredCheckState(m_settings.value(SettingKeys::FilterOn)))
        m_selection.setFilterState(*state);
    if (const auto state = StoredCheckState(m_settings.value(SettingKeys::PadNumbers)))
        m_options.setPadState(*state);
    if (const auto state = StoredCheckState(m_settings.value(SettingKeys::RememberStartNumber)))
        m_options.setRememberState(*state);
    if (const auto state = StoredCheckState(m_settings.value(SettingKeys::DontOverwrite)))
        m_options.setDontOverwriteState(*state);

    // An empty extension is skipped and the present one stays, unlike the new name above, which is
    // set even when empty.
    if (const QString extension = m_settings.value(SettingKeys::NewExtension); !extension.isEmpty())
        m_options.setNewExtension(extension);
    if (const QString filter = m_settings.value(SettingKeys::FilterExtension); !filter.isEmpty())
        m_selection.setFilterText(filter);
    m_options.restoreEditOptions();
    if (const QString type = m_settings.value(SettingKeys::RenamingType); !type.isEmpty()) {
        // The index is checked against the number of types, so a stored number outside the list
        // selects nothing.
        if (const auto index = StoredListIndex(type, kRenamingTypeCount))
            m_options.setRenamingType(*index);
    }
    m_options.restoreMoreSteps();
    m_options.setNumberOrder(
        NumberOrderFromKey(m_settings.value(SettingKeys::NumberFilesBy)).value_or(NumberOrder::Name));
    m_options.setTimeShift(ParseTimeShift(m_settings.value(SettingKeys::TimeShift)).value_or(0));

    if (m_profile.useSkin) {
        SubstituteSkinLabels(this, {m_optionsSkinPrototype, m_selectionSkinPrototype}, true);
        m_program.skinWindow(this);
    }
    if (m_profile.showBanner)
        emit bannerRequested();
    // Only the exact text "1" opens the help; a missing setting reads as empty and doesn't.
    if (m_settings.value(SettingKeys::ShowHelp) == QLatin1String("1"))
        emit helpRequested();
    // The preview comes back when it was open as the program last ended,
    // once this window is up, so it can go beside it.
    if (m_settings.value(SettingKeys::ShowPreview) == QLatin1String("1"))
        QTimer::singleShot(0, this, &MainWindow::openPreview);
}
