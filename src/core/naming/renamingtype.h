// The renaming types, the kinds of a run's steps, and what each one means,
// in one table that the validation, the plan, the run, the options panel,
// the command line and the presets read: the five of the design, then those
// that edit the old name. A new kind is a row here and the branches that the
// compiler then asks for (every switch over the types has no default).
#pragma once

#include <QtGlobal> // QT_TRANSLATE_NOOP: the captions are translated where shown

#include <array>
#include <optional>
#include <string_view>

// The values are the stored list index ("Combo3"); None is no type chosen,
// which renames like NameOnly.
enum class RenamingType : int {
    None = -1,
    NameAndExtension = 0,
    NameOnly = 1,
    ExtensionOnly = 2,
    Prefix = 3,
    Suffix = 4,
    ReplaceText = 5,
    ChangeCase = 6,
    InsertText = 7,
    RemoveCharacters = 8,
    NameFromPattern = 9,
    NamesFromList = 10,
    PlainLetters = 11,
    SafeNames = 12,
};

// What the text in the name box stands for; it picks the label and the
// messages the user sees about it.
enum class NameRole { NewName, Prefix, Suffix, Find, Insert, Pattern };

// How a new name is put together from the old one.
enum class NameShape {
    NewNameCounter, // new name + counter
    OldBase, // the old name before its last dot
    PrefixOldBase, // new name + old base
    OldBaseSuffix, // old base + new name
    Edited, // the old name edited in place (see NameEditor); no extension is added
    Pattern, // the whole name from a pattern's fields (see NamePattern)
    Listed, // the whole name from a list, by the file's place or its old name (see NameList)
};

// The inputs a step takes, besides the run's counter, as bits of a kind's
// set. Name is the name box: the new name, prefix, suffix, text to find,
// text to insert or pattern, as the kind's NameRole says.
namespace StepInput {
enum : quint16 {
    Name = 1 << 0,
    Extension = 1 << 1,
    Replacement = 1 << 2,
    RegularExpression = 1 << 3,
    MatchCase = 1 << 4,
    LetterCase = 1 << 5,
    ApplyTo = 1 << 6,
    Position = 1 << 7,
    FromEnd = 1 << 8,
    Count = 1 << 9,
    Ascii = 1 << 10,
    Form = 1 << 11,
    SafeFor = 1 << 12,
    Names = 1 << 13,
    Missing = 1 << 14,
};
}

// What an input's value is, on the command line and in a preset.
enum class InputValue { Text, Lines, Switch, WholeNumber, LetterCase, NamePart, NormalForm, SafeFor };

struct StepInputTraits
{
    quint16 input;
    // The command-line option without its "--", which is also the input's key
    // in a preset; empty for Name, whose option is the kind's own.
    std::string_view option;
    InputValue value;
    std::string_view storedKey; // the setting that holds it for a run's first step
    std::string_view defaultValue; // as stored
};

inline constexpr std::array<StepInputTraits, 15> kStepInputs = {{
    {StepInput::Name, "", InputValue::Text, "Text1", ""},
    {StepInput::Extension, "ext", InputValue::Text, "Combo1", ""},
    {StepInput::Replacement, "replace-with", InputValue::Text, "replaceWith", ""},
    {StepInput::RegularExpression, "regex", InputValue::Switch, "regularExpression", "0"},
    {StepInput::MatchCase, "match-case", InputValue::Switch, "matchCase", "0"},
    {StepInput::LetterCase, "case", InputValue::LetterCase, "letterCase", "lower"},
    {StepInput::ApplyTo, "apply-to", InputValue::NamePart, "applyTo", "name"},
    {StepInput::Position, "at", InputValue::WholeNumber, "position", "0"},
    {StepInput::FromEnd, "from-end", InputValue::Switch, "fromEnd", "0"},
    {StepInput::Count, "count", InputValue::WholeNumber, "removeCount", "1"},
    {StepInput::Ascii, "ascii", InputValue::Switch, "plainAscii", "0"},
    {StepInput::Form, "form", InputValue::NormalForm, "normalForm", "nfc"},
    {StepInput::SafeFor, "for", InputValue::SafeFor, "safeFor", "windows"},
    {StepInput::Names, "names", InputValue::Lines, "nameList", ""},
    {StepInput::Missing, "missing", InputValue::Text, "missingText", ""},
}};

struct RenamingTypeTraits
{
    RenamingType type;
    std::string_view commandLineName; // the value of --type
    std::string_view caption; // the entry of the type list; None shows the list's placeholder
    NameRole nameRole;
    quint16 inputs; // the StepInput bits it takes; Name: the name box is open and must not be blank,
        // Extension: the new-extension box is open and must be filled
    std::string_view nameOption; // the command-line option of its name box, without "--"
    bool usesCounter; // the starting number, zero fill and "remember" are open; the counter is in the name
    bool advancesCounter; // the counter moves on for every selected file
    bool filterFollowsExtension; // an active filter takes the new extension after the run
    NameShape shape;
    bool newExtension; // the new name ends in "." + new extension, else in the old extension
    std::string_view nameLabel; // caption of the name box's label

    constexpr bool takes(quint16 input) const { return (inputs & input) != 0; }
};

