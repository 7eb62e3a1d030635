/*
 * Holds what is chosen in the renaming options and passes it on in two ways: fillJob() copies it
 * into a job, and most setters write their input to the settings. A setter ignores a value equal
 * to the current one; otherwise it updates the field, emits changed() and only then stores.
 * Listeners of changed() therefore find the new value here while the settings may still hold the
 * former one. The switches share setSwitch() and the edit inputs setEditOption(), and
 * restoreEditOptions() brings stored values back through those same setters.
 */
#include "models/renamingoptionspanel.h"

#include "core/filesystem/coretext.h"
#include "core/naming/numbertext.h"
#include "core/planning/numberorder.h"
#include "models/storedvalue.h"
#include "settings/settingkeys.h"

namespace {

// The captions are English literals of the core's table, in the user's language here.
QString text(std::string_view caption)
{
    // tr() needs a terminated string, which a string_view doesn't promise, so the caption is
    // copied first.
    return CoreText::tr(QByteArray(caption.data(), qsizetype(caption.size())).constData());
}

// An enum can carry a number outside its named values when cast from an int, so the state is
// compared with each valid one.
bool isCheckState(Qt::CheckState state)
{
    return state == Qt::Unchecked || state == Qt::Checked || state == Qt::PartiallyChecked;
}

} // namespace

QString RenamingOptionsPanel::typePlaceholder()
{
    return text(TraitsOf(RenamingType::None).caption);
}

// Each caption's place in the list is its type's enum value, so a chosen index can go straight to
// setRenamingType(). The None caption isn't part of the list.
QStringList RenamingOptionsPanel::renamingTypes()
{
    QStringList captions;
    for (int index = 0; index < kRenamingTypeCount; ++index)
        captions.append(text(TraitsOf(RenamingType(index)).caption));
    return captions;
}

// Name leaves the switch and shares the last return with any value outside the enum. Without a
// default label, compilers that check enum switches can point out an order added later.
QString RenamingOptionsPanel::numberOrderCaption(NumberOrder order)
{
    switch (order) {
    case NumberOrder::Taken:
        return tr("Date Taken");
    case NumberOrder::Modified:
        return tr("Date Modified");
    case NumberOrder::Name:
        break;
    }
    return tr("Name");
}

// Lower is the fallback here, as it is in restoreEditOptions().
QString RenamingOptionsPanel::letterCaseCaption(LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Upper:
        return tr("UPPER CASE");
    case LetterCase::Title:
        return tr("Title Case");
    case LetterCase::Sentence:
        return tr("Sentence case");
    case LetterCase::Lower:
        break;
    }
    return tr("lower case");
}

QString RenamingOptionsPanel::namePartCaption(NamePart part)
{
    switch (part) {
    case NamePart::Extension:
        return tr("Extension");
    case NamePart::Whole:
        return tr("Whole Name");
    case NamePart::Name:
        break;
    }
    return tr("Name");
}

