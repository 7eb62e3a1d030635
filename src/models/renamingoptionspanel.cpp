#include "models/renamingoptionspanel.h"

#include "core/numbertext.h"
#include "settings/settingkeys.h"

QStringList RenamingOptionsPanel::renamingTypes()
{
    return {QStringLiteral("Change both file name and extension"), QStringLiteral("Change only the file name"),
            QStringLiteral("Change only the extension"), QStringLiteral("Add A Prefix"),
            QStringLiteral("Add A Suffix")};
}

QStringList RenamingOptionsPanel::extensionChoices()
{
    return {QStringLiteral("jpg"), QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("txt"),
            QStringLiteral("doc")};
}

RenamingOptionsPanel::RenamingOptionsPanel(SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{ }

QString RenamingOptionsPanel::renamingTypeText() const
{
    return m_type < 0 ? kTypePlaceholder : renamingTypes().at(m_type);
}

bool RenamingOptionsPanel::setRenamingType(int index)
{
    if (index < -1 || index >= renamingTypes().size())
        return false;
    if (index == m_type)
        return true;
    m_type = index;

    // Which inputs each type uses; the filter is always open.
    struct Inputs
    {
        bool name, extension, start, pad, remember;
        const char *label;
    };
    static const Inputs byType[] = {
        {true, true, true, true, true, "New Name:"}, // both
        {true, false, true, true, true, "New Name:"}, // name only, and none chosen
        {false, true, false, false, false, "New Name:"}, // extension only
        {true, false, false, false, false, "New Prefix:"}, // prefix
        {true, false, false, false, false, "New Suffix:"}, // suffix
    };
    const Inputs &inputs = byType[index < 0 ? RenamingType::NameOnly : index];
    m_newNameEnabled = inputs.name;
    m_newExtensionEnabled = inputs.extension;
    m_startNumberEnabled = inputs.start;
    m_filterEnabled = true;
    m_padEnabled = inputs.pad;
    m_rememberEnabled = inputs.remember;
    m_nameLabel = QString::fromLatin1(inputs.label);
    emit changed();
    m_settings.SaveSetting(SettingKeys::Combo3, QString::number(index));
    return true;
}

void RenamingOptionsPanel::setNewName(const QString &text)
{
    if (text == m_newName)
        return;
    m_newName = text;
    emit changed();
    m_settings.SaveSetting(SettingKeys::Text1, text);
}

void RenamingOptionsPanel::setNewExtension(const QString &text)
{
    if (text == m_newExtension)
        return;
    m_newExtension = text;
    emit changed();
}

void RenamingOptionsPanel::chooseNewExtension(const QString &text)
{
    setNewExtension(text);
    m_settings.SaveSetting(SettingKeys::Combo1, m_newExtension);
}

void RenamingOptionsPanel::setStartNumber(const QString &text)
{
    if (text == m_startNumber)
        return;
    m_startNumber = text;
    emit changed();
}

void RenamingOptionsPanel::startNumberKeyReleased()
{
    if (m_startNumber.isEmpty() || m_startNumber == QLatin1String(" "))
        return;
    if (ConvertToInt32(m_startNumber))
        m_settings.SaveSetting(SettingKeys::Text2, m_startNumber);
    else
        setStartNumber(QStringLiteral("1"));
}

bool RenamingOptionsPanel::setSwitch(int &field, int state, const char *key)
{
    if (state < 0 || state > 2)
        return false;
    if (state == field)
        return true;
    field = state;
    emit changed();
    m_settings.SaveSetting(QString::fromLatin1(key), QString::number(state));
    return true;
}

bool RenamingOptionsPanel::setPadState(int state)
{
    return setSwitch(m_pad, state, SettingKeys::Check2.name);
}

bool RenamingOptionsPanel::setRememberState(int state)
{
    return setSwitch(m_remember, state, SettingKeys::Check3.name);
}

bool RenamingOptionsPanel::setDontOverwriteState(int state)
{
    return setSwitch(m_dontOverwrite, state, SettingKeys::Check4.name);
}

void RenamingOptionsPanel::fillJob(RenameJob &job) const
{
    job.intRenamingType = m_type;
    job.strNewName = m_newName;
    job.strNewExtension = m_newExtension;
    job.strStartNumber = m_startNumber;
    job.blnPadNumbers = m_pad == 1;
    job.blnRememberStartNumber = m_remember == 1;
    job.blnDontOverwrite = m_dontOverwrite == 1;
}