inline constexpr std::array<RenamingTypeTraits, 14> kRenamingTypes = {{
    {RenamingType::None, "none", QT_TRANSLATE_NOOP("CoreText", "Change only the file name"), NameRole::NewName,
     StepInput::Name, "name", true, true, true, NameShape::NewNameCounter, false,
     QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::NameAndExtension, "both", QT_TRANSLATE_NOOP("CoreText", "Change both file name and extension"),
     NameRole::NewName, StepInput::Name | StepInput::Extension, "name", true, true, true, NameShape::NewNameCounter,
     true, QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::NameOnly, "name", QT_TRANSLATE_NOOP("CoreText", "Change only the file name"), NameRole::NewName,
     StepInput::Name, "name", true, true, false, NameShape::NewNameCounter, false,
     QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::ExtensionOnly, "ext", QT_TRANSLATE_NOOP("CoreText", "Change only the extension"), NameRole::NewName,
     StepInput::Extension, "name", false, true, true, NameShape::OldBase, true,
     QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::Prefix, "prefix", QT_TRANSLATE_NOOP("CoreText", "Add A Prefix"), NameRole::Prefix, StepInput::Name,
     "name", false, false, false, NameShape::PrefixOldBase, false, QT_TRANSLATE_NOOP("CoreText", "New Prefix:")},
    {RenamingType::Suffix, "suffix", QT_TRANSLATE_NOOP("CoreText", "Add A Suffix"), NameRole::Suffix, StepInput::Name,
     "name", false, false, false, NameShape::OldBaseSuffix, false, QT_TRANSLATE_NOOP("CoreText", "New Suffix:")},
    {RenamingType::ReplaceText, "replace", QT_TRANSLATE_NOOP("CoreText", "Replace Text"), NameRole::Find,
     StepInput::Name | StepInput::Replacement | StepInput::RegularExpression | StepInput::MatchCase
         | StepInput::ApplyTo,
     "find", false, false, false, NameShape::Edited, false, QT_TRANSLATE_NOOP("CoreText", "Find:")},
    {RenamingType::ChangeCase, "case", QT_TRANSLATE_NOOP("CoreText", "Change Letter Case"), NameRole::NewName,
     StepInput::LetterCase | StepInput::ApplyTo, "name", false, false, false, NameShape::Edited, false,
     QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::InsertText, "insert", QT_TRANSLATE_NOOP("CoreText", "Insert Text"), NameRole::Insert,
     StepInput::Name | StepInput::Position | StepInput::FromEnd | StepInput::ApplyTo, "text", false, false, false,
     NameShape::Edited, false, QT_TRANSLATE_NOOP("CoreText", "Insert:")},
    {RenamingType::RemoveCharacters, "remove", QT_TRANSLATE_NOOP("CoreText", "Remove Characters"), NameRole::NewName,
     StepInput::Position | StepInput::FromEnd | StepInput::Count | StepInput::ApplyTo, "name", false, false, false,
     NameShape::Edited, false, QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::NameFromPattern, "pattern", QT_TRANSLATE_NOOP("CoreText", "Name From a Pattern"), NameRole::Pattern,
     StepInput::Name | StepInput::Missing, "pattern", true, true, false, NameShape::Pattern, false,
     QT_TRANSLATE_NOOP("CoreText", "Pattern:")},
    {RenamingType::NamesFromList, "list", QT_TRANSLATE_NOOP("CoreText", "Names From a List"), NameRole::NewName,
     StepInput::Names, "name", false, false, false, NameShape::Listed, false,
     QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::PlainLetters, "plain", QT_TRANSLATE_NOOP("CoreText", "Plain Letters"), NameRole::NewName,
     StepInput::Ascii | StepInput::Form | StepInput::ApplyTo, "name", false, false, false, NameShape::Edited, false,
     QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::SafeNames, "safe", QT_TRANSLATE_NOOP("CoreText", "Safe Names"), NameRole::NewName,
     StepInput::SafeFor, "name", false, false, false, NameShape::Edited, false,
     QT_TRANSLATE_NOOP("CoreText", "New Name:")},
}};

// The types a user can choose from the list, in list order.
inline constexpr int kRenamingTypeCount = 13;
// The list's first types, those of the design; the ones after them edit the old name.
inline constexpr int kDesignedTypeCount = 5;

constexpr const RenamingTypeTraits &TraitsOf(RenamingType type)
{
    const int row = int(type) + 1;
    return kRenamingTypes[row >= 0 && row < int(kRenamingTypes.size()) ? row : 0];
}

// The type at a list index, -1 for none chosen; nothing for other indexes.
constexpr std::optional<RenamingType> RenamingTypeFromIndex(int index)
{
    if (index < -1 || index >= kRenamingTypeCount)
        return std::nullopt;
    return RenamingType(index);
}

constexpr std::optional<RenamingType> RenamingTypeFromCommandLineName(std::string_view name)
{
    for (const RenamingTypeTraits &traits : kRenamingTypes)
        if (traits.commandLineName == name)
            return traits.type;
    return std::nullopt;
}

// Every row sits at its type's index + 1.
// The input a command-line option or preset key sets, for a step of `type`;
// none when no input of that type goes by that word.
constexpr std::optional<quint16> StepInputOfOption(RenamingType type, std::string_view option)
{
    const RenamingTypeTraits &traits = TraitsOf(type);
    if (traits.takes(StepInput::Name) && option == traits.nameOption)
        return quint16(StepInput::Name);
    for (const StepInputTraits &input : kStepInputs)
        if (!input.option.empty() && input.option == option && traits.takes(input.input))
            return input.input;
    return std::nullopt;
}

constexpr const StepInputTraits &InputTraitsOf(quint16 input)
{
    for (const StepInputTraits &traits : kStepInputs)
        if (traits.input == input)
            return traits;
    return kStepInputs.front();
}

static_assert([] {
    for (int row = 0; row < int(kRenamingTypes.size()); ++row)
        if (int(kRenamingTypes[size_t(row)].type) != row - 1)
            return false;
    return true;
}());
