#include "models/renamingoptionspanel.h"

#include "core/naming/timeshift.h"

#include "core/filesystem/coretext.h"
#include "core/naming/numbertext.h"
#include "core/naming/stepinputs.h"
#include "core/planning/numberorder.h"
#include "core/presets/preset.h"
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

QString RenamingOptionsPanel::stepSummary(const RenameStep &step)
{
    const EditOptions &edit = step.edit;
    const QString onPart = edit.part == NamePart::Name ? QString()
        : edit.part == NamePart::Extension             ? tr(" in the extension")
                                                       : tr(" in the whole name");
    const QString extension = step.newExtension == kNewExtensionPlaceholder ? QString() : step.newExtension;
    const QString where = edit.fromEnd ? tr("%1 from the end").arg(edit.position) : QString::number(edit.position);
    switch (step.type) {
    case RenamingType::None:
    case RenamingType::NameOnly:
        return tr("New name \"%1\" with the counter").arg(step.newName);
    case RenamingType::NameAndExtension:
        return tr("New name \"%1\" with the counter, extension \"%2\"").arg(step.newName, extension);
    case RenamingType::ExtensionOnly:
        return tr("Extension \"%1\"").arg(extension);
    case RenamingType::Prefix:
        return tr("Prefix \"%1\"").arg(step.newName);
    case RenamingType::Suffix:
        return tr("Suffix \"%1\"").arg(step.newName);
    case RenamingType::ReplaceText:
        return (edit.regularExpression ? tr("Replace the expression \"%1\" with \"%2\"")
                                       : tr("Replace \"%1\" with \"%2\""))
                   .arg(step.newName, edit.replacement)
            + onPart;
    case RenamingType::ChangeCase:
        return letterCaseCaption(edit.letterCase) + onPart;
    case RenamingType::InsertText:
        return tr("Insert \"%1\" at %2").arg(step.newName, where) + onPart;
    case RenamingType::RemoveCharacters:
        return tr("Remove %n character(s) at %1", nullptr, edit.count).arg(where) + onPart;
    case RenamingType::NameFromPattern:
        return tr("Pattern \"%1\"").arg(step.newName);
    case RenamingType::NamesFromList: {
        const qsizetype lines = step.edit.names.isEmpty()
            ? 0
            : step.edit.names.count(u'\n') + 1 - (step.edit.names.endsWith(u'\n') ? 1 : 0);
        return tr("%n name(s) from a list", nullptr, int(lines));
    }
    case RenamingType::PlainLetters:
        return (edit.ascii ? tr("Plain letters, ASCII only") : tr("Plain letters")) + onPart;
    case RenamingType::SafeNames:
        return edit.safeFor == SafeFor::Web ? tr("Names safe for the web") : tr("Names safe for Windows");
    }
    return QString();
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

bool RenamingOptionsPanel::setRenamingType(int index)
{
    const std::optional<RenamingType> type = RenamingTypeFromIndex(index);
    if (!type)
        return false;
    if (*type == step().type)
        return true;
    step().type = *type;
    emit changed();
    storeStep(&SettingKeys::RenamingType, QString::number(index));
    return true;
}

void RenamingOptionsPanel::setNewName(const QString &text)
{
    if (text == step().newName)
        return;
    step().newName = text;
    emit changed();
    storeStep(&SettingKeys::NewName, text);
}

void RenamingOptionsPanel::setNewExtension(const QString &text)
{
    if (text == step().newExtension)
        return;
    step().newExtension = text;
    emit changed();
    storeStep(nullptr, text);
}

void RenamingOptionsPanel::chooseNewExtension(const QString &text)
{
    setNewExtension(text);
    storeStep(&SettingKeys::NewExtension, step().newExtension);
}

bool RenamingOptionsPanel::chooseStep(int index)
{
    if (index < 0 || index >= stepCount())
        return false;
    if (index != m_current) {
        m_current = index;
        emit changed();
    }
    return true;
}

void RenamingOptionsPanel::addStep()
{
    m_steps.push_back(RenameStep::ofType(RenamingType::ReplaceText));
    m_current = stepCount() - 1;
    emit changed();
    storeMoreSteps();
}

bool RenamingOptionsPanel::removeStep(int index)
{
    if (index < 0 || index >= stepCount() || stepCount() == 1)
        return false;
    m_steps.erase(m_steps.begin() + index);
    m_current = std::min(index, stepCount() - 1);
    emit changed();
    if (index == 0)
        storeFirstStep();
    storeMoreSteps();
    return true;
}

bool RenamingOptionsPanel::moveStep(int index, int by)
{
    const int to = index + by;
    if (index < 0 || index >= stepCount() || to < 0 || to >= stepCount() || by == 0)
        return false;
    std::swap(m_steps[size_t(index)], m_steps[size_t(to)]);
    m_current = to;
    emit changed();
    if (index == 0 || to == 0)
        storeFirstStep();
    storeMoreSteps();
    return true;
}

void RenamingOptionsPanel::setSteps(const StepChain &steps)
{
    if (steps.empty())
        return;
    m_steps = steps;
    m_current = 0;
    emit changed();
    storeFirstStep();
    storeMoreSteps();
}

void RenamingOptionsPanel::restoreMoreSteps()
{
    const StepChain more = ReadSteps(m_settings.value(SettingKeys::MoreSteps).toUtf8());
    m_steps.resize(1);
    m_steps.insert(m_steps.end(), more.begin(), more.end());
    m_current = 0;
    emit changed();
}

void RenamingOptionsPanel::storeStep(const SettingKey *key, const QString &stored)
{
    if (m_current > 0)
        storeMoreSteps();
    else if (key)
        m_settings.setValue(*key, stored);
}

void RenamingOptionsPanel::storeFirstStep()
{
    const RenameStep &first = m_steps.front();
    m_settings.setValue(SettingKeys::RenamingType,
                        first.type == RenamingType::None ? QString() : QString::number(int(first.type)));
    for (const StepInputTraits &input : kStepInputs) {
        QString text = StepInputText(first, input.input);
        if (input.input == StepInput::Extension && text == kNewExtensionPlaceholder)
            text.clear(); // as while none was chosen
        m_settings.setValue(SettingKey{input.storedKey.data(), input.defaultValue.data()}, text);
    }
}

void RenamingOptionsPanel::storeMoreSteps()
{
    const StepChain more(m_steps.begin() + 1, m_steps.end());
    m_settings.setValue(SettingKeys::MoreSteps, more.empty() ? QString() : QString::fromUtf8(StepsJson(more)));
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

void RenamingOptionsPanel::setTimeShift(qint64 seconds)
{
    if (seconds == m_timeShift)
        return;
    m_timeShift = seconds;
    emit changed();
    m_settings.setValue(SettingKeys::TimeShift, TimeShiftText(seconds));
}

// An input of the types that edit a name: a change is shown and stored at once.
template<typename Value>
void RenamingOptionsPanel::setEditOption(Value &field, Value value, const SettingKey &key, const QString &stored)
{
    if (value == field)
        return;
    field = value;
    emit changed();
    storeStep(&key, stored);
}

void RenamingOptionsPanel::setReplacement(const QString &text)
{
    setEditOption(step().edit.replacement, text, SettingKeys::ReplaceWith, text);
}

void RenamingOptionsPanel::setRegularExpression(bool on)
{
    setEditOption(step().edit.regularExpression, on, SettingKeys::RegularExpression,
                  on ? QStringLiteral("1") : QStringLiteral("0"));
}

void RenamingOptionsPanel::setMatchCase(bool on)
{
    setEditOption(step().edit.matchCase, on, SettingKeys::MatchCase, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void RenamingOptionsPanel::setLetterCase(LetterCase letterCase)
{
    setEditOption(step().edit.letterCase, letterCase, SettingKeys::LetterCase,
                  KeyOfChoice(kLetterCaseKeys, letterCase));
}

void RenamingOptionsPanel::setApplyTo(NamePart part)
{
    setEditOption(step().edit.part, part, SettingKeys::ApplyTo, KeyOfChoice(kNamePartKeys, part));
}

void RenamingOptionsPanel::setPosition(int position)
{
    setEditOption(step().edit.position, position, SettingKeys::Position, QString::number(position));
}

void RenamingOptionsPanel::setFromEnd(bool on)
{
    setEditOption(step().edit.fromEnd, on, SettingKeys::FromEnd, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void RenamingOptionsPanel::setRemoveCount(int count)
{
    setEditOption(step().edit.count, count, SettingKeys::RemoveCount, QString::number(count));
}

void RenamingOptionsPanel::setPlainAscii(bool on)
{
    setEditOption(step().edit.ascii, on, SettingKeys::PlainAscii, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void RenamingOptionsPanel::setNormalForm(NormalForm form)
{
    setEditOption(step().edit.form, form, SettingKeys::NormalForm, KeyOfChoice(kNormalFormKeys, form));
}

void RenamingOptionsPanel::setSafeFor(SafeFor target)
{
    setEditOption(step().edit.safeFor, target, SettingKeys::SafeFor, KeyOfChoice(kSafeForKeys, target));
}

void RenamingOptionsPanel::setNameList(const QString &text)
{
    setEditOption(step().edit.names, text, SettingKeys::NameList, text);
}

void RenamingOptionsPanel::setMissingText(const QString &text)
{
    setEditOption(step().edit.missing, text, SettingKeys::MissingText, text);
}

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
        return ok && value >= 0 ? value : fallback;
    };
    setPosition(number(SettingKeys::Position, 0));
    setFromEnd(m_settings.value(SettingKeys::FromEnd) == QLatin1String("1"));
    setRemoveCount(number(SettingKeys::RemoveCount, 1));
    setPlainAscii(m_settings.value(SettingKeys::PlainAscii) == QLatin1String("1"));
    setNormalForm(ChoiceFromKey(kNormalFormKeys, key(SettingKeys::NormalForm)).value_or(NormalForm::Composed));
    setSafeFor(ChoiceFromKey(kSafeForKeys, key(SettingKeys::SafeFor)).value_or(SafeFor::Windows));
    setNameList(m_settings.value(SettingKeys::NameList));
    setMissingText(m_settings.value(SettingKeys::MissingText));
}

void RenamingOptionsPanel::fillJob(RenameJob &job) const
{
    job.steps = m_steps;
    job.startNumber = m_startNumber;
    job.padNumbers = m_pad == Qt::Checked;
    job.rememberStartNumber = m_remember == Qt::Checked;
    job.dontOverwrite = m_dontOverwrite == Qt::Checked;
    job.numberBy = m_numberOrder;
    job.timeShift = m_timeShift;
}