// Reads nothing from the settings: the fields start with the defaults in the class until a setter
// or restoreEditOptions() changes them. The settings are held by reference and must outlive the
// panel.
RenamingOptionsPanel::RenamingOptionsPanel(SettingsAccess &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{ }

QString RenamingOptionsPanel::renamingTypeText() const
{
    return text(traits().caption);
}

QString RenamingOptionsPanel::nameLabel() const
{
    return text(traits().nameLabel);
}

// Choosing the current type again counts as success, but emits and stores nothing. False means
// only that the index names no type.
bool RenamingOptionsPanel::setRenamingType(int index)
{
    const std::optional<RenamingType> type = RenamingTypeFromIndex(index);
    if (!type)
        return false;
    if (*type == m_type)
        return true;
    m_type = *type;
    emit changed();
    m_settings.setValue(SettingKeys::RenamingType, QString::number(index));
    return true;
}

void RenamingOptionsPanel::setNewName(const QString &text)
{
    if (text == m_newName)
        return;
    m_newName = text;
    emit changed();
    m_settings.setValue(SettingKeys::NewName, text);
}

void RenamingOptionsPanel::setNewExtension(const QString &text)
{
    if (text == m_newExtension)
        return;
    m_newExtension = text;
    emit changed();
}

// Stores even when the text is already in the box: after "jpg" was typed, setNewExtension()
// returns early for a chosen "jpg", yet the choice still has to reach the settings.
void RenamingOptionsPanel::chooseNewExtension(const QString &text)
{
    setNewExtension(text);
    m_settings.setValue(SettingKeys::NewExtension, m_newExtension);
}

void RenamingOptionsPanel::setStartNumber(const QString &text)
{
    if (text == m_startNumber)
        return;
    m_startNumber = text;
    emit changed();
}

// An empty or single-blank box is left alone, so the user can clear it before typing a new number.
// "12" is stored as typed; "abc" turns the box into "1" without storing that, so the settings keep
// the last number that was accepted.
void RenamingOptionsPanel::startNumberKeyReleased()
{
    if (m_startNumber.isEmpty() || m_startNumber == QLatin1String(" "))
        return;
    if (ConvertToInt32(m_startNumber))
        m_settings.setValue(SettingKeys::StartNumber, m_startNumber);
    else
        setStartNumber(QStringLiteral("1"));
}

// `field` is the panel's own member for the switch, changed in place. The result tells whether the
// state was valid, not whether anything changed. The stored digit is not Qt's enum value:
// Qt::Checked is 2 in Qt but goes out as "1".
bool RenamingOptionsPanel::setSwitch(Qt::CheckState &field, Qt::CheckState state, const SettingKey &key)
{
    if (!isCheckState(state))
        return false;
    if (state == field)
        return true;
    field = state;
    emit changed();
    m_settings.setValue(key, StoredCheckStateText(state));
    return true;
}

bool RenamingOptionsPanel::setPadState(Qt::CheckState state)
{
    return setSwitch(m_pad, state, SettingKeys::PadNumbers);
}

bool RenamingOptionsPanel::setRememberState(Qt::CheckState state)
{
    return setSwitch(m_remember, state, SettingKeys::RememberStartNumber);
}

bool RenamingOptionsPanel::setDontOverwriteState(Qt::CheckState state)
{
    return setSwitch(m_dontOverwrite, state, SettingKeys::DontOverwrite);
}

void RenamingOptionsPanel::setNumberOrder(NumberOrder order)
{
    if (order == m_numberOrder)
        return;
    m_numberOrder = order;
    emit changed();
    m_settings.setValue(SettingKeys::NumberFilesBy, NumberOrderKey(order));
}

// An input of the types that edit a name: a change is shown and stored at once.
template<typename Value>
void RenamingOptionsPanel::setEditOption(Value &field, Value value, const SettingKey &key, const QString &stored)
{
    // The early return also keeps restoreEditOptions() from emitting and storing for values that
    // are already set.
    if (value == field)
        return;
    field = value;
    emit changed();
    m_settings.setValue(key, stored);
}

void RenamingOptionsPanel::setReplacement(const QString &text)
{
    setEditOption(m_edit.replacement, text, SettingKeys::ReplaceWith, text);
}

void RenamingOptionsPanel::setRegularExpression(bool on)
{
    setEditOption(m_edit.regularExpression, on, SettingKeys::RegularExpression,
                  on ? QStringLiteral("1") : QStringLiteral("0"));
}

void RenamingOptionsPanel::setMatchCase(bool on)
{
    setEditOption(m_edit.matchCase, on, SettingKeys::MatchCase, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void RenamingOptionsPanel::setLetterCase(LetterCase letterCase)
{
    // Writing uses the same key table that restoreEditOptions() reads with, so the two have to
    // stay in step.
    setEditOption(m_edit.letterCase, letterCase, SettingKeys::LetterCase, KeyOfChoice(kLetterCaseKeys, letterCase));
}

void RenamingOptionsPanel::setApplyTo(NamePart part)
{
    setEditOption(m_edit.part, part, SettingKeys::ApplyTo, KeyOfChoice(kNamePartKeys, part));
}

void RenamingOptionsPanel::setPosition(int position)
{
    setEditOption(m_edit.position, position, SettingKeys::Position, QString::number(position));
}

void RenamingOptionsPanel::setFromEnd(bool on)
{
    setEditOption(m_edit.fromEnd, on, SettingKeys::FromEnd, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void RenamingOptionsPanel::setRemoveCount(int count)
{
    setEditOption(m_edit.count, count, SettingKeys::RemoveCount, QString::number(count));
}

// Each value goes through its setter, so every one that differs from the present state emits
// changed() and is written back. Unknown keys for the letter case and the name part fall back to
// Lower and Name.
void RenamingOptionsPanel::restoreEditOptions()
{
    const auto key = [this](const SettingKey &setting) { return m_settings.value(setting).toStdString(); };
    setReplacement(m_settings.value(SettingKeys::ReplaceWith));
    setRegularExpression(m_settings.value(SettingKeys::RegularExpression) == QLatin1String("1"));
    setMatchCase(m_settings.value(SettingKeys::MatchCase) == QLatin1String("1"));
    setLetterCase(ChoiceFromKey(kLetterCaseKeys, key(SettingKeys::LetterCase)).value_or(LetterCase::Lower));
    setApplyTo(ChoiceFromKey(kNamePartKeys, key(SettingKeys::ApplyTo)).value_or(NamePart::Name));
    // A stored number that is none, or negative, falls back to the default.
    const auto number = [this](const SettingKey &setting, int fallback) {
        bool ok = false;
        const int value = m_settings.value(setting).toInt(&ok);
        // For the position, "7" gives 7, while "-3" and "abc" both give 0.
        return ok && value >= 0 ? value : fallback;
    };
    setPosition(number(SettingKeys::Position, 0));
    setFromEnd(m_settings.value(SettingKeys::FromEnd) == QLatin1String("1"));
    setRemoveCount(number(SettingKeys::RemoveCount, 1));
}

// Copies the edit options whatever the type is. A partly checked switch counts as off, because
// only Qt::Checked gives true.
void RenamingOptionsPanel::fillJob(RenameJob &job) const
{
    job.edit = m_edit;
    job.type = m_type;
    job.newName = m_newName;
    job.newExtension = m_newExtension;
    job.startNumber = m_startNumber;
    job.padNumbers = m_pad == Qt::Checked;
    job.rememberStartNumber = m_remember == Qt::Checked;
    job.dontOverwrite = m_dontOverwrite == Qt::Checked;
    job.numberBy = m_numberOrder;
}
