// The per-user settings: every key with its default, written once. The stored
// key texts are the controls' design names and must not change.
#pragma once

#include <QString>

struct SettingKey
{
    const char *name;
    const char *defaultValue; // what a reader gets while the key was never written

    QString key() const { return QString::fromLatin1(name); }
    QString fallback() const { return QString::fromLatin1(defaultValue); }
};

namespace SettingKeys {

inline constexpr SettingKey Drive{"Drive", ""}; // the drive list's drive, in the list's own text form
inline constexpr SettingKey Folder{"Dir", ""}; // full path of the folder list's folder
inline constexpr SettingKey NewName{"Text1", ""}; // the new name, prefix or suffix
inline constexpr SettingKey StartNumber{"Text2", "1"}; // the starting number, as typed
inline constexpr SettingKey FilterOn{"Check1", "0"}; // file filter check box
inline constexpr SettingKey PadNumbers{"Check2", "1"}; // pad with zeros check box
inline constexpr SettingKey RememberStartNumber{"Check3", "0"}; // remember the starting number check box
inline constexpr SettingKey DontOverwrite{"Check4", "1"}; // don't overwrite check box
inline constexpr SettingKey NewExtension{"Combo1", ""}; // the new extension, as chosen from the list
inline constexpr SettingKey FilterExtension{"Combo2", ""}; // the filter extension
inline constexpr SettingKey RenamingType{"Combo3", ""}; // list index of the renaming type, "0" to "6"
inline constexpr SettingKey ShowPreview{"showPreview", "0"}; // the preview window opens at start-up when exactly "1"
inline constexpr SettingKey PreviewPlace{"previewGeometry",
                                         ""}; // the preview window's size and place, as Qt saves them, base64
inline constexpr SettingKey ShowHelp{"showHelp", "1"}; // the help viewer opens at start-up when exactly "1"
// the order files are numbered in: "name", "taken" (date taken) or "modified"; anything else is "name"
inline constexpr SettingKey NumberFilesBy{"numberOrder", "name"};
// How far the camera's clock was off, as "+01:00" ("[+|-][Nd]HH:MM[:SS]"); empty for none.
inline constexpr SettingKey TimeShift{"timeShift", ""};
// The types that edit the old name: the replacement, its two switches ("1" on),
// the letter case ("lower", "upper", "title", "sentence") and the part of the
// name they work on ("name", "ext", "whole"); the text to find is "Text1".
inline constexpr SettingKey ReplaceWith{"replaceWith", ""};
inline constexpr SettingKey RegularExpression{"regularExpression", "0"};
inline constexpr SettingKey MatchCase{"matchCase", "0"};
inline constexpr SettingKey LetterCase{"letterCase", "lower"};
inline constexpr SettingKey ApplyTo{"applyTo", "name"};
inline constexpr SettingKey Position{"position", "0"};
inline constexpr SettingKey FromEnd{"fromEnd", "0"};
inline constexpr SettingKey RemoveCount{"removeCount", "1"};
// Plain Letters down to ASCII ("1") and its normal form ("nfc", "nfd"); whose
// names Safe Names makes ("windows", "web"); Names From a List's list.
inline constexpr SettingKey PlainAscii{"plainAscii", "0"};
inline constexpr SettingKey NormalForm{"normalForm", "nfc"};
inline constexpr SettingKey SafeFor{"safeFor", "windows"};
inline constexpr SettingKey NameList{"nameList", ""};
// Name From a Pattern: what a detail a file lacks is written as.
inline constexpr SettingKey MissingText{"missingText", ""};
// The steps of the run after the first, which the keys above hold: a JSON
// array of steps as a preset writes them; empty for a run of one step.
inline constexpr SettingKey MoreSteps{"moreSteps", ""};

} // namespace SettingKeys
