// The renaming types and what each one means, in one table that the
// validation, the plan, the run, the options panel and the command line read:
// the five of the design, then those that edit the old name.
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
};

struct RenamingTypeTraits
{
    RenamingType type;
    std::string_view commandLineName; // the value of --type
    std::string_view caption; // the entry of the type list; None shows the list's placeholder
    NameRole nameRole;
    bool usesName; // the name box is open and must not be blank
    bool usesExtension; // the new-extension box is open and must be filled
    bool usesCounter; // the starting number, zero fill and "remember" are open; the counter is in the name
    bool advancesCounter; // the counter moves on for every selected file
    bool filterFollowsExtension; // an active filter takes the new extension after the run
    NameShape shape;
    bool newExtension; // the new name ends in "." + new extension, else in the old extension
    std::string_view nameLabel; // caption of the name box's label
};

inline constexpr std::array<RenamingTypeTraits, 11> kRenamingTypes = {{
    {RenamingType::None, "none", QT_TRANSLATE_NOOP("CoreText", "Change only the file name"), NameRole::NewName, true,
     false, true, true, true, NameShape::NewNameCounter, false, QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::NameAndExtension, "both", QT_TRANSLATE_NOOP("CoreText", "Change both file name and extension"),
     NameRole::NewName, true, true, true, true, true, NameShape::NewNameCounter, true,
     QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::NameOnly, "name", QT_TRANSLATE_NOOP("CoreText", "Change only the file name"), NameRole::NewName,
     true, false, true, true, false, NameShape::NewNameCounter, false, QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::ExtensionOnly, "ext", QT_TRANSLATE_NOOP("CoreText", "Change only the extension"), NameRole::NewName,
     false, true, false, true, true, NameShape::OldBase, true, QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::Prefix, "prefix", QT_TRANSLATE_NOOP("CoreText", "Add A Prefix"), NameRole::Prefix, true, false,
     false, false, false, NameShape::PrefixOldBase, false, QT_TRANSLATE_NOOP("CoreText", "New Prefix:")},
    {RenamingType::Suffix, "suffix", QT_TRANSLATE_NOOP("CoreText", "Add A Suffix"), NameRole::Suffix, true, false,
     false, false, false, NameShape::OldBaseSuffix, false, QT_TRANSLATE_NOOP("CoreText", "New Suffix:")},
    {RenamingType::ReplaceText, "replace", QT_TRANSLATE_NOOP("CoreText", "Replace Text"), NameRole::Find, true, false,
     false, false, false, NameShape::Edited, false, QT_TRANSLATE_NOOP("CoreText", "Find:")},
    {RenamingType::ChangeCase, "case", QT_TRANSLATE_NOOP("CoreText", "Change Letter Case"), NameRole::NewName, false,
     false, false, false, false, NameShape::Edited, false, QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::InsertText, "insert", QT_TRANSLATE_NOOP("CoreText", "Insert Text"), NameRole::Insert, true, false,
     false, false, false, NameShape::Edited, false, QT_TRANSLATE_NOOP("CoreText", "Insert:")},
    {RenamingType::RemoveCharacters, "remove", QT_TRANSLATE_NOOP("CoreText", "Remove Characters"), NameRole::NewName,
     false, false, false, false, false, NameShape::Edited, false, QT_TRANSLATE_NOOP("CoreText", "New Name:")},
    {RenamingType::NameFromPattern, "pattern", QT_TRANSLATE_NOOP("CoreText", "Name From a Pattern"),
     NameRole::Pattern, true, false, true, true, false, NameShape::Pattern, false,
     QT_TRANSLATE_NOOP("CoreText", "Pattern:")},
}};

// The types a user can choose from the list, in list order.
inline constexpr int kRenamingTypeCount = 10;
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
static_assert([] {
    for (int row = 0; row < int(kRenamingTypes.size()); ++row)
        if (int(kRenamingTypes[size_t(row)].type) != row - 1)
            return false;
    return true;
}());
